// SPDX-License-Identifier: MIT
#include "engine/Data/StringTables.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/Data/JsonRecord.h"

#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Loads localised text tables from one folder and looks texts up in the selected locale.
// Initialize queues a Load for a later Poll; Load reads the locale list and then the table files
// whose names end in a listed code, all into local containers. The members available, tables and
// selected are replaced only after everything has been read, so a failed reload leaves the earlier
// texts in use. Translate reads those three members and answers with a visible placeholder when a
// lookup fails.
struct LocaleEntry {
    std::string code;
    std::string name;
    static constexpr auto fields =
        std::tuple{Field{"code", &LocaleEntry::code}, Field{"name", &LocaleEntry::name}};
};

struct LocaleList {
    std::vector<LocaleEntry> locales;
    static constexpr auto fields = std::tuple{Field{"locales", &LocaleList::locales}};
};

Result<Json> ReadObject(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<Json>::Fail("cannot read " + path.filename().string());
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<Json> parsed = JsonRecord::ParseObject(text);
    if (!parsed) {
        // The parse error completes the sentence, as in "locales.json is not JSON".
        return Result<Json>::Fail(path.filename().string() + " is " + parsed.error());
    }
    return parsed;
}

} // namespace

StringTables::StringTables(std::filesystem::path tablesFolder) : folder(std::move(tablesFolder))
{
}

StringTables& StringTables::Default()
{
    static StringTables instance(Paths::AssetsDirectory() / "Localization");
    return instance;
}

void StringTables::Initialize(std::string preferredCode, std::function<void(Status)> callback)
{
    pending.Post([this, preferredCode = std::move(preferredCode), callback = std::move(callback)] {
        Status status = Load(preferredCode);
        if (!status) {
            Log::Error("StringTables: loading failed: {}", status.error());
        }
        if (callback) {
            callback(status);
        }
    });
}

void StringTables::Poll()
{
    pending.RunAll();
}

Status StringTables::Load(const std::string& preferredCode)
{
    Result<Json> listJson = ReadObject(folder / "locales.json");
    if (!listJson) {
        return Status::Fail(listJson.error());
    }
    LocaleList list;
    // A missing "locales" key is not reported as wrong and just leaves the list empty, hence the
    // second test. One wrong-typed field in an entry rejects the whole list.
    if (ReadReport report = JsonRecord::FromJson(listJson.value(), list);
        !report.clean() || list.locales.empty()) {
        return Status::Fail("locales.json lists no locales");
    }

    Tables loaded;
    std::error_code error;
    // When the folder cannot be opened, the iterator starts at its end: the loop body never runs
    // and the error is handled after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string file = entry.path().filename().string();
        for (const LocaleEntry& locale : list.locales) {
            std::string suffix = "." + locale.code + ".json";
            // For code "en", "Menu.en.json" passes and fills table "Menu"; a file named just
            // ".en.json" is refused, as its table name would be empty.
            if (file.size() <= suffix.size() ||
                file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            Result<Json> tableJson = ReadObject(entry.path());
            if (!tableJson) {
                return Status::Fail(tableJson.error());
            }
            Table& table = loaded[locale.code][file.substr(0, file.size() - suffix.size())];
            for (const auto& [key, text] : tableJson.value().items()) {
                if (!text.is_string()) {
                    return Status::Fail(file + ": entry \"" + key + "\" is not a text");
                }
                table.emplace(key, text.get<std::string>());
            }
        }
    }
    if (error) {
        return Status::Fail("cannot read " + folder.string() + ": " + error.message());
    }

    available.clear();
    for (LocaleEntry& locale : list.locales) {
        // The codes can be moved out here because loaded is keyed by its own copies.
        available.push_back({std::move(locale.code), std::move(locale.name)});
    }
    tables = std::move(loaded);
    // The first listed locale stays selected when neither form of the preferred code matches.
    selected = 0;
    // "pt-BR" is tried whole and then as "pt". Without a separator the language equals the full
    // code, and the second pass merely repeats the first.
    std::string language = preferredCode.substr(0, preferredCode.find_first_of("-_"));
    for (std::string_view wanted : {std::string_view(preferredCode), std::string_view(language)}) {
        for (std::size_t i = 0; i < available.size(); ++i) {
            if (available[i].code == wanted) {
                selected = static_cast<int>(i);
                return Status::Ok();
            }
        }
    }
    return Status::Ok();
}

void StringTables::SelectLocale(int index)
{
    // An index out of range leaves the current selection as it is.
    if (index >= 0 && index < static_cast<int>(available.size())) {
        selected = index;
    }
}

std::string StringTables::Translate(std::string_view table, std::string_view key) const
{
    if (selected < 0) {
        return MissingEntryText(table, key);
    }
    // A locale can be listed without having any table file; it then has no entry in tables, and
    // each lookup in it gives the placeholder.
    auto locale = tables.find(available[static_cast<std::size_t>(selected)].code);
    if (locale == tables.end()) {
        return MissingEntryText(table, key);
    }
    auto named = locale->second.find(table);
    if (named == locale->second.end()) {
        return MissingEntryText(table, key);
    }
    auto entry = named->second.find(key);
    return entry != named->second.end() ? entry->second : MissingEntryText(table, key);
}

// Names the lookup that failed, so that a gap shows up on screen: table "Menu" and key "play" give
// "#Menu/play#".
std::string StringTables::MissingEntryText(std::string_view table, std::string_view key)
{
    std::string text = "#";
    text += table;
    text += '/';
    text += key;
    text += '#';
    return text;
}

} // namespace engine

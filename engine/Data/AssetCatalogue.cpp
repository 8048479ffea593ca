// SPDX-License-Identifier: MIT
#include "engine/Data/AssetCatalogue.h"

#include "base/Log.h"
#include "base/Paths.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Loads the JSON files under one folder tree that carry a given label. LoadAll only queues the
// request; Poll runs the queue, where Load walks the tree, sorts the paths and hands each file's
// text to Read, which yields an asset, passes the file over or fails. The first failure ends the
// whole load, so a caller gets either the complete set or one error.
Result<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<std::string>::Fail("cannot read " + path.string());
    }
    return Result<std::string>::Ok(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Whether `document` carries `label`; fails when its "labels" entry is not an array of texts.
Result<bool> HasLabel(const Json& document, const std::string& label)
{
    auto labels = document.find("labels");
    if (labels == document.end()) {
        return Result<bool>::Ok(false);
    }
    if (!labels->is_array()) {
        return Result<bool>::Fail("\"labels\" is not an array");
    }
    bool found = false;
    for (const Json& entry : *labels) {
        if (!entry.is_string()) {
            return Result<bool>::Fail("\"labels\" holds a value that is not a text");
        }
        // The loop goes on after a match, so a malformed entry behind the label still fails the
        // document.
        found |= entry.get_ref<const std::string&>() == label;
    }
    return Result<bool>::Ok(found);
}

} // namespace

AssetCatalogue::AssetCatalogue(std::filesystem::path root) : folder(std::move(root))
{
}

AssetCatalogue& AssetCatalogue::Default()
{
    static AssetCatalogue catalogue(Paths::AssetsDirectory());
    return catalogue;
}

void AssetCatalogue::LoadAll(std::string label, Callback callback)
{
    // The queued call holds this, so the catalogue must stay at the same address while a load is
    // waiting.
    pending.Post([this, label = std::move(label), callback = std::move(callback)] {
        Result<std::vector<Asset>> loaded = Load(label);
        if (!loaded) {
            // Logged before the result is moved into the callback, and also when there is no
            // callback.
            Log::Error("AssetCatalogue: loading \"{}\" failed: {}", label, loaded.error());
        }
        if (callback) {
            callback(std::move(loaded));
        }
    });
}

void AssetCatalogue::Poll()
{
    pending.RunAll();
}

Result<std::optional<Asset>>
AssetCatalogue::Read(std::string_view text, const std::filesystem::path& relative, const std::string& label)
{
    using Found = Result<std::optional<Asset>>;
    Result<Json> parsed = JsonRecord::Parse(text);
    if (!parsed) {
        return Found::Fail(relative.generic_string() + " is not JSON");
    }
    Json document = std::move(parsed).value();
    if (!document.is_object()) {
        return Found::Ok(std::nullopt); // not an asset: only objects carry labels
    }
    Result<bool> labelled = HasLabel(document, label);
    if (!labelled) {
        return Found::Fail(relative.generic_string() + ": " + labelled.error());
    }
    if (!labelled.value()) {
        return Found::Ok(std::nullopt);
    }
    auto name = document.find("name");
    Asset asset;
    // A "name" that is not a text counts as missing: "items/sword.json" is then called "sword".
    asset.name =
        name != document.end() && name->is_string() ? name->get<std::string>() : relative.stem().string();
    asset.path = relative;
    // Moved last, because the label check and the name iterator above read from document.
    asset.document = std::move(document);
    return Found::Ok(std::move(asset));
}

Result<std::vector<Asset>> AssetCatalogue::Load(const std::string& label) const
{
    using Assets = Result<std::vector<Asset>>;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(folder, error);
    if (error) {
        return Assets::Fail("cannot read " + folder.string() + ": " + error.message());
    }
    for (const auto& entry : walk) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // Relative paths keep the order and Asset::path independent of where the folder lies.
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Directory iteration has no specified order; comparing the '/'-separated form gives one that
    // does not depend on the platform's separator.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });

    std::vector<Asset> assets;
    for (const std::filesystem::path& relative : files) {
        Result<std::string> text = ReadFile(folder / relative);
        if (!text) {
            return Assets::Fail(text.error());
        }
        Result<std::optional<Asset>> asset = Read(text.value(), relative, label);
        if (!asset) {
            return Assets::Fail(asset.error());
        }
        // An empty optional is a file without the label, which is passed over and is no failure.
        if (asset.value()) {
            assets.push_back(std::move(*std::move(asset).value()));
        }
    }
    // A successful result therefore holds at least one asset.
    if (assets.empty()) {
        return Assets::Fail("no asset carries the label");
    }
    return Assets::Ok(std::move(assets));
}

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Data/PendingCalls.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
    std::string code;        // "en", "es"
    std::string displayName; // shown in the language picker
};

// Localized texts: one JSON object of key -> text per table and locale, in files named
// <Table>.<code>.json beside locales.json, which lists the locales in the order the game offers them.
// Loading completes on a later Poll(). Owned by its creator; Default() serves assets/Localization.
class StringTables {
public:
    explicit StringTables(std::filesystem::path folder);
    static StringTables& Default();

    // Loads the locale list and every table of every listed locale, then selects the locale whose code
    // is `preferredCode` (or its language part, "es" for "es-MX"), else the first. Fails when the list
    // or a table file cannot be read; nothing is selected then.
    void Initialize(std::string preferredCode, std::function<void(Status)> callback);

    // Call once per frame; finishes a load asked before this call and calls its callback.
    void Poll();

    const std::vector<Locale>& locales() const { return available; }
    // Index into locales(), or -1 before a locale is selected.
    int selectedLocale() const { return selected; }
    // Out-of-range indices are ignored (the caller clamps).
    void SelectLocale(int index);

    // The entry's text in the selected locale, or MissingEntryText(table, key).
    std::string Translate(std::string_view table, std::string_view key) const;
    static std::string MissingEntryText(std::string_view table, std::string_view key);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    // Per locale code, per table name.
    using Tables = std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>>;

    Status Load(const std::string& preferredCode);

    std::filesystem::path folder;
    std::vector<Locale> available;
    Tables tables;
    int selected = -1;
    PendingCalls pending;
};

} // namespace engine

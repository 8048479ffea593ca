// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class StringTables;
}

namespace Orvalis {

// Every visible text of the game: string tables by table name and key in the selected language, over
// the engine's string tables. A start-up service: it answers once the tables have loaded.
class LocalizationManager : public Singleton<LocalizationManager>, public IInitializable {
public:
    LocalizationManager();

    // Loads the tables without holding up the frame and selects the device culture's language (else the
    // first offered). Answers success only when the tables loaded; the error key is "error".
    void Initialize(Callback callback) final;

    // The entry's text in the selected language; a missing entry gives the visible "#Table/key#".
    std::string Translate(std::string_view table, std::string_view key) const;

    // Index of the selected language in locales(), or -1 before one is selected.
    int locale() const;
    // Selects the language at index when it differs from the current one; the caller keeps the index
    // within 0 to locales().size() - 1.
    void locale(int value);
    // The selected language's code ("en", "es"), or empty before one is selected.
    std::string localeCode() const;
    // Display names of the offered languages, in the order the settings dropdown lists them.
    std::vector<std::string> locales() const;

    // The tables read from: the shipped ones unless a test gives others, which it then polls itself.
    // The tables must outlive the service.
    void tables(engine::StringTables& value) { source = &value; }

private:
    engine::StringTables* source;
};

} // namespace Orvalis

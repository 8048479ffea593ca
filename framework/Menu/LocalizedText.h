// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Orvalis {

// Puts a string-table entry into the Text on its object, and again whenever the selected language
// changes (the settings dialog can change it under an open menu). Menus are built before the tables
// have loaded; a menu also refreshes its labels when it opens, so they are right in its first frame.
class LocalizedText : public engine::Component {
public:
    void entry(std::string tableName, std::string entryKey);
    const std::string& table() const { return tableName; }
    const std::string& key() const { return entryKey; }

    void Refresh();
    // Every LocalizedText under root, inactive ones included.
    static void RefreshUnder(engine::GameObject* root);

protected:
    void Update() override;

private:
    std::string tableName;
    std::string entryKey;
    int shownLocale = -2; // none yet; -1 is "no language selected"
};

} // namespace Orvalis

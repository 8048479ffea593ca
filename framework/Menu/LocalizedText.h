// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Orvalis {

// Puts a string-table entry into the Text on its object. Menus are built before the tables have
// loaded, so a menu refreshes its labels when it opens, in the language selected then.
class LocalizedText : public engine::Component {
public:
    void entry(std::string tableName, std::string entryKey);
    const std::string& table() const { return tableName; }
    const std::string& key() const { return entryKey; }

    void Refresh();
    // Every LocalizedText under root, inactive ones included.
    static void RefreshUnder(engine::GameObject* root);

private:
    std::string tableName;
    std::string entryKey;
};

} // namespace Orvalis

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sprite;

// Sprites by name, as UI images name them. A name registered in code (a texture made before artwork
// exists) wins; otherwise the name is a PNG under the assets directory ("Icons/coin", with or
// without ".png"), loaded on first use and kept. A name that resolves to nothing is logged once.
class SpriteLibrary {
public:
    static void Register(std::string name, std::shared_ptr<Sprite> sprite);
    // Null for an empty name or one that neither is registered nor loads.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    // Forgets every sprite, registered or loaded.
    static void Clear();
};

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Render/SpriteLibrary.h"

#include "base/Log.h"
#include "engine/Render/Sprite.h"

#include <map>

namespace engine {
namespace {

// Keeps one process-wide map from name to sprite, which Register writes directly and Get fills on
// demand from PNG files, so registering a name before its first Get avoids the file lookup.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Sprites()
{
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}

} // namespace

void SpriteLibrary::Register(std::string name, std::shared_ptr<Sprite> sprite)
{
    // Replaces an earlier entry, including the null left by a failed load.
    Sprites().insert_or_assign(std::move(name), std::move(sprite));
}

std::shared_ptr<Sprite> SpriteLibrary::Get(std::string_view name)
{
    if (name.empty()) {
        return nullptr;
    }
    auto& sprites = Sprites();
    if (auto found = sprites.find(name); found != sprites.end()) {
        return found->second;
    }
    std::string file(name);
    if (!file.ends_with(".png")) {
        file += ".png";
    }
    auto loaded = Sprite::Load(file);
    if (!loaded) {
        Log::Warning("SpriteLibrary: no sprite \"{}\"", name);
    }
    // A miss is kept as null too, so a missing file is looked for (and logged) once.
    std::shared_ptr<Sprite> sprite = loaded ? loaded.value() : nullptr;
    // Stored under the name as asked for, so "coin" and "coin.png" are separate entries that load
    // the same file.
    sprites.emplace(std::string(name), sprite);
    return sprite;
}

void SpriteLibrary::Clear()
{
    // Remembered misses go too, so the next Get tries their files again.
    Sprites().clear();
}

} // namespace engine

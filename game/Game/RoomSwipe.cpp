// SPDX-License-Identifier: MIT
#include "game/Game/RoomSwipe.h"

#include "base/Log.h"
#include "engine/Data/EnumNames.h"
#include "game/Data/RoomData.h"
#include "game/House/House.h"
#include "game/House/Room.h"

#include <array>
#include <cmath>

namespace {

struct Passage {
    RoomType from;
    engine::Vector2 direction;
    RoomType to;
};

// The living room sits between the others: up to the bedroom, right to the kitchen, left to the
// bathroom; each of those leads back the opposite way, its diagonals included.
constexpr std::array<Passage, 15> passages{{
    {RoomType::Home, {0.0f, 1.0f}, RoomType::Bedroom},
    {RoomType::Home, {-1.0f, 1.0f}, RoomType::Bedroom},
    {RoomType::Home, {1.0f, 1.0f}, RoomType::Kitchen},
    {RoomType::Home, {1.0f, 0.0f}, RoomType::Kitchen},
    {RoomType::Home, {-1.0f, 0.0f}, RoomType::Bathroom},
    {RoomType::Home, {-1.0f, -1.0f}, RoomType::Bathroom},
    {RoomType::Bedroom, {0.0f, -1.0f}, RoomType::Home},
    {RoomType::Bedroom, {-1.0f, 0.0f}, RoomType::Home},
    {RoomType::Bedroom, {-1.0f, -1.0f}, RoomType::Home},
    {RoomType::Kitchen, {-1.0f, 0.0f}, RoomType::Home},
    {RoomType::Kitchen, {0.0f, -1.0f}, RoomType::Home},
    {RoomType::Kitchen, {-1.0f, -1.0f}, RoomType::Home},
    {RoomType::Bathroom, {0.0f, 1.0f}, RoomType::Home},
    {RoomType::Bathroom, {1.0f, 0.0f}, RoomType::Home},
    {RoomType::Bathroom, {1.0f, 1.0f}, RoomType::Home},
}};

// The rounded directions are exact grid vectors; the tolerance only absorbs float noise.
bool SameDirection(engine::Vector2 a, engine::Vector2 b)
{
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

} // namespace

RoomSwipe::RoomSwipe(House& value) : house(&value)
{
}

std::optional<RoomType> RoomSwipe::Target(RoomType shown, engine::Vector2 direction)
{
    for (const Passage& passage : passages) {
        if (passage.from == shown && SameDirection(passage.direction, direction)) {
            return passage.to;
        }
    }
    return std::nullopt;
}

bool RoomSwipe::LeadsNowhere(engine::Vector2 direction) const
{
    const House* shownHouse = house.get();
    const Room* room = shownHouse != nullptr ? shownHouse->currentRoom() : nullptr;
    return room != nullptr && room->data() != nullptr && !Target(room->data()->type, direction);
}

bool RoomSwipe::Apply(engine::Vector2 direction)
{
    House* shownHouse = house.get();
    Room* room = shownHouse != nullptr ? shownHouse->currentRoom() : nullptr;
    if (room == nullptr || room->data() == nullptr) {
        return false;
    }
    const RoomType shown = room->data()->type;
    const std::optional<RoomType> target = Target(shown, direction);
    if (!target) {
        if (shown == RoomType::Home && direction.y < 0.0f && direction.x >= 0.0f) {
            engine::Log::Info("RoomSwipe: no city map to open yet");
        }
        return false;
    }
    if (changing) {
        return false;
    }
    changing = true;
    engine::Log::Info("RoomSwipe: {} to {}", engine::EnumName(shown), engine::EnumName(*target));
    std::weak_ptr<RoomSwipe> self = weak_from_this();
    shownHouse->SetRoom(*target, [self] {
        if (auto alive = self.lock()) {
            alive->changing = false;
        }
    });
    return true;
}

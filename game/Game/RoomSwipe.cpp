// SPDX-License-Identifier: MIT
#include "game/Game/RoomSwipe.h"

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

std::optional<RoomType> RoomSwipe::Target(RoomType shown, engine::Vector2 direction)
{
    for (const Passage& passage : passages) {
        if (passage.from == shown && SameDirection(passage.direction, direction)) {
            return passage.to;
        }
    }
    return std::nullopt;
}

bool RoomSwipe::LeadsToCity(engine::Vector2 direction)
{
    return SameDirection(direction, {0.0f, -1.0f}) || SameDirection(direction, {1.0f, -1.0f});
}

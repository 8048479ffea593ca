// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/FontStyle.h"

#include <string>

namespace engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// The pieces the mediation stand-in builds its adverts from, on a 1080 × 1920 reference canvas. An
// advertiser's look, not the game's menus: the stand-in sits below the game and cannot use them.
namespace AdvertWidgets {

// Above every canvas the game makes, as an SDK's advert window is.
constexpr int advertSortingOrder = 32000;
constexpr int bannerSortingOrder = 31000;

constexpr Color night{0.16f, 0.17f, 0.22f, 0.97f};
constexpr Color slate{0.55f, 0.58f, 0.64f, 1.0f};
constexpr Color cream{0.99f, 0.97f, 0.93f, 1.0f};
constexpr Color mint{0.62f, 0.85f, 0.75f, 1.0f};
constexpr Color sun{0.96f, 0.77f, 0.26f, 1.0f};
constexpr Color orange{0.95f, 0.55f, 0.20f, 1.0f};

// A root object with a screen canvas scaled from the reference size.
GameObject* CreateAdvertCanvas(const std::string& name, int sortingOrder);
void Stretch(RectTransform* rect);
void Place(RectTransform* rect, Vector2 anchor, Vector2 size, Vector2 offset);
Image* CreateImage(const std::string& name, Transform* parent, Color color);
Text* CreateLabel(const std::string& name, Transform* parent, int size, Color color, Alignment alignment,
                  FontStyle style);
Button* CreateButton(const std::string& name, Transform* parent, Color color, Vector2 size);

} // namespace AdvertWidgets

} // namespace engine

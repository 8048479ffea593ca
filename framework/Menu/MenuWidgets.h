// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/FontStyle.h"

#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Orvalis {

// The plain look shared by the framework's menus, and the pieces their build functions put together.
// Sizes are canvas units of the menu canvas, whose reference screen is a 1080 x 1920 portrait phone.
class MenuWidgets {
public:
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    static constexpr engine::Color background{0.27f, 0.62f, 0.66f, 1.0f};
    static constexpr engine::Color dim{0.0f, 0.0f, 0.0f, 0.55f};
    static constexpr engine::Color panel{0.99f, 0.97f, 0.93f, 1.0f};
    static constexpr engine::Color ink{0.16f, 0.17f, 0.22f, 1.0f};
    static constexpr engine::Color accent{0.95f, 0.55f, 0.20f, 1.0f};
    static constexpr engine::Color secondary{0.55f, 0.58f, 0.64f, 1.0f};
    static constexpr engine::Color light{1.0f, 1.0f, 1.0f, 1.0f};

    static constexpr float closeButtonSize = 130.0f;
    static constexpr float screenMargin = 40.0f;

    static constexpr int titleSize = 150;
    static constexpr int bodySize = 56;
    static constexpr int buttonLabelSize = 60;
    // The least a best-fit label shrinks to, so a long translation stays readable on a phone.
    static constexpr int minimumLabelSize = 30;

    // The screen canvas that holds the menus, scaled from the reference screen.
    static engine::Canvas* CreateCanvas(const std::string& name, engine::Transform* parent = nullptr);

    // An object with a RectTransform under parent.
    static engine::GameObject* CreateRect(const std::string& name, engine::Transform* parent);
    // Anchors the rectangle to its parent's edges, inset by margin on every side.
    static void Stretch(engine::RectTransform* rect, float margin = 0.0f);
    // Anchors the rectangle's centre to a point of the parent (fractions), at a size and offset.
    static void Place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 size,
                      engine::Vector2 offset = {0.0f, 0.0f});

    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent,
                                      engine::Color color);
    static engine::Text* CreateText(const std::string& name, engine::Transform* parent, int size,
                                    engine::Color color,
                                    engine::Alignment alignment = engine::Alignment::MiddleCenter,
                                    engine::FontStyle style = engine::FontStyle::Normal);
    // A coloured button of the given size with a centred label child (found with
    // GetComponentInChildren<Text>()) that shrinks to fit the button in any language.
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        engine::Color color, engine::Vector2 size);
    // The full-screen, initially hidden object of a menu: its RectTransform and CanvasGroup. Add the
    // menu component after building its children, so its set-up sees them.
    static engine::GameObject* CreateMenuObject(const std::string& name, engine::Transform* parent);

    // The square orange button with a white cross that closes a full-screen menu, in the parent's
    // top-right corner, `top` units below its top edge and one margin in from its right edge.
    static engine::Button* CreateCloseButton(engine::Transform* parent, float top);
    // A list that scrolls vertically inside a masked viewport filling the parent but for `top` units
    // at the top and `margin` on the other sides. The viewport's tint is what catches drags between the
    // rows. Returns the holder for the rows: anchored to the viewport's top, as tall as its content;
    // the caller gives it its layout group.
    static engine::RectTransform* CreateScrollList(engine::Transform* parent, const std::string& holderName,
                                                   float top, float margin, engine::Color tint);
};

} // namespace Orvalis

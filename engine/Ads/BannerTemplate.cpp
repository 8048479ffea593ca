// SPDX-License-Identifier: MIT
#include "engine/Ads/BannerTemplate.h"

#include "engine/Ads/AdvertWidgets.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace engine {

namespace {

// Builds the banner strip: a box chosen by size, pinned to the top or bottom edge, with picture,
// title, badge and action laid out inside it. The widths are worked out from left to right, so the
// picture's side decides where the title starts and the box's width decides how much room it gets.
// Taps on the action go straight to the caller's function, and the caller receives the root
// object.
Vector2 BannerBox(BannerSize size)
{
    switch (size) {
    case BannerSize::Large:
        return {1080.0f, 270.0f};
    case BannerSize::Rectangle:
        return {800.0f, 670.0f};
    // These two share the default size returned after the switch.
    case BannerSize::Banner:
    case BannerSize::Smart:
        break;
    }
    return {1080.0f, 170.0f};
}

} // namespace

GameObject* BuildBanner(BannerSize size, BannerPosition position, const AdvertCopy& copy,
                        const std::string& image, const std::string& sponsored, std::function<void()> clicked)
{
    using namespace AdvertWidgets;
    GameObject* root = CreateAdvertCanvas("AdvertBanner", bannerSortingOrder);
    const Vector2 box = BannerBox(size);
    const bool top = position == BannerPosition::Top;

    Image* strip = CreateImage("Strip", root->transform(), cream);
    // The pivot is central, so half the height is added inwards to keep the strip flush with the
    // edge: a 170 high strip at the top is offset by -85.
    Place(strip->rectTransform(), {0.5f, top ? 1.0f : 0.0f}, box, {0.0f, (top ? -0.5f : 0.5f) * box.y});
    Transform* inside = strip->transform();

    // Leaves 15 units above and below, capped at 300: a 170 high box gives 140, 270 gives 240, and
    // 670 gives 300.
    const float pictureSide = box.y - 30.0f > 300.0f ? 300.0f : box.y - 30.0f;
    if (!image.empty()) {
        Image* picture = CreateImage("Product", inside, Color::White());
        Place(picture->rectTransform(), {0.0f, 0.5f}, {pictureSide, pictureSide},
              {20.0f + pictureSide / 2.0f, 0.0f});
        picture->sprite(image);
        picture->preserveAspect(true);
        picture->raycastTarget(false);
    }

    Image* badge = CreateImage("Sponsored", inside, sun);
    Place(badge->rectTransform(), {1.0f, 1.0f}, {110.0f, 44.0f}, {-65.0f, -32.0f});
    Text* badgeLabel =
        CreateLabel("Label", badge->transform(), 28, night, Alignment::MiddleCenter, FontStyle::Bold);
    Stretch(badgeLabel->rectTransform());
    badgeLabel->text(sponsored);

    // This is the picture's 20 unit margin, its side, and 20 more as a gap. The space stays
    // reserved when there is no picture.
    const float textLeft = 40.0f + pictureSide;
    const float actionWidth = 260.0f;
    Text* title = CreateLabel("Title", inside, 46, night, Alignment::MiddleLeft, FontStyle::Bold);
    // The offset is the title's centre, hence the half width. In a 1080 × 170 box the title starts
    // at 180, is 600 wide and centred on 480, so it ends at 780, 40 before the action.
    Place(title->rectTransform(), {0.0f, 0.5f}, {box.x - textLeft - actionWidth - 40.0f, 100.0f},
          {textLeft + (box.x - textLeft - actionWidth - 40.0f) / 2.0f, 0.0f});
    title->text(copy.title);
    title->wrapping(false);
    title->bestFit(true);
    title->minFontSize(28);

    Button* action = CreateButton("Action", inside, orange, {actionWidth - 20.0f, 96.0f});
    // The button is 240 wide and centred 140 from the right edge, which leaves a margin of 20.
    Place(action->rectTransform(), {1.0f, 0.5f}, {actionWidth - 20.0f, 96.0f},
          {-actionWidth / 2.0f - 10.0f, -14.0f});
    Text* actionLabel = CreateLabel("Label", action->transform(), 40, cream, Alignment::MiddleCenter,
                                    FontStyle::Bold | FontStyle::UpperCase);
    Stretch(actionLabel->rectTransform());
    actionLabel->text(copy.action);
    actionLabel->wrapping(false);
    actionLabel->bestFit(true);
    actionLabel->minFontSize(24);
    action->onClick().AddTemplateListener(std::move(clicked));
    return root;
}

} // namespace engine

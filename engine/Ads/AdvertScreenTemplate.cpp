// SPDX-License-Identifier: MIT
#include "engine/Ads/AdvertScreenTemplate.h"

#include "engine/Ads/AdvertWidgets.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace engine {

// Assembles the full-screen advert from the shared widget helpers and returns the component that
// runs it. Everything hangs from the backdrop: badge, countdown and close control along the top,
// the product card in the middle, the progress bar at the bottom. Positions are in units of the
// 1080 × 1920 reference canvas, measured from an anchor to the widget's centre. The caller still
// has to call Begin before the first Update, because a screen with zero length already counts as
// completed.
AdvertScreen* BuildAdvertScreen(AdvertKind kind, const AdvertCopy& copy, const std::string& image,
                                const std::string& sponsored)
{
    using namespace AdvertWidgets;
    GameObject* root = CreateAdvertCanvas("AdvertScreen", advertSortingOrder);

    // The backdrop takes every touch, so nothing of the game below can be used while the advert runs.
    // Everything else stands on it, so the advert's own words read as shown, not covered.
    Image* backdrop = CreateImage("Backdrop", root->transform(), night);
    Stretch(backdrop->rectTransform());
    Transform* parent = backdrop->transform();

    Image* badge = CreateImage("Sponsored", parent, sun);
    // Centred 165 from the left edge and 250 wide, the badge spans 40 to 290.
    Place(badge->rectTransform(), {0.0f, 1.0f}, {250.0f, 72.0f}, {165.0f, -110.0f});
    Text* badgeLabel =
        CreateLabel("Label", badge->transform(), 40, night, Alignment::MiddleCenter, FontStyle::Bold);
    Stretch(badgeLabel->rectTransform());
    // This must follow Stretch, which resets the size. On a stretched rect it is an inset, leaving
    // 12 units free on each side of the badge.
    badgeLabel->rectTransform()->sizeDelta({-24.0f, 0.0f});
    badgeLabel->text(sponsored);
    badgeLabel->wrapping(false);
    badgeLabel->bestFit(true);
    badgeLabel->minFontSize(24);

    // Between the badge and the close control, which takes the top right corner once it may be used.
    Text* countdown = CreateLabel("Countdown", parent, 46, cream, Alignment::MiddleCenter, FontStyle::Bold);
    // At the reference width this spans 355 to 825, between the badge ending at 290 and the close
    // control starting at 920. Widening one of the three eats into those gaps.
    Place(countdown->rectTransform(), {0.5f, 1.0f}, {470.0f, 90.0f}, {50.0f, -110.0f});
    countdown->wrapping(false);
    countdown->bestFit(true);
    countdown->minFontSize(28);

    Button* close = CreateButton("Close", parent, slate, {120.0f, 120.0f});
    Place(close->rectTransform(), {1.0f, 1.0f}, {120.0f, 120.0f}, {-100.0f, -110.0f});
    Text* cross =
        CreateLabel("Label", close->transform(), 64, cream, Alignment::MiddleCenter, FontStyle::Bold);
    Stretch(cross->rectTransform());
    cross->text("\u2715");

    // The product card: a picture tile over the copy and the action.
    Image* card = CreateImage("Card", parent, cream);
    Place(card->rectTransform(), {0.5f, 0.5f}, {900.0f, 1300.0f}, {0.0f, -10.0f});
    // The card and its pictures let touches through to the backdrop, which absorbs them; only the
    // two buttons should react.
    card->raycastTarget(false);
    Transform* inside = card->transform();

    Image* tile = CreateImage("Picture", inside, mint);
    // The tile covers 30 to 730 below the card's top edge, with 30 units left at each side.
    Place(tile->rectTransform(), {0.5f, 1.0f}, {840.0f, 700.0f}, {0.0f, -380.0f});
    tile->raycastTarget(false);
    if (!image.empty()) {
        Image* product = CreateImage("Product", tile->transform(), Color::White());
        Place(product->rectTransform(), {0.5f, 0.5f}, {600.0f, 600.0f}, {0.0f, 0.0f});
        product->sprite(image);
        product->preserveAspect(true);
        product->raycastTarget(false);
    }

    Text* title = CreateLabel("Title", inside, 84, night, Alignment::MiddleCenter, FontStyle::Bold);
    // The rows under the picture are stacked by hand, counted from the card's top: title 760 to
    // 880, tagline 890 to 1020, rating 1025 to 1095. The action is anchored to the bottom edge
    // instead and covers 1120 to 1260 of the card's 1300. A taller row means moving its
    // neighbours.
    Place(title->rectTransform(), {0.5f, 1.0f}, {820.0f, 120.0f}, {0.0f, -820.0f});
    title->text(copy.title);
    title->wrapping(false);
    title->bestFit(true);
    title->minFontSize(48);

    Text* tagline = CreateLabel("Tagline", inside, 48, slate, Alignment::UpperCenter, FontStyle::Normal);
    Place(tagline->rectTransform(), {0.5f, 1.0f}, {800.0f, 130.0f}, {0.0f, -955.0f});
    tagline->text(copy.tagline);

    Text* stars = CreateLabel("Rating", inside, 50, sun, Alignment::MiddleCenter, FontStyle::Bold);
    Place(stars->rectTransform(), {0.5f, 1.0f}, {800.0f, 70.0f}, {0.0f, -1060.0f});
    stars->text("\u2605\u2605\u2605\u2605\u2605  4.8");

    Button* action = CreateButton("Action", inside, orange, {700.0f, 140.0f});
    Place(action->rectTransform(), {0.5f, 0.0f}, {700.0f, 140.0f}, {0.0f, 110.0f});
    Text* actionLabel = CreateLabel("Label", action->transform(), 60, cream, Alignment::MiddleCenter,
                                    FontStyle::Bold | FontStyle::UpperCase);
    Stretch(actionLabel->rectTransform());
    actionLabel->text(copy.action);

    Image* track = CreateImage("Progress", parent, slate);
    Place(track->rectTransform(), {0.5f, 0.0f}, {960.0f, 18.0f}, {0.0f, 90.0f});
    track->raycastTarget(false);
    Image* fill = CreateImage("Fill", track->transform(), kind == AdvertKind::Rewarded ? sun : orange);
    Stretch(fill->rectTransform());
    // The image keeps its full stretched size; the filled type is what lets fillAmount show only
    // part of it. AdvertScreen::Refresh raises the amount from here on.
    fill->type(ImageType::Filled);
    fill->fillMethod(FillMethod::Horizontal);
    fill->fillAmount(0.0f);
    fill->raycastTarget(false);

    auto* screen = root->AddComponent<AdvertScreen>();
    screen->Bind(close, action, countdown, fill);
    return screen;
}

} // namespace engine

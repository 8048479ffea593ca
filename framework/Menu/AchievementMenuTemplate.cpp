// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/AchievementMenu.h"
#include "framework/Menu/AchievementMenuElement.h"
#include "framework/Menu/MenuWidgets.h"

namespace Orvalis {
namespace {

// Builds the achievements screen and its rows in code. BuildAchievementMenu puts together the
// background, title, close button and scroll list, then gives the menu the row builder as a
// template, so rows are made only when the menu opens. Inside a row everything but the completed
// mark is placed from the top, so offsets and heights there have to fit within rowHeight.
constexpr float rowHeight = 210.0f;
constexpr float iconSize = 160.0f;
constexpr float margin = 40.0f;
constexpr engine::Color track{0.86f, 0.84f, 0.80f, 1.0f};
constexpr engine::Color done{0.30f, 0.69f, 0.31f, 1.0f};

// Anchored to the parent's top-left corner (pivot there too), at an offset right and down from it.
void TopLeft(engine::RectTransform* rect, engine::Vector2 offset, engine::Vector2 size)
{
    rect->anchorMin({0.0f, 1.0f});
    rect->anchorMax({0.0f, 1.0f});
    rect->pivot({0.0f, 1.0f});
    rect->sizeDelta(size);
    // Offsets are given downwards while the y axis points up, hence the sign: an offset of 25, 25
    // becomes the position 25, -25.
    rect->anchoredPosition({offset.x, -offset.y});
}

// Spanning the parent's width between left and right insets, at a height from the top.
void TopSpan(engine::RectTransform* rect, float left, float right, float top, float height)
{
    rect->anchorMin({0.0f, 1.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->pivot({0.0f, 1.0f});
    // Both anchors lie on the parent's top edge, so the lower-left and upper-right corners have
    // negative heights. With left 215, right 130, top 18 and height 66 they are (215, -84) and
    // (-130, -18).
    rect->offsetMin({left, -top - height});
    rect->offsetMax({-right, -top});
}

} // namespace

// Builds an empty row: the texts and the achievement's icon are left for Setup to fill in.
engine::GameObject* BuildAchievementMenuElement(engine::Transform* parent)
{
    engine::Image* face = MenuWidgets::CreateImage("AchievementMenuElement", parent, MenuWidgets::light);
    face->raycastTarget(false); // the list scrolls from anywhere on a row
    // The width can be zero because the list's column sets it. The column leaves heights alone, so
    // the height has to be given here.
    face->rectTransform()->sizeDelta({0.0f, rowHeight});
    engine::Transform* row = face->transform();

    engine::Image* icon = MenuWidgets::CreateImage("IconImage", row, MenuWidgets::light);
    icon->preserveAspect(true);
    // 25 above, 160 of icon and 25 below make up the row's 210; a change to iconSize or rowHeight
    // upsets that balance.
    TopLeft(icon->rectTransform(), {25.0f, 25.0f}, {iconSize, iconSize});

    // 25 + 160 + 30 = 215, which leaves a gap of 30 beside the icon.
    const float textLeft = 25.0f + iconSize + 30.0f;
    engine::Text* name = MenuWidgets::CreateText("NameText", row, 52, MenuWidgets::ink,
                                                 engine::Alignment::MiddleLeft, engine::FontStyle::Bold);
    // The right inset of 130 clears the completed mark, which takes 90 + 25 = 115. Downwards the
    // name covers 18 to 84, the description 84 to 134 and the progress part 146 to 186.
    TopSpan(name->rectTransform(), textLeft, 130.0f, 18.0f, 66.0f);
    engine::Text* description = MenuWidgets::CreateText("DescriptionText", row, 38, MenuWidgets::secondary,
                                                        engine::Alignment::MiddleLeft);
    TopSpan(description->rectTransform(), textLeft, 130.0f, 84.0f, 50.0f);

    engine::Image* completed = MenuWidgets::CreateImage("CompletedIndicator", row, done);
    completed->sprite("Icons/Achievement/completed");
    completed->rectTransform()->anchorMin({1.0f, 0.5f});
    completed->rectTransform()->anchorMax({1.0f, 0.5f});
    completed->rectTransform()->pivot({1.0f, 0.5f});
    completed->rectTransform()->sizeDelta({90.0f, 90.0f});
    // Anchor and pivot are both at the middle of the right edge, so -25 moves the mark inwards.
    completed->rectTransform()->anchoredPosition({-25.0f, 0.0f});

    engine::GameObject* progress = MenuWidgets::CreateRect("ProgressIndicator", row);
    TopSpan(progress->GetComponent<engine::RectTransform>(), textLeft, 130.0f, 146.0f, 40.0f);
    engine::Image* background = MenuWidgets::CreateImage("ProgressBackground", progress->transform(), track);
    // Centred in the 40-high strip, as 8 + 24 + 8 = 40. The inset of 200 holds the 180-wide
    // progress text and a gap of 20.
    TopSpan(background->rectTransform(), 0.0f, 200.0f, 8.0f, 24.0f);
    engine::Image* bar =
        MenuWidgets::CreateImage("ProgressBar", background->transform(), MenuWidgets::accent);
    // Setup drives the bar through fillAmount, so the image is of the filled kind and its
    // rectangle stays stretched over the whole track.
    bar->type(engine::ImageType::Filled);
    bar->fillMethod(engine::FillMethod::Horizontal);
    MenuWidgets::Stretch(bar->rectTransform());
    engine::Text* progressText =
        MenuWidgets::CreateText("ProgressText", progress->transform(), 36, MenuWidgets::ink,
                                engine::Alignment::MiddleRight, engine::FontStyle::Bold);
    progressText->rectTransform()->anchorMin({1.0f, 0.0f});
    progressText->rectTransform()->anchorMax({1.0f, 1.0f});
    progressText->rectTransform()->pivot({1.0f, 0.5f});
    progressText->rectTransform()->sizeDelta({180.0f, 0.0f});
    progressText->rectTransform()->anchoredPosition({0.0f, 0.0f});

    auto* element = face->gameObject()->AddComponent<AchievementMenuElement>();
    // The order must follow the members of Parts. Several share a type, so swapping name and
    // description, for instance, would still compile and show each text in the other's place.
    element->parts({icon, name, description, completed->gameObject(), progress, bar, progressText});
    return face->gameObject();
}

AchievementMenu* BuildAchievementMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("AchievementMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Background", root->transform(), MenuWidgets::background)->rectTransform());

    engine::Text* title = MenuWidgets::CreateText("TitleText", root->transform(), 90, MenuWidgets::light,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    TopSpan(title->rectTransform(), 180.0f, 180.0f, 70.0f, 140.0f);
    // Translated once, when the menu is built; the rows' texts are looked up again at each
    // opening.
    title->text(LocalizationManager::instance()->Translate("Achievement", "title"));

    engine::Button* close = MenuWidgets::CreateCloseButton(root->transform(), 75.0f);
    engine::RectTransform* holderRect = MenuWidgets::CreateScrollList(
        root->transform(), "AchievementHolder", 250.0f, margin, {1.0f, 1.0f, 1.0f, 0.12f});
    auto* column = holderRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing(20.0f);
    column->padding({20.0f, 20.0f, 20.0f, 20.0f});
    // Rows take the column's width but keep the height they were built with.
    column->childControlWidth(true);
    column->childControlHeight(false);

    auto* menu = root->AddComponent<AchievementMenu>();
    menu->parts({holderRect, engine::Template("AchievementMenuElement", BuildAchievementMenuElement), close});
    return menu;
}

} // namespace Orvalis

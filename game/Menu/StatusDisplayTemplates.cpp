// SPDX-License-Identifier: MIT
#include "game/Menu/StatusDisplayTemplates.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/LevelInfoScreen.h"
#include "game/Menu/LoadingMenu.h"
#include "game/Menu/ResourcesScreen.h"
#include "game/Menu/StateScreen.h"
#include "game/Menu/WhiteScreen.h"
#include "game/Tutorial/TutorialObject.h"

#include <array>
#include <string>

using Orvalis::MenuWidgets;

namespace {

// Builds the widget trees of the house screen in code: objects are created and placed first, then
// the component that runs them is added and given pointers to its parts. BuildGameMenu is the
// largest and reuses BuildResourcesScreen for the wallet and BuildStateScreen for the six bars,
// then places what they return. Positions are worked out from the shared sizes below, so changing
// one moves its neighbours too. Siblings are created from back to front, and decorations laid over
// buttons are taken out of ray casting so that taps reach the button.
constexpr float margin = 36.0f;
constexpr float badgeWidth = 270.0f;
constexpr float badgeHeight = 100.0f;
constexpr float barHeight = 86.0f;
constexpr float fillTime = 0.5f;
constexpr engine::Color badgeFace{0.16f, 0.17f, 0.22f, 0.82f};
constexpr engine::Color track{0.16f, 0.17f, 0.22f, 0.55f};
constexpr engine::Color xpColor{0.30f, 0.55f, 0.86f, 1.0f};
constexpr engine::Color starColor{0.96f, 0.77f, 0.26f, 1.0f};
constexpr engine::Color panelFace{0.99f, 0.97f, 0.93f, 0.92f};

// Red when empty, yellow at half, green when full: a need that runs low reads at a glance.
const engine::ColorGradient needGradient{{0.0f, {0.89f, 0.34f, 0.29f, 1.0f}},
                                         {0.5f, {0.96f, 0.77f, 0.26f, 1.0f}},
                                         {1.0f, {0.42f, 0.75f, 0.35f, 1.0f}}};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// Anchored (and pivoted) at a point of the parent, at an offset from it.
void Pin(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset)
{
    // Both anchors on one point make sizeDelta the real size instead of a difference from the
    // parent. With the pivot there too, {1, 0.5} sets the right edge of the rectangle on the
    // parent's right edge, centred in height. Y grows upwards, so offsets down from a top anchor
    // are negative.
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->pivot(anchor);
    rect->sizeDelta(size);
    rect->anchoredPosition(offset);
}

// Icons lie on top of buttons, so they are no ray targets; otherwise they would take the tap meant
// for the button. The kept aspect stops a picture from being distorted by its rectangle.
engine::Image* Icon(const std::string& name, engine::Transform* parent, const std::string& sprite,
                    engine::Color color = MenuWidgets::light)
{
    engine::Image* icon = MenuWidgets::CreateImage(name, parent, color);
    icon->sprite(sprite);
    icon->preserveAspect(true);
    icon->raycastTarget(false);
    return icon;
}

// A badge of the wallet: a dark pill with the icon at its left and the number in the rest.
engine::Button* Badge(const std::string& name, engine::Transform* parent, const std::string& sprite,
                      engine::Text** number)
{
    engine::Button* badge = MenuWidgets::CreateButton(name, parent, badgeFace, {badgeWidth, badgeHeight});
    badge->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/pill");
    // The number is the badge's own label, so the badge is the rectangle rebuilt round it.
    engine::Text* label = badge->gameObject()->GetComponentInChildren<engine::Text>(true);
    // On a label stretched over the 270 x 100 badge this leaves the number from x 106 to 246, with
    // 8 units free above and below.
    label->rectTransform()->offsetMin({badgeHeight + 6.0f, 8.0f});
    label->rectTransform()->offsetMax({-24.0f, -8.0f});
    label->fontSize(54);
    label->alignment(engine::Alignment::MiddleRight);
    *number = label;
    // The icon is 110 units square, a little taller than the badge, and starts 8 units left of it.
    // It therefore ends at x 102, just short of the number at 106.
    Pin(Icon("Icon", badge->transform(), sprite)->rectTransform(), {0.0f, 0.5f},
        {badgeHeight + 10.0f, badgeHeight + 10.0f}, {-8.0f, 0.0f});
    return badge;
}

} // namespace

ResourcesScreen* StatusDisplayTemplates::BuildResourcesScreen(engine::Transform* parent,
                                                              engine::Vector2 anchor, bool withGifts)
{
    engine::GameObject* row = MenuWidgets::CreateRect("ResourcesScreen", parent);
    const float count = withGifts ? 3.0f : 2.0f;
    // Exactly the room the badges take: 2 * 270 + 30 = 570 for two, 3 * 270 + 2 * 30 = 870 for
    // three. The 30 is the layout's spacing below, and the two must change together.
    Pin(RectOf(row), anchor, {badgeWidth * count + 30.0f * (count - 1.0f), badgeHeight}, {0.0f, 0.0f});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing(30.0f);
    layout->childAlignment(engine::Alignment::MiddleRight);

    engine::Text* coinsText = nullptr;
    engine::Text* gemsText = nullptr;
    engine::Text* giftsText = nullptr;
    engine::Button* coins = Badge("CoinsButton", row->transform(), "Icons/Interface/coin", &coinsText);
    engine::Button* gems = Badge("GemsButton", row->transform(), "Icons/Interface/gem", &gemsText);
    // Without gifts both the button and its text stay null and are handed to the wallet that way.
    engine::Button* gifts =
        withGifts ? Badge("GiftsButton", row->transform(), "Icons/Interface/gift", &giftsText) : nullptr;
    auto* wallet = row->AddComponent<ResourcesScreen>();
    // The parts are matched by position, and the two text pointers have the same type, so a
    // swapped pair would compile and show gems as coins.
    wallet->parts({coins, coinsText, gems, gemsText, gifts, giftsText});
    return wallet;
}

StateScreen* StatusDisplayTemplates::BuildStateScreen(engine::Transform* parent, StateScreenType type,
                                                      float width)
{
    static constexpr std::array<const char*, 6> names{"GlobalState", "HealthState", "FunState",
                                                      "EnergyState", "FoodState",   "HygieneState"};
    static constexpr std::array<const char*, 6> icons{"Icons/Interface/paw",   "Icons/Interface/heart",
                                                      "Icons/Interface/ball",  "Icons/Interface/bolt",
                                                      "Icons/Interface/apple", "Icons/Interface/drop"};
    // The enum value is the index into both tables, so their six entries must keep the order of
    // StateScreenType: Food is 4 and gets "FoodState" with the apple. A new type needs an entry in
    // each table.
    const auto index = static_cast<std::size_t>(type);
    engine::GameObject* bar = MenuWidgets::CreateRect(names[index], parent);
    // Only the size is set here; the caller places the bar.
    RectOf(bar)->sizeDelta({width, barHeight});

    // The button covers the whole bar: icon and track alike answer a tap.
    engine::Button* action = MenuWidgets::CreateButton("ActionButton", bar->transform(),
                                                       {1.0f, 1.0f, 1.0f, 0.0f}, {width, barHeight});
    MenuWidgets::Stretch(action->gameObject()->GetComponent<engine::RectTransform>());
    engine::Image* back = MenuWidgets::CreateImage("Track", bar->transform(), track);
    back->sprite("Icons/Interface/bar");
    back->raycastTarget(false);
    // The track takes what the icon leaves, less a gap of 10: a bar 420 wide has a track of 420 -
    // 86 - 10 = 324, held at the right edge and half the bar's height.
    Pin(back->rectTransform(), {1.0f, 0.5f}, {width - barHeight - 10.0f, barHeight * 0.5f}, {0.0f, 0.0f});
    // The fill starts empty and in the colour for empty, so length and colour agree until the
    // first update arrives.
    engine::Image* fill =
        MenuWidgets::CreateImage("FillImage", back->transform(), needGradient.Evaluate(0.0f));
    fill->sprite("Icons/Interface/bar");
    // A filled image is cut off at fillAmount instead of being resized, so it can stay stretched
    // over the whole track while StateScreen tweens the amount.
    fill->type(engine::ImageType::Filled);
    fill->fillMethod(engine::FillMethod::Horizontal);
    fill->fillAmount(0.0f);
    fill->raycastTarget(false);
    MenuWidgets::Stretch(fill->rectTransform());
    Pin(Icon("Icon", bar->transform(), icons[index])->rectTransform(), {0.0f, 0.5f}, {barHeight, barHeight},
        {0.0f, 0.0f});

    auto* screen = bar->AddComponent<StateScreen>();
    // The image gets the same gradient its first colour came from, so the first tween starts on
    // the scale it goes on to use.
    screen->parts({type, action, fill, fillTime, needGradient});
    return screen;
}

LevelInfoScreen* StatusDisplayTemplates::BuildLevelInfoScreen(engine::Transform* parent)
{
    engine::GameObject* root = MenuWidgets::CreateRect("LevelInfoScreen", parent);
    // The 520 units hold the star's 120 at the left and the bar's 380 at the right, with 20
    // between them.
    RectOf(root)->sizeDelta({520.0f, 120.0f});
    engine::Image* star = Icon("Star", root->transform(), "Icons/Interface/star", starColor);
    Pin(star->rectTransform(), {0.0f, 0.5f}, {120.0f, 120.0f}, {0.0f, 0.0f});
    engine::Text* levelText =
        MenuWidgets::CreateText("LevelText", star->transform(), 50, MenuWidgets::ink,
                                engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    MenuWidgets::Stretch(levelText->rectTransform(), 18.0f);

    engine::GameObject* sliderObject = MenuWidgets::CreateRect("XpBar", root->transform());
    // Anchor and pivot both at 0.65 of the height put the bar between 52 and 92 units above the
    // bottom: 120 * 0.65 = 78, less 40 * 0.65 = 26. The text below it ends at 44, so they stay 8
    // apart.
    Pin(RectOf(sliderObject), {1.0f, 0.65f}, {380.0f, 40.0f}, {0.0f, 0.0f});
    engine::Image* back = MenuWidgets::CreateImage("Track", sliderObject->transform(), track);
    back->sprite("Icons/Interface/bar");
    MenuWidgets::Stretch(back->rectTransform());
    engine::GameObject* fillArea = MenuWidgets::CreateRect("Fill", sliderObject->transform());
    engine::Image* fill = MenuWidgets::CreateImage("FillImage", fillArea->transform(), xpColor);
    fill->sprite("Icons/Interface/bar");
    MenuWidgets::Stretch(fill->rectTransform());
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // The slider drives the plain "Fill" rectangle, and the coloured image follows because it is
    // stretched inside it.
    slider->fillRect(RectOf(fillArea));
    // The slider only displays progress; the player must not be able to drag it.
    slider->interactable(false);

    engine::Text* xpText = MenuWidgets::CreateText("XpText", root->transform(), 36, MenuWidgets::light,
                                                   engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    Pin(xpText->rectTransform(), {1.0f, 0.0f}, {380.0f, 44.0f}, {0.0f, 0.0f});

    auto* screen = root->AddComponent<LevelInfoScreen>();
    screen->parts({levelText, slider, xpText});
    return screen;
}

GameMenu* StatusDisplayTemplates::BuildGameMenu(engine::Transform* canvas)
{
    engine::GameObject* root = Orvalis::MenuWidgets::CreateMenuObject("GameMenu", canvas);
    engine::Transform* parent = root->transform();

    // The account button: the avatar on a cream disc in an orange ring, at the top left.
    constexpr float avatarSize = 210.0f;
    engine::Button* user =
        MenuWidgets::CreateButton("UserButton", parent, MenuWidgets::accent, {avatarSize, avatarSize});
    user->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/disc");
    Pin(user->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, 1.0f}, {avatarSize, avatarSize},
        {margin, -margin});
    engine::Image* face = MenuWidgets::CreateImage("AvatarBackground", user->transform(), MenuWidgets::panel);
    face->sprite("Icons/Interface/disc");
    face->raycastTarget(false);
    // The inset of 10 on each side is what leaves the button's own disc visible as a ring.
    MenuWidgets::Stretch(face->rectTransform(), 10.0f);
    engine::Image* avatar = Icon("AvatarImage", face->transform(), "");
    MenuWidgets::Stretch(avatar->rectTransform(), 6.0f);

    // The level star sits on the avatar ring's lower right edge; the experience bar runs out of it.
    constexpr float starSize = 120.0f;
    // The star's top left corner: x is 36 + 210 - 40 = 206, y is -36 - 210 + 120 - 10 = -136. The
    // star thus overlaps the avatar's square by 40 units across and hangs 10 below it.
    const engine::Vector2 starCorner{margin + avatarSize - 40.0f, -margin - avatarSize + starSize - 10.0f};
    engine::Image* xpTrack = MenuWidgets::CreateImage("XpTrack", parent, track);
    xpTrack->sprite("Icons/Interface/bar");
    xpTrack->raycastTarget(false);
    // The track starts at the star's middle, x 206 + 60 = 266, and is lowered by (120 - 44) / 2 =
    // 38 so that both share a centre line. Of its 260 units the star covers the first 60.
    Pin(xpTrack->rectTransform(), {0.0f, 1.0f}, {260.0f, 44.0f},
        {starCorner.x + starSize * 0.5f, starCorner.y - (starSize - 44.0f) * 0.5f});
    engine::Image* xp = MenuWidgets::CreateImage("XpImage", xpTrack->transform(), xpColor);
    xp->sprite("Icons/Interface/bar");
    xp->type(engine::ImageType::Filled);
    xp->fillMethod(engine::FillMethod::Horizontal);
    xp->fillAmount(0.0f);
    xp->raycastTarget(false);
    MenuWidgets::Stretch(xp->rectTransform());
    // Created after the track, so the star is drawn over the track's left end.
    engine::Image* star = Icon("LevelStar", parent, "Icons/Interface/star", starColor);
    Pin(star->rectTransform(), {0.0f, 1.0f}, {starSize, starSize}, starCorner);
    // Pivoted at its centre, so the level-up pop grows the number in place.
    engine::Text* level = MenuWidgets::CreateText("LevelText", star->transform(), 52, MenuWidgets::ink,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    MenuWidgets::Stretch(level->rectTransform(), 20.0f);
    // This comes after Stretch, which lays out the rectangle; the small shift down then moves the
    // number within the star.
    level->rectTransform()->anchoredPosition({0.0f, -4.0f});
    // Every game starts at level 1: a first opening at that level shows it without a pop.
    level->text("1");

    // The wallet at the top right, the store button under it.
    ResourcesScreen* wallet = BuildResourcesScreen(parent, {1.0f, 1.0f}, false);
    // The row was pinned with no offset, so the margins are added here. Its two badges reach from
    // x 474 to 1044 on a canvas 1080 wide; a row of three would begin at 174, over the avatar that
    // ends at 246.
    wallet->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition({-margin, -margin - 20.0f});
    engine::Button* store =
        MenuWidgets::CreateButton("StoreButton", parent, MenuWidgets::accent, {150.0f, 150.0f});
    store->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/disc");
    // The wallet ends 156 units below the top and the store button begins at 186, which leaves 30
    // between them. The gift button at 356 follows 20 units below the store's end at 336.
    Pin(store->gameObject()->GetComponent<engine::RectTransform>(), {1.0f, 1.0f}, {150.0f, 150.0f},
        {-margin, -margin - 150.0f});
    Pin(Icon("Bag", store->transform(), "Icons/Interface/bag")->rectTransform(), {0.5f, 0.5f}, {96.0f, 96.0f},
        {0.0f, 0.0f});
    // The gift box under the store button: too little room for a third badge beside the avatar, so
    // the gifts are a round button of their own with the count in a bubble at its corner.
    engine::Button* gifts =
        MenuWidgets::CreateButton("GiftsButton", parent, MenuWidgets::light, {150.0f, 150.0f});
    gifts->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/disc");
    Pin(gifts->gameObject()->GetComponent<engine::RectTransform>(), {1.0f, 1.0f}, {150.0f, 150.0f},
        {-margin, -margin - 320.0f});
    Pin(Icon("Gift", gifts->transform(), "Icons/Interface/gift")->rectTransform(), {0.5f, 0.5f},
        {110.0f, 110.0f}, {0.0f, 4.0f});
    // The button's own label becomes the count, so no second text is needed.
    engine::Text* giftCount = gifts->gameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Image* bubble = MenuWidgets::CreateImage("CountBubble", gifts->transform(), MenuWidgets::accent);
    bubble->sprite("Icons/Interface/disc");
    bubble->raycastTarget(false);
    // Offset by 10 to the right and 6 down, the bubble sticks out over the button's lower right
    // corner.
    Pin(bubble->rectTransform(), {1.0f, 0.0f}, {70.0f, 70.0f}, {10.0f, -6.0f});
    // The label was made with the button, before the bubble, and would be drawn behind it as a
    // sibling. As the bubble's child it lies in front and moves along with it.
    giftCount->transform()->SetParent(bubble->transform(), false);
    MenuWidgets::Stretch(giftCount->rectTransform(), 6.0f);
    giftCount->fontSize(40);
    giftCount->color(MenuWidgets::light);
    giftCount->fontStyle(engine::FontStyle::Bold);
    // The wallet was built without gifts, so its parts are given a second time. They go in as one
    // set, so the coin and gem parts are read back and passed along with the new gift button.
    wallet->parts({wallet->coinsButton(), wallet->coinsText(), wallet->gemsButton(), wallet->gemsText(),
                   gifts, giftCount});

    // The overall bar under the avatar toggles the panel of the five need bars beneath it.
    constexpr float barWidth = 420.0f;
    StateScreen* global = BuildStateScreen(parent, StateScreenType::Global, barWidth);
    // The bar's top lies at -36 - 210 - 30 = -276, which clears the star's lower end at -256 by 20
    // units.
    Pin(global->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, 1.0f}, {barWidth, barHeight},
        {margin, -margin - avatarSize - 30.0f});

    engine::Image* panelFaceImage = MenuWidgets::CreateImage("StatesPanel", parent, panelFace);
    panelFaceImage->sprite("Icons/Interface/panel");
    // Five rows of 86 + 14 = 100 units plus 30 for the edges make 530.
    constexpr float panelHeight = 5.0f * (barHeight + 14.0f) + 30.0f;
    engine::RectTransform* panelRect = panelFaceImage->rectTransform();
    // Pivoted at its top left, so it grows out of and shrinks into the overall bar.
    panelRect->anchorMin({0.0f, 1.0f});
    panelRect->anchorMax({0.0f, 1.0f});
    panelRect->pivot({0.0f, 1.0f});
    panelRect->sizeDelta({barWidth + 40.0f, panelHeight});
    // The panel begins at -372, 10 units below the end of the overall bar at -362. It starts 20
    // units further left than that bar, and its rows are set in by 20, so all bars line up at x
    // 36.
    panelRect->anchoredPosition({margin - 20.0f, -margin - avatarSize - 30.0f - barHeight - 10.0f});
    // The panel starts folded away, so the pet stands in the open; the overall bar shows it.
    auto* statesCanvas = panelFaceImage->gameObject()->AddComponent<engine::CanvasGroup>();
    // Transparency alone would still let the folded panel catch touches, so interaction and ray
    // blocking are switched off as well.
    statesCanvas->alpha(0.0f);
    statesCanvas->interactable(false);
    statesCanvas->blocksRaycasts(false);
    panelRect->localScale({0.0f, 0.0f, 1.0f});
    std::array<StateScreen*, 5> needs{};
    // Type 0 is Global, which already has its bar, so i + 1 runs from Health at 1 to Hygiene at 5.
    // The rows start at -15, -115 and so on to -415; the last ends at -501 inside the 530 high
    // panel.
    for (int i = 0; i < 5; ++i) {
        StateScreen* need =
            BuildStateScreen(panelFaceImage->transform(), static_cast<StateScreenType>(i + 1), barWidth);
        Pin(need->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, 1.0f}, {barWidth, barHeight},
            {20.0f, -15.0f - static_cast<float>(i) * (barHeight + 14.0f)});
        needs[static_cast<std::size_t>(i)] = need;
    }

    // The tour's targets on the status display; GameMenu gives them their steps when it opens.
    for (engine::GameObject* target : {user->gameObject(), global->gameObject()}) {
        target->AddComponent<TutorialObject>()->Setup("", TutorialObject::Type::Interface);
    }
    for (StateScreen* need : needs) {
        need->gameObject()->AddComponent<TutorialObject>()->Setup("", TutorialObject::Type::Interface);
    }

    auto* menu = root->AddComponent<GameMenu>();
    // The five need bars share one type and are matched by position: Health, Fun, Energy, Food,
    // Hygiene, as the loop above filled them. A changed enum order has to be carried through to
    // here.
    menu->parts({wallet, user, avatar, xp, level, store, statesCanvas, global, needs[0], needs[1], needs[2],
                 needs[3], needs[4]});
    return menu;
}

LoadingMenu* StatusDisplayTemplates::BuildLoadingMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("LoadingMenu", canvas);
    // The dimmed backdrop is a ray target, so touches stop here while a request runs.
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
    engine::Image* spinner = Icon("LoadingIcon", root->transform(), "Icons/Interface/spinner");
    // Centred on the canvas and pivoted at its own middle, so a rotation turns the icon in place.
    Pin(spinner->rectTransform(), {0.5f, 0.5f}, {220.0f, 220.0f}, {0.0f, 0.0f});
    spinner->rectTransform()->pivot({0.5f, 0.5f});
    auto* menu = root->AddComponent<LoadingMenu>();
    menu->loadingIcon(spinner->rectTransform());
    return menu;
}

WhiteScreen* StatusDisplayTemplates::BuildWhiteScreen(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("WhiteScreen", canvas);
    engine::Image* white = MenuWidgets::CreateImage("White", root->transform(), MenuWidgets::light);
    MenuWidgets::Stretch(white->rectTransform());
    // Unlike the other builders, this one hands no parts to its component.
    return root->AddComponent<WhiteScreen>();
}

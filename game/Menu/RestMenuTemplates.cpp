// SPDX-License-Identifier: MIT
#include "game/Menu/RestMenuTemplates.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/BedMenu.h"
#include "game/Menu/SeatMenu.h"
#include "game/Menu/StateScreen.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Menu/TvMenu.h"
#include "game/Menu/TvMenuState.h"
#include "game/Pet/CharacterTemplate.h"

#include <string>

using Orvalis::MenuWidgets;

namespace {

// Builds the three rest screens and the bubble over the pet entirely in code. Each builder creates
// a root object, hangs the widgets under it, adds the menu component and then hands that component
// the widgets it has to drive. The local helpers make the pieces that several screens share, so
// the close button and the status bar sit in the same place wherever they appear. Places are given
// as an anchor in fractions of the parent, a size, and an offset from that anchor.
constexpr engine::Color panelFace{0.99f, 0.97f, 0.93f, 0.92f};
constexpr engine::Color navy{0.16f, 0.17f, 0.22f, 1.0f};

// Callers pass the result straight to Place, so the object has to be a UI object with a
// RectTransform.
engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// The round close button at the top right that every care screen has.
engine::Button* CloseButton(engine::Transform* root)
{
    const engine::Vector2 size{130.0f, 130.0f};
    engine::Button* button = MenuWidgets::CreateButton("CloseButton", root, MenuWidgets::accent, size);
    MenuWidgets::Place(RectOf(button->gameObject()), {1.0f, 1.0f}, size, {-100.0f, -110.0f});
    // The cross is a character, the multiplication sign, written into the button's own label.
    if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>()) {
        text->text("\u00d7");
        text->fontSize(96);
    }
    return button;
}

// The width of 560 goes both to the bar's builder and to its placing, so the two change together.
// The offset of -110 from the top edge is the close button's too.
StateScreen* TopBar(engine::Transform* root, StateScreenType type)
{
    StateScreen* bar = StatusDisplayTemplates::BuildStateScreen(root, type, 560.0f);
    MenuWidgets::Place(RectOf(bar->gameObject()), {0.5f, 1.0f}, {560.0f, 86.0f}, {0.0f, -110.0f});
    return bar;
}

// A channel button: a navy set whose first child is its screen, tinted to mark the channel on, with
// the channel's number over it.
engine::Button* ChannelButton(engine::Transform* parent, int channel, float x)
{
    const engine::Vector2 size{170.0f, 150.0f};
    engine::Button* button =
        MenuWidgets::CreateButton("Channel" + std::to_string(channel), parent, navy, size);
    MenuWidgets::Place(RectOf(button->gameObject()), {0.5f, 0.5f}, size, {x, 0.0f});
    button->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/panel");
    engine::Image* screen = MenuWidgets::CreateImage("Screen", button->transform(), MenuWidgets::light);
    screen->sprite("Icons/Interface/panel");
    // The touch has to reach the button's own image behind the screen.
    screen->raycastTarget(false);
    MenuWidgets::Stretch(screen->rectTransform(), 18.0f);
    // CreateButton has already put the label under the button, and later siblings draw over
    // earlier ones. Moved to the first place, the screen lies behind the number instead of
    // covering it.
    screen->transform()->SetAsFirstSibling();
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) {
        // Channels count from 0 in code and from 1 on the remote: channel 0 shows "1".
        label->text(std::to_string(channel + 1));
        label->fontSize(80);
        label->color(navy);
    }
    return button;
}

// Makes a short, quiet noise clip in memory instead of loading a sound file. The result can be
// null, and BuildTvMenu passes it on unchecked.
std::shared_ptr<engine::AudioClip> TelevisionNoise()
{
    engine::Synthesis hiss;
    hiss.name = "tv_noise";
    hiss.waveform = engine::Waveform::Noise;
    hiss.duration = 2.0f;
    hiss.amplitude = 0.06f;
    hiss.attack = 0.05f;
    hiss.release = 0.05f;
    engine::Result<std::shared_ptr<engine::AudioClip>> clip = engine::AudioClip::Synthesize(hiss);
    if (!clip) {
        // No audio device (a silent run): the television plays without its noise.
        return nullptr;
    }
    return std::move(clip).value();
}

} // namespace

BedMenu* RestMenuTemplates::BuildBedMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("BedMenu", canvas);
    BedMenu::Parts parts;
    parts.energyState = TopBar(root->transform(), StateScreenType::Energy);
    parts.closeButton = CloseButton(root->transform());

    const engine::Vector2 size{640.0f, 150.0f};
    parts.exitButton = MenuWidgets::CreateButton("ExitButton", root->transform(), MenuWidgets::accent, size);
    MenuWidgets::Place(RectOf(parts.exitButton->gameObject()), {0.5f, 0.0f}, size, {0.0f, 230.0f});
    parts.exitButton->gameObject()->GetComponent<engine::Image>()->sprite("Icons/Interface/panel");
    if (auto* label = parts.exitButton->gameObject()->GetComponentInChildren<engine::Text>()) {
        // The words come from the "bed_exit" entry of the "Menu" table, so they follow the
        // language instead of being fixed here.
        label->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry("Menu", "bed_exit");
    }

    auto* menu = root->AddComponent<BedMenu>();
    menu->parts(parts);
    return menu;
}

// With no bar and a single widget to hand over, the seat takes its button through a setter instead
// of a Parts struct.
SeatMenu* RestMenuTemplates::BuildSeatMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("SeatMenu", canvas);
    engine::Button* close = CloseButton(root->transform());
    auto* menu = root->AddComponent<SeatMenu>();
    menu->closeButton(close);
    return menu;
}

TvMenu* RestMenuTemplates::BuildTvMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("TvMenu", canvas);
    TvMenu::Parts parts;
    parts.funState = TopBar(root->transform(), StateScreenType::Fun);
    parts.closeButton = CloseButton(root->transform());

    engine::Image* remote = MenuWidgets::CreateImage("Remote", root->transform(), panelFace);
    remote->sprite("Icons/Interface/panel");
    MenuWidgets::Place(remote->rectTransform(), {0.5f, 0.0f}, {900.0f, 240.0f}, {0.0f, 230.0f});
    // The buttons stand 210 apart, starting at -315: four channels land on -315, -105, 105 and
    // 315, even about the panel's middle, with gaps of 40 between buttons 170 wide. Another
    // channelCount needs other numbers here.
    for (int channel = 0; channel < TvMenu::channelCount; ++channel) {
        parts.channelButtons[static_cast<std::size_t>(channel)] =
            ChannelButton(remote->transform(), channel, -315.0f + 210.0f * static_cast<float>(channel));
    }

    auto* menu = root->AddComponent<TvMenu>();
    menu->parts(parts);
    menu->noiseTv(TelevisionNoise());
    return menu;
}

TvMenuState* RestMenuTemplates::BuildTvMenuState(engine::Transform* pet, engine::Transform* camera)
{
    engine::GameObject* canvasObject = engine::GameObject::Create<engine::RectTransform>("TvBubble", pet);
    // The cast relies on the object having been created with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(canvasObject->transform());
    rect->sizeDelta({100.0f, 100.0f});
    // Where the need bubble shows, which stays away while the television is on.
    rect->localPosition({0.0f, 1.3f, 0.0f});
    // The bubble is laid out on a square of 100 units, and this scale shrinks it to the pet's
    // size: its side is 100 times bubbleScale in the pet's local units.
    rect->localScale(engine::Vector3(CharacterTemplate::bubbleScale));
    canvasObject->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);

    engine::GameObject* bubbleObject = MenuWidgets::CreateMenuObject("TvMenuState", rect);
    auto* face = bubbleObject->AddComponent<engine::Image>();
    face->sprite("Icons/Interface/disc");
    face->color(MenuWidgets::panel);
    face->raycastTarget(false);
    engine::Image* icon = MenuWidgets::CreateImage("Icon", bubbleObject->transform(), MenuWidgets::light);
    icon->preserveAspect(true);
    icon->raycastTarget(false);
    MenuWidgets::Place(icon->rectTransform(), {0.5f, 0.5f}, {68.0f, 68.0f});

    auto* bubble = bubbleObject->AddComponent<TvMenuState>();
    bubble->cameraTransform(camera);
    bubble->iconImage(icon);
    bubble->likeIcon = "Icons/Interface/heart";
    bubble->dislikeIcon = "Icons/Interface/frown";
    // The bubble starts switched off; this comes last, once its camera, image and icon names are
    // set.
    bubble->Set(false);
    return bubble;
}

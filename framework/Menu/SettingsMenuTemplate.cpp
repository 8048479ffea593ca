// SPDX-License-Identifier: MIT
#include "framework/Menu/SettingsMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/SettingsMenu.h"

#include <string>

namespace Orvalis {

namespace {

// Builds the settings dialog's object tree in code and hands its controls to the SettingsMenu
// component. BuildSettingsMenu lays out title, rows and buttons from the constants below; each
// setting is a row from CreateRow with a dropdown or slider placed on its right. Rows are measured
// down from the panel's top edge and the buttons up from its bottom edge, so the two groups meet
// in the middle and a change of height or row count must keep them apart. The pointers to the
// controls gather in a Parts value, which the component receives last.
constexpr float panelWidth = 960.0f;
constexpr float panelHeight = 1640.0f;
constexpr float rowWidth = 860.0f;
constexpr float rowHeight = 130.0f;
constexpr float labelWidth = 330.0f;
// Label and control share a row without touching: 330 + 510 = 840 of the row's 860, which leaves a
// gap of 20.
constexpr float controlWidth = 510.0f;
constexpr float firstRowTop = 230.0f; // from the panel's top edge to the first row's centre
constexpr float trackHeight = 18.0f;
constexpr float knobSide = 62.0f;
constexpr int titleSize = 84;
constexpr int textSize = 52;
// Three of these with gaps of 25 fill a row exactly: 3 * 270 + 2 * 25 = 860.
constexpr engine::Vector2 linkButtonSize{270.0f, 130.0f};
constexpr float linkRow = 330.0f; // from the panel's bottom edge to the row's centre
constexpr engine::Vector2 actionButtonSize{400.0f, 150.0f};
constexpr float actionRow = 130.0f;
constexpr engine::Color field{1.0f, 1.0f, 1.0f, 1.0f};

// Ties the text to a key of the settings table instead of giving it fixed words. Each call adds
// another LocalizedText, so a text is labelled once.
void Label(engine::Text* text, const char* key)
{
    text->gameObject()->AddComponent<LocalizedText>()->entry(SettingsMenu::table, key);
}

// Needed for objects from MenuWidgets::CreateRect, which come back as plain GameObjects; images
// and texts offer rectTransform() themselves.
engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// One row of the panel, `index` rows down, with its label on the left; returns the row.
engine::Transform* CreateRow(const std::string& name, engine::Transform* panel, int index,
                             const char* labelKey)
{
    engine::GameObject* row = MenuWidgets::CreateRect(name + "Row", panel);
    // Anchored to the panel's top centre, where down is negative: index 0 has its centre at -230,
    // index 3 at -230 - 3 * 130 = -620. Rows follow each other with no gap, so an index used twice
    // would put two rows on the same spot.
    MenuWidgets::Place(RectOf(row), {0.5f, 1.0f}, {rowWidth, rowHeight},
                       {0.0f, -firstRowTop - rowHeight * static_cast<float>(index)});
    engine::Text* label = MenuWidgets::CreateText(name + "Label", row->transform(), textSize,
                                                  MenuWidgets::ink, engine::Alignment::MiddleLeft);
    // The offset places the centre, so half the label's width, 165, puts its left edge on the
    // row's left edge.
    MenuWidgets::Place(label->rectTransform(), {0.0f, 0.5f}, {labelWidth, rowHeight},
                       {labelWidth / 2.0f, 0.0f});
    Label(label, labelKey);
    return row->transform();
}

// The control's place on the right of its row.
void PlaceControl(engine::RectTransform* control, float height)
{
    // The mirror of the label's placing: anchored to the row's right edge and moved back by half
    // the width, 255, so the right edges meet.
    MenuWidgets::Place(control, {1.0f, 0.5f}, {controlWidth, height}, {-controlWidth / 2.0f, 0.0f});
}

// A track with its fill and a knob. The whole control takes presses and drags; the track and the knob's
// area are inset by half a knob, so the knob stays within the control and a press over the track maps
// to the value under it.
engine::Slider* CreateSlider(const std::string& name, engine::Transform* row)
{
    // The clear image spans the full row height of 130 and carries the Slider, which gives a
    // finger far more room than the 18 high track.
    engine::Image* hit = MenuWidgets::CreateImage(name, row, engine::Color::Clear());
    PlaceControl(hit->rectTransform(), rowHeight);
    auto* slider = hit->gameObject()->AddComponent<engine::Slider>();

    engine::Image* track = MenuWidgets::CreateImage("Background", hit->transform(), MenuWidgets::secondary);
    track->rectTransform()->anchorMin({0.0f, 0.5f});
    track->rectTransform()->anchorMax({1.0f, 0.5f});
    // With the anchors at the control's left and right edges, the width is the control's plus this
    // negative delta: 510 - 62 = 448, or 31 less at each end. Both anchors sit at half height, so
    // the height is simply trackHeight.
    track->rectTransform()->sizeDelta({-knobSide, trackHeight});
    track->rectTransform()->anchoredPosition({0.0f, 0.0f});
    engine::Image* fill = MenuWidgets::CreateImage("Fill", track->transform(), MenuWidgets::accent);
    // The fill is a child of the track and so shares its inset run of 448.
    MenuWidgets::Stretch(fill->rectTransform());

    engine::GameObject* handleArea = MenuWidgets::CreateRect("Handle Area", hit->transform());
    MenuWidgets::Stretch(RectOf(handleArea));
    // Same horizontal inset as the track, but the full height. The two must change together, or
    // the knob's centre would no longer line up with the end of the fill.
    RectOf(handleArea)->sizeDelta({-knobSide, 0.0f});
    engine::Image* knob = MenuWidgets::CreateImage("Handle", handleArea->transform(), MenuWidgets::accent);
    // Starts at the left end of the area. There its centre is 31 from the control's edge, so its
    // own left edge just touches that edge.
    MenuWidgets::Place(knob->rectTransform(), {0.0f, 0.5f}, {knobSide, knobSide});

    slider->fillRect(engine::Handle<engine::RectTransform>(fill->rectTransform()));
    slider->handleRect(engine::Handle<engine::RectTransform>(knob->rectTransform()));
    return slider;
}

engine::Dropdown* CreateDropdown(const std::string& name, engine::Transform* row)
{
    engine::Image* face = MenuWidgets::CreateImage(name, row, field);
    // 20 lower than the row, which leaves 10 free above and below the face so that it does not
    // touch the neighbouring rows.
    PlaceControl(face->rectTransform(), rowHeight - 20.0f);
    auto* dropdown = face->gameObject()->AddComponent<engine::Dropdown>();
    engine::Text* caption = MenuWidgets::CreateText("Label", face->transform(), textSize, MenuWidgets::ink,
                                                    engine::Alignment::MiddleLeft);
    MenuWidgets::Stretch(caption->rectTransform(), 24.0f);
    engine::Text* arrow = MenuWidgets::CreateText("Arrow", face->transform(), textSize,
                                                  MenuWidgets::secondary, engine::Alignment::MiddleCenter);
    // The centre lies 48 in from the right edge, so the arrow's box covers the stretch from 8 to
    // 88.
    MenuWidgets::Place(arrow->rectTransform(), {1.0f, 0.5f}, {80.0f, 80.0f}, {-48.0f, 0.0f});
    // A glyph rather than an image, so the font in use has to contain it. It carries no
    // LocalizedText, as it is the same in every language.
    arrow->text("\u25BE");
    dropdown->captionText(engine::Handle<engine::Text>(caption));
    return dropdown;
}

engine::Button* CreateButton(const std::string& name, engine::Transform* panel, engine::Color color,
                             engine::Vector2 size, engine::Vector2 offsetFromBottom, const char* labelKey)
{
    engine::Button* button = MenuWidgets::CreateButton(name, panel, color, size);
    // Anchored to the panel's bottom centre, so a positive y in the offset moves the button up and
    // x counts from the middle.
    MenuWidgets::Place(button->rectTransform(), {0.5f, 0.0f}, size, offsetFromBottom);
    // Relies on MenuWidgets::CreateButton having put a Text under the button; its size is then
    // replaced to match the row labels.
    auto* label = button->gameObject()->GetComponentInChildren<engine::Text>();
    label->fontSize(textSize);
    Label(label, labelKey);
    return button;
}

} // namespace

SettingsMenu* BuildSettingsMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("SettingsMenu", canvas);
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());
    // The object's name is the first half of SettingsMenu::gameRowPath, so renaming it means
    // changing that path as well.
    engine::Image* panelImage = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::panel);
    MenuWidgets::Place(panelImage->rectTransform(), {0.5f, 0.5f}, {panelWidth, panelHeight});
    engine::Transform* panel = panelImage->transform();

    SettingsMenu::Parts parts;
    engine::Text* title = MenuWidgets::CreateText("Title", panel, titleSize, MenuWidgets::ink,
                                                  engine::Alignment::MiddleCenter, engine::FontStyle::Bold);
    MenuWidgets::Place(title->rectTransform(), {0.5f, 1.0f}, {rowWidth, 150.0f}, {0.0f, -110.0f});
    Label(title, "title");

    // The index alone sets a row's place. Inserting a setting means renumbering the rows after it,
    // and moving the game row below, which counts as index 7.
    parts.localeDropdown = CreateDropdown("LocaleDropdown", CreateRow("Locale", panel, 0, "language"));
    parts.qualitySlider = CreateSlider("QualitySlider", CreateRow("Quality", panel, 1, "quality"));
    parts.interfaceScaleSlider =
        CreateSlider("InterfaceScaleSlider", CreateRow("InterfaceScale", panel, 2, "interface_scale"));
    parts.masterVolumeSlider =
        CreateSlider("MasterVolumeSlider", CreateRow("MasterVolume", panel, 3, "volume_master"));
    parts.musicVolumeSlider =
        CreateSlider("MusicVolumeSlider", CreateRow("MusicVolume", panel, 4, "volume_music"));
    parts.ambientVolumeSlider =
        CreateSlider("AmbientVolumeSlider", CreateRow("AmbientVolume", panel, 5, "volume_ambient"));
    parts.sfxVolumeSlider = CreateSlider("SfxVolumeSlider", CreateRow("SfxVolume", panel, 6, "volume_sfx"));
    // An empty row below the settings for the game's own controls; the dialog never touches it.
    engine::GameObject* gameRow = MenuWidgets::CreateRect(std::string(SettingsMenu::gameRowName), panel);
    // Centre at -230 - 7 * 130 = -1140, so the row ends 1205 below the top. The link buttons begin
    // at 1640 - 330 - 65 = 1245, which leaves 40 between them and no space for another row at this
    // panel height.
    MenuWidgets::Place(RectOf(gameRow), {0.5f, 1.0f}, {rowWidth, rowHeight},
                       {0.0f, -firstRowTop - rowHeight * 7.0f});

    // Distance between button centres: 270 + 25 = 295, used to the left and right of the middle
    // button.
    const float linkStep = linkButtonSize.x + 25.0f;
    parts.supportUrlButton = CreateButton("SupportUrlButton", panel, MenuWidgets::secondary, linkButtonSize,
                                          {-linkStep, linkRow}, "button_support");
    parts.gameUrlButton = CreateButton("GameUrlButton", panel, MenuWidgets::secondary, linkButtonSize,
                                       {0.0f, linkRow}, "button_game");
    parts.storeUrlButton = CreateButton("StoreUrlButton", panel, MenuWidgets::secondary, linkButtonSize,
                                        {linkStep, linkRow}, "button_store");
    // Two buttons have no middle one, so each centre lies half a width plus 25 from the panel's
    // centre line: 225, with a gap of 50 between them.
    const float actionStep = actionButtonSize.x / 2.0f + 25.0f;
    parts.exitButton = CreateButton("ExitButton", panel, MenuWidgets::secondary, actionButtonSize,
                                    {-actionStep, actionRow}, "button_exit");
    parts.closeButton = CreateButton("CloseButton", panel, MenuWidgets::accent, actionButtonSize,
                                     {actionStep, actionRow}, "button_close");

    // Added once the whole tree stands. The parts must be set before the first Open, which fills
    // and wires these controls.
    auto* menu = root->AddComponent<SettingsMenu>();
    menu->parts(parts);
    return menu;
}

} // namespace Orvalis

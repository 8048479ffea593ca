// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Menu/Menu.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
} // namespace engine

namespace Orvalis {

// The settings dialog: language, graphics quality, interface scale, four volumes, three web links, exit
// and close. It keeps no settings of its own: every opening fills the controls from SettingsManager,
// every change applies at once through its setters, and every way of closing saves. Its texts are
// LocalizedText labels of the "Settings" table. Built by BuildSettingsMenu.
class SettingsMenu : public Menu<SettingsMenu> {
public:
    static constexpr const char* table = "Settings";
    // The panel's empty row for the game's own controls, found under the menu by this path.
    static constexpr const char* gameRowName = "GameRow";
    static constexpr const char* gameRowPath = "Panel/GameRow";

    // Fills and rewires every control, then opens. Filling applies and saves nothing.
    void Open(Callback callback = {}) override;
    // Saves the settings, then closes.
    void Close(Callback callback = {}) override;

    struct Parts {
        engine::Dropdown* localeDropdown = nullptr;
        engine::Slider* qualitySlider = nullptr;
        engine::Slider* interfaceScaleSlider = nullptr;
        engine::Slider* masterVolumeSlider = nullptr;
        engine::Slider* musicVolumeSlider = nullptr;
        engine::Slider* ambientVolumeSlider = nullptr;
        engine::Slider* sfxVolumeSlider = nullptr;
        engine::Button* supportUrlButton = nullptr;
        engine::Button* gameUrlButton = nullptr;
        engine::Button* storeUrlButton = nullptr;
        engine::Button* exitButton = nullptr;
        engine::Button* closeButton = nullptr;
    };
    // Set by the build function.
    void parts(const Parts& value);

    engine::Dropdown* localeDropdown() const;
    engine::Slider* qualitySlider() const;
    engine::Slider* interfaceScaleSlider() const;
    engine::Slider* masterVolumeSlider() const;
    engine::Slider* musicVolumeSlider() const;
    engine::Slider* ambientVolumeSlider() const;
    engine::Slider* sfxVolumeSlider() const;
    engine::Button* supportUrlButton() const;
    engine::Button* gameUrlButton() const;
    engine::Button* storeUrlButton() const;
    engine::Button* exitButton() const;
    engine::Button* closeButton() const;

private:
    void SetupLocale();
    void SetupQuality();
    void SetupInterfaceScale();
    void SetupMasterVolume();
    void SetupMusicVolume();
    void SetupAmbientVolume();
    void SetupSfxVolume();
    void SetupButtons();

    engine::Handle<engine::Dropdown> locale;
    engine::Handle<engine::Slider> quality;
    engine::Handle<engine::Slider> interfaceScale;
    engine::Handle<engine::Slider> masterVolume;
    engine::Handle<engine::Slider> musicVolume;
    engine::Handle<engine::Slider> ambientVolume;
    engine::Handle<engine::Slider> sfxVolume;
    engine::Handle<engine::Button> supportUrl;
    engine::Handle<engine::Button> gameUrl;
    engine::Handle<engine::Button> storeUrl;
    engine::Handle<engine::Button> exitControl;
    engine::Handle<engine::Button> closeControl;
};

} // namespace Orvalis

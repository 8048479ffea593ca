// SPDX-License-Identifier: MIT
#include "framework/Menu/SettingsMenu.h"

#include "base/Log.h"
#include "engine/Core/Numeric.h"
#include "engine/Platform/Platform.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Slider.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Settings/SettingsManager.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MessageMenu.h"

#include <functional>

namespace Orvalis {

namespace {

// Fills the settings dialog from SettingsManager on every opening and passes each change straight
// back to it through the control's listener. Open sets up the controls before the fade starts, so
// they show current values from the first visible frame; Close calls Save before it fades out. A
// setting changed elsewhere is picked up at the next opening. The settings must be loaded before
// Open, because the set-up of the sliders and the locale list reads them without a check.
constexpr float maxVolume = 100.0f;

SettingsManager& Settings()
{
    return *SettingsManager::instance();
}

// The listeners the last opening added go before the range is set, since a range that re-clamps the
// value tells the listeners; the value itself is set without telling anyone. So filling a control never
// applies a setting, and a control has exactly one listener of ours however often the dialog opened.
void Bind(engine::Slider* slider, float min, float max, bool wholeNumbers, float value,
          std::function<void(float)> onChange)
{
    if (slider == nullptr) {
        return;
    }
    slider->onValueChanged().RemoveAllCodeListeners();
    slider->wholeNumbers(wholeNumbers);
    // The range is set before the value, which could otherwise be held to the range the slider had
    // before: a volume of 80 would not fit a slider still running from 0 to 1.
    slider->minValue(min);
    slider->maxValue(max);
    slider->SetValueWithoutNotify(value);
    slider->onValueChanged().AddListener(std::move(onChange));
}

// The four volumes share one range of whole numbers from 0 to 100. The setter is a member pointer,
// called on the manager when the slider changes; the slider's float is rounded, so 37.0 arrives as
// the int 37.
void BindVolume(engine::Slider* slider, int volume, void (SettingsManager::*setter)(int))
{
    Bind(slider, 0.0f, maxVolume, true, static_cast<float>(volume),
         [setter](float value) { (Settings().*setter)(engine::RoundToInt(value)); });
}

void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button == nullptr) {
        return;
    }
    button->onClick().RemoveAllCodeListeners();
    button->onClick().AddListener(std::move(action));
}

// An empty address (no store page for this platform) opens nothing.
void OpenLink(const std::string& url)
{
    if (url.empty()) {
        return;
    }
    // A failed opening is only logged; the dialog carries on as before.
    if (engine::Status opened = engine::Platform::OpenUrl(url); !opened) {
        engine::Log::Warning("SettingsMenu: the link could not be opened: {}", opened.error());
    }
}

} // namespace

// A part may be left null: Bind, Rebind and SetupLocale skip it, and the other controls are still
// set up.
void SettingsMenu::parts(const Parts& value)
{
    locale = value.localeDropdown;
    quality = value.qualitySlider;
    interfaceScale = value.interfaceScaleSlider;
    masterVolume = value.masterVolumeSlider;
    musicVolume = value.musicVolumeSlider;
    ambientVolume = value.ambientVolumeSlider;
    sfxVolume = value.sfxVolumeSlider;
    supportUrl = value.supportUrlButton;
    gameUrl = value.gameUrlButton;
    storeUrl = value.storeUrlButton;
    exitControl = value.exitButton;
    closeControl = value.closeButton;
}

engine::Dropdown* SettingsMenu::localeDropdown() const
{
    return locale.get();
}

engine::Slider* SettingsMenu::qualitySlider() const
{
    return quality.get();
}

engine::Slider* SettingsMenu::interfaceScaleSlider() const
{
    return interfaceScale.get();
}

engine::Slider* SettingsMenu::masterVolumeSlider() const
{
    return masterVolume.get();
}

engine::Slider* SettingsMenu::musicVolumeSlider() const
{
    return musicVolume.get();
}

engine::Slider* SettingsMenu::ambientVolumeSlider() const
{
    return ambientVolume.get();
}

engine::Slider* SettingsMenu::sfxVolumeSlider() const
{
    return sfxVolume.get();
}

engine::Button* SettingsMenu::supportUrlButton() const
{
    return supportUrl.get();
}

engine::Button* SettingsMenu::gameUrlButton() const
{
    return gameUrl.get();
}

engine::Button* SettingsMenu::storeUrlButton() const
{
    return storeUrl.get();
}

engine::Button* SettingsMenu::exitButton() const
{
    return exitControl.get();
}

engine::Button* SettingsMenu::closeButton() const
{
    return closeControl.get();
}

void SettingsMenu::Open(Callback callback)
{
    // A refused opening leaves the controls as they were and does not call the callback, so a
    // caller must not count on it.
    if (Settings().settings() == nullptr) {
        engine::Log::Error("SettingsMenu: the settings are not loaded yet; the dialog stays closed");
        return;
    }
    SetupLocale();
    SetupQuality();
    SetupInterfaceScale();
    SetupMasterVolume();
    SetupMusicVolume();
    SetupAmbientVolume();
    SetupSfxVolume();
    SetupButtons();
    // The labels are refreshed before the dialog fades in, so no text from an earlier language
    // shows.
    LocalizedText::RefreshUnder(gameObject());
    Menu::Open(std::move(callback));
}

void SettingsMenu::Close(Callback callback)
{
    // Save runs on each call, before the base class decides whether there is anything to close,
    // and does not wait for the fade.
    Settings().Save();
    Menu::Close(std::move(callback));
}

void SettingsMenu::SetupLocale()
{
    engine::Dropdown* dropdown = locale.get();
    if (dropdown == nullptr) {
        return;
    }
    dropdown->onValueChanged().RemoveAllCodeListeners();
    dropdown->ClearOptions();
    // The options are in place before the value because the value is an index into them. The same
    // index goes to SetLocale, so the list must keep the order of locales().
    dropdown->AddOptions(LocalizationManager::instance()->locales());
    dropdown->SetValueWithoutNotify(Settings().settings()->locale);
    const engine::Handle<SettingsMenu> self(this);
    dropdown->onValueChanged().AddListener([self](int value) {
        Settings().SetLocale(value);
        // The dialog's own texts change in the same frame, not only with the labels' next update.
        if (SettingsMenu* menu = self.get()) {
            LocalizedText::RefreshUnder(menu->gameObject());
        }
    });
}

void SettingsMenu::SetupQuality()
{
    // The value is the index of a quality level, so with three levels the slider runs from 0 to 2.
    Bind(quality.get(), 0.0f, static_cast<float>(engine::QualitySettings::count() - 1), true,
         static_cast<float>(Settings().settings()->quality),
         [](float value) { Settings().SetQuality(engine::RoundToInt(value)); });
}

void SettingsMenu::SetupInterfaceScale()
{
    // The slider runs opposite to the scale, so its right end gives the largest interface. The range
    // read now is the one the handler uses until the next opening.
    const ApplicationData& application = ApplicationManager::instance()->data();
    const float min = application.minInterfaceScale;
    const float max = application.maxInterfaceScale;
    // The same reflection turns scale into slider value and back. With limits 0.8 and 1.2, a
    // stored 0.9 shows as 2.0 - 0.9 = 1.1, and dragging to the right end, 1.2, sets 0.8.
    Bind(interfaceScale.get(), min, max, false, min + max - Settings().settings()->interfaceScale,
         [min, max](float value) { Settings().SetInterfaceScale(min + max - value); });
}

void SettingsMenu::SetupMasterVolume()
{
    BindVolume(masterVolume.get(), Settings().settings()->masterVolume, &SettingsManager::SetMasterVolume);
}

void SettingsMenu::SetupMusicVolume()
{
    BindVolume(musicVolume.get(), Settings().settings()->musicVolume, &SettingsManager::SetMusicVolume);
}

void SettingsMenu::SetupAmbientVolume()
{
    BindVolume(ambientVolume.get(), Settings().settings()->ambientVolume, &SettingsManager::SetAmbientVolume);
}

void SettingsMenu::SetupSfxVolume()
{
    BindVolume(sfxVolume.get(), Settings().settings()->sfxVolume, &SettingsManager::SetSfxVolume);
}

void SettingsMenu::SetupButtons()
{
    // The address is read at the press, not when the dialog is set up.
    Rebind(supportUrl.get(), [] { OpenLink(ApplicationManager::instance()->data().supportUrl); });
    Rebind(gameUrl.get(), [] { OpenLink(ApplicationManager::instance()->data().gameUrl); });
    Rebind(storeUrl.get(), [] { OpenLink(ApplicationManager::instance()->data().storeUrl); });
    Rebind(exitControl.get(), [] {
        MessageMenu* message = MessageMenu::instance();
        if (message == nullptr) {
            engine::Log::Error("SettingsMenu: there is no message dialog to confirm quitting");
            return;
        }
        // The explicit std::function<void(bool)> names the yes/no overload. The answer arrives
        // once the message has faded out, so Save and Exit run then; a no leaves the settings
        // dialog as it was.
        message->Open("dialogue_exit", std::function<void(bool)>([](bool yes) {
                          if (yes) {
                              // Quitting from here keeps what was changed in the dialog.
                              Settings().Save();
                              ApplicationManager::instance()->Exit();
                          }
                      }));
    });
    const engine::Handle<SettingsMenu> self(this);
    // The listener lives on the button, not on the menu, so it holds a handle and does nothing
    // once the menu is gone.
    Rebind(closeControl.get(), [self] {
        if (SettingsMenu* menu = self.get()) {
            menu->Close();
        }
    });
}

} // namespace Orvalis

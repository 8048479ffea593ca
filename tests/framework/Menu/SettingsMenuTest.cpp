// SPDX-License-Identifier: MIT
#include "framework/Menu/SettingsMenu.h"

#include "base/LogCapture.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Input/Input.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Menu/SettingsMenuTemplate.h"
#include "tests/support/LinkRecorder.h"
#include "tests/support/MenuScene.h"
#include "tests/support/SettingsServices.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Orvalis {
namespace {

// Drives the settings dialog on a stepped clock and checks where a change ends up: in the settings
// data, in the live service it controls, and in the stored text. Setup makes a fresh scene with
// the services, an ApplicationManager carrying links and scale limits, the confirmation dialog and
// the menu. Tests then set control values or invoke clicks, and one injects touches. Live services
// follow a change at once, while the store is written on closing or on quitting. Quality level,
// input and event system outlive a scene, so setup and teardown both reset them.
class SettingsMenuTest : public testing::MenuScene {
protected:
    // The steps build on each other: base scene, event system, services, the ApplicationManager
    // with its data, then the menus. The settings are initialised last, once the menu and the
    // canvas scaler exist.
    void SetUp() override
    {
        MenuScene::SetUp();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        engine::Screen::SetSize(540, 960);
        engine::QualitySettings::Set(engine::QualitySettings::count() - 1);
        services.emplace(::testing::UnitTest::GetInstance()->current_test_info()->name());

        ApplicationAsset asset;
        asset.gameUrl = "https://pibo.example.org/";
        asset.supportUrl = "https://pibo.example.org/support";
        asset.minInterfaceScale = 1.0f;
        asset.maxInterfaceScale = 1.5f; // no store page for this platform
        engine::GameObject::Create("ApplicationManager")
            ->AddComponent<ApplicationManager>()
            ->applicationData(asset);

        message = BuildMessage();
        menu = BuildSettingsMenu(MenuCanvas());
        scaler = MenuCanvas()->gameObject()->GetComponent<engine::CanvasScaler>();
        services->InitializeSettings();
    }

    // The services end before the scene does. The quality level goes back to the highest, since a
    // level chosen in one test would otherwise carry over to the next.
    void TearDown() override
    {
        services.reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::QualitySettings::Set(engine::QualitySettings::count() - 1);
        MenuScene::TearDown();
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the later checks of
    // that test still run.
    void OpenMenu()
    {
        menu->Open();
        Step(5);
        ASSERT_TRUE(menu->isOpen());
    }

    void CloseMenu()
    {
        menu->Close();
        Step(5);
        ASSERT_FALSE(menu->isOpen());
    }

    std::vector<engine::Slider*> Sliders() const
    {
        return {menu->qualitySlider(),     menu->interfaceScaleSlider(), menu->masterVolumeSlider(),
                menu->musicVolumeSlider(), menu->ambientVolumeSlider(),  menu->sfxVolumeSlider()};
    }

    std::vector<engine::Button*> Buttons() const
    {
        return {menu->supportUrlButton(), menu->gameUrlButton(), menu->storeUrlButton(), menu->exitButton(),
                menu->closeButton()};
    }

    // Reads the service's live data, so a test sees a change before it is saved. It cannot be used
    // after quitting, when the settings service is gone.
    const SettingsData& Settings() const { return *services->settings->settings(); }
    static std::string Translate(const char* table, const char* key)
    {
        return LocalizationManager::instance()->Translate(table, key);
    }

    std::optional<testing::SettingsServices> services;
    MessageMenu* message = nullptr;
    SettingsMenu* menu = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

// The values planted before opening differ from what the settings hold. If opening pushed its
// values through the setters, the mixer would move from -7 to 0 dB for a volume of 100, quality
// from 0 to 2 and the locale from 1 to 0.
TEST_F(SettingsMenuTest, OpeningFillsTheControlsAndAppliesOrSavesNothing)
{
    // What each setter would write, set to values the settings do not hold.
    const char* storedSentinel = R"({"sentinel":true})";
    ASSERT_TRUE(services->store->SetString(SettingsManager::dataKey, storedSentinel));
    for (const char* parameter : {"Master", "Music", "Ambient", "Sfx"}) {
        services->audio->audioMixer()->SetFloat(parameter, -7.0f);
    }
    scaler->referenceResolution({123.0f, 456.0f});
    engine::QualitySettings::Set(0);
    services->localization->locale(1);

    OpenMenu();
    EXPECT_EQ(services->Stored(), storedSentinel);
    for (const char* parameter : {"Master", "Music", "Ambient", "Sfx"}) {
        EXPECT_EQ(services->Decibels(parameter), -7.0f) << parameter;
    }
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(123.0f, 456.0f));
    EXPECT_EQ(engine::QualitySettings::current(), 0);
    EXPECT_EQ(services->localization->locale(), 1);

    engine::Dropdown* locale = menu->localeDropdown();
    EXPECT_EQ(locale->options(), services->localization->locales());
    // The service is on locale 1, yet the dropdown shows 0: the controls are filled from the
    // settings data, not from the live services. The quality slider shows 2 over a current level
    // of 0 for the same reason.
    EXPECT_EQ(locale->value(), 0);
    struct Shown {
        engine::Slider* slider;
        float min;
        float max;
        bool whole;
        float value;
    };
    // The scale row follows from the limits 1.0 and 1.5: the slider shows 1.0 + 1.5 - scale, so a
    // scale of 1 gives 1.5.
    const Shown shown[] = {
        {menu->qualitySlider(), 0.0f, 2.0f, true, 2.0f},
        {menu->interfaceScaleSlider(), 1.0f, 1.5f, false, 1.5f}, // a scale of 1 stands at the right end
        {menu->masterVolumeSlider(), 0.0f, 100.0f, true, 100.0f},
        {menu->musicVolumeSlider(), 0.0f, 100.0f, true, 100.0f},
        {menu->ambientVolumeSlider(), 0.0f, 100.0f, true, 100.0f},
        {menu->sfxVolumeSlider(), 0.0f, 100.0f, true, 100.0f},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.slider->gameObject()->name());
        EXPECT_EQ(s.slider->minValue(), s.min);
        EXPECT_EQ(s.slider->maxValue(), s.max);
        EXPECT_EQ(s.slider->wholeNumbers(), s.whole);
        EXPECT_FLOAT_EQ(s.slider->value(), s.value);
    }
    EXPECT_EQ(services->Stored(), storedSentinel);

    CloseMenu();
    EXPECT_EQ(services->Stored(), Settings().ToText()) << "closing saves even when nothing changed";
}

// If closing left its listeners attached, the second opening would bring the counts to two, and
// one change would run its setter twice.
TEST_F(SettingsMenuTest, AfterReopeningOneChangeReachesOneSetter)
{
    OpenMenu();
    CloseMenu();
    OpenMenu();
    const std::string saved = services->Stored();

    EXPECT_EQ(menu->localeDropdown()->onValueChanged().codeListenerCount(), 1);
    for (engine::Slider* slider : Sliders()) {
        EXPECT_EQ(slider->onValueChanged().codeListenerCount(), 1) << slider->gameObject()->name();
    }
    for (engine::Button* button : Buttons()) {
        EXPECT_EQ(button->onClick().codeListenerCount(), 1) << button->gameObject()->name();
    }

    // The slider takes whole numbers, so 37.4 becomes 37 before the listener gets it. The mixer
    // then receives 20 x log10(37 / 100), about -8.64 dB.
    menu->musicVolumeSlider()->value(37.4f);
    EXPECT_EQ(Settings().musicVolume, 37);
    EXPECT_EQ(services->audio->music()->volume(), 37);
    EXPECT_NEAR(services->Decibels("Music"), 20.0f * std::log10(0.37f), 1e-4f);
    menu->qualitySlider()->value(1.0f);
    EXPECT_EQ(engine::QualitySettings::current(), 1);
    EXPECT_EQ(services->Stored(), saved) << "changes are saved when the dialog closes";
    menu->closeButton()->onClick().Invoke();
    Step(5);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(services->Stored(), Settings().ToText());
}

// Slider and scale add up to 2.5, the sum of the limits, so a slider at 1.2 means a scale of 1.3.
// Reopening turns it back, 2.5 - 1.3 = 1.2, and both directions have to use the same formula.
TEST_F(SettingsMenuTest, ScaleSliderRunsOppositeToTheScale)
{
    OpenMenu();
    menu->interfaceScaleSlider()->value(1.2f);
    EXPECT_NEAR(Settings().interfaceScale, 1.3f, 1e-6f);
    EXPECT_NEAR(scaler->referenceResolution().y, 2496.0f, 1e-2f) << "1920 times 1.3";
    // The scale stretches the height and leaves the width alone. A taller reference makes the
    // interface smaller: the factor is 0.5 at a scale of 1 and about 0.4385 here.
    EXPECT_EQ(scaler->referenceResolution().x, 1080.0f);
    // The menus follow width and height equally: on a 540 x 960 window, sqrt(540/1080 x 960/2496).
    EXPECT_NEAR(scaler->ScaleFactorFor({540.0f, 960.0f}), 0.4385f, 1e-3f);

    CloseMenu();
    OpenMenu();
    EXPECT_NEAR(menu->interfaceScaleSlider()->value(), 1.2f, 1e-6f);
}

// No step is taken between the choice and the checks, so the service, the settings and the visible
// labels must have changed by the time the dropdown's setter returns.
TEST_F(SettingsMenuTest, ChoosingTheSecondLanguageSwitchesAtOnceAndRelabelsTheDialog)
{
    OpenMenu();
    const std::string englishTitle = Translate("Settings", "title");
    menu->localeDropdown()->value(1);
    EXPECT_EQ(services->localization->locale(), 1);
    EXPECT_EQ(Settings().locale, 1);
    const std::string spanishTitle = Translate("Settings", "title");
    // Guards the check below: if both titles were the same text, a label that had not changed
    // would pass.
    EXPECT_NE(spanishTitle, englishTitle);
    const engine::Text* title =
        menu->gameObject()->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), spanishTitle);
    EXPECT_EQ(menu->exitButton()->gameObject()->GetComponentInChildren<engine::Text>()->text(),
              Translate("Settings", "button_exit"));
}

// Declining comes first, to show that it leaves the menu usable; the second attempt changes a
// volume and accepts. The test does not close the menu itself, so the saved volume has to come
// from the exit path.
TEST_F(SettingsMenuTest, ExitAsksFirstAndSavesBeforeQuitting)
{
    OpenMenu();
    menu->exitButton()->onClick().Invoke();
    Step(5);
    ASSERT_TRUE(message->isOpen());
    EXPECT_EQ(message->messageText()->text(), Translate("Message", "dialogue_exit"));
    message->multipleCancelButton()->onClick().Invoke();
    Step(5);
    EXPECT_FALSE(message->isOpen());
    EXPECT_TRUE(menu->isOpen()) << "no leaves the settings open";
    EXPECT_FALSE(engine::Application::isQuitting());

    menu->masterVolumeSlider()->value(20.0f);
    menu->exitButton()->onClick().Invoke();
    Step(5);
    message->multipleAcceptButton()->onClick().Invoke();
    Step(5);
    EXPECT_TRUE(engine::Application::isQuitting());
    // Quitting tore the services down with the scene: what counts is what reached the store.
    EXPECT_FALSE(services->settings) << "the settings service is gone with the scene";
    // Settings() reads a service that is gone by now, so the stored text is parsed instead, and
    // value() is reached only when parsing succeeded.
    auto saved = SettingsData::Parse(services->Stored(), SettingsData{});
    ASSERT_TRUE(saved) << services->Stored();
    EXPECT_EQ(saved.value().masterVolume, 20) << "the change made in the dialog is kept";
}

TEST_F(SettingsMenuTest, LinkButtonsOpenTheirPagesAndNoStorePageOpensNothing)
{
    engine::test::LinkRecorder links;
    OpenMenu();
    // Starts once the menu is open, so lines logged while opening are not counted.
    engine::LogCapture log;
    menu->supportUrlButton()->onClick().Invoke();
    menu->gameUrlButton()->onClick().Invoke();
    menu->storeUrlButton()->onClick().Invoke();
    EXPECT_EQ(links.opened,
              (std::vector<std::string>{"https://pibo.example.org/support", "https://pibo.example.org/"}));
    EXPECT_TRUE(log.lines().empty());

    // With a page in this platform's store, the store button opens it.
    CloseMenu();
    engine::Object::Destroy(ApplicationManager::instance()->gameObject());
    Step();
    // Two platforms are listed, so the expected download page shows that the entry is picked by
    // platform and not by position.
    ApplicationAsset asset;
    asset.storeUrls = {{"Android", "https://store.example.org/android/pibo"},
                       {"Linux", "https://pibo.example.org/download"}};
    engine::GameObject::Create("ApplicationManager")
        ->AddComponent<ApplicationManager>()
        ->applicationData(asset);
    OpenMenu();
    links.opened.clear();
    menu->storeUrlButton()->onClick().Invoke();
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://pibo.example.org/download"});
}

// Goes the whole way from touch to sound: slider, settings, mixer, then the volume of a channel
// that is already playing.
TEST_F(SettingsMenuTest, DraggingTheMasterSliderChangesTheMixer)
{
    auto music = engine::AudioClip::Load("Audio/House/music.ogg");
    ASSERT_TRUE(music) << music.error();
    services->audio->PlayMusic(music.value(), 0.0f);
    const int channel = services->audio->musicSource().channel();
    ASSERT_GE(channel, 0);
    const int fullVolume = engine::AudioDevice::ChannelVolume(channel);

    OpenMenu();
    // Brings the layout up to date before the track's rectangle is read, as the touch points are
    // computed from it.
    engine::Canvas::ForceUpdateCanvases();
    // The knob moves along its parent: that is the slider's track on the screen.
    const engine::Rect track = menu->masterVolumeSlider()->handleRect()->parentRect()->worldRect();
    // Presses at 60% of the track and lifts at 25%, at one height. On a range of 0 to 100 the drag
    // ends at 25; a slider that followed the press alone would stay at 60.
    const engine::Vector2 press{track.x + track.width * 0.6f, track.y + track.height * 0.5f};
    const engine::Vector2 lift{track.x + track.width * 0.25f, press.y};
    // Each touch phase gets its own step, so press, move and release are handled in separate
    // frames.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, press);
    Step();
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, lift);
    Step();
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, lift);
    Step();

    EXPECT_EQ(Settings().masterVolume, 25);
    EXPECT_NEAR(services->Decibels("Master"), 20.0f * std::log10(0.25f), 1e-3f);
    // A quarter of the volume read before the drag. Both sides are whole numbers, and the
    // tolerance of 1 covers the rounding.
    EXPECT_NEAR(engine::AudioDevice::ChannelVolume(channel), fullVolume / 4, 1)
        << "the playing music follows";
}

} // namespace
} // namespace Orvalis

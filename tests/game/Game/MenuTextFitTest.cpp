// SPDX-License-Identifier: MIT
// Opens every menu of the house scene in every shipped language, at the phone's 540 x 960 and at both
// ends of the interface-scale range, and checks each text that shows: measured with the real fonts,
// its content must fit its rectangle, and that rectangle must stay inside its parent's, up to the
// screen. A menu added to HouseMenus fails here until the table below says how to show it. Where a GL
// context opens (SDL_VIDEODRIVER=offscreen gives one), each screen's first state is also written as
// menus/<menu>-<language>-<scale>.png under the suite's data directory, for a person to look at.

#include "engine/Ads/AdvertScreenTemplate.h"
#include "engine/App/Window.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/StringTables.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Render/FontTextMeasure.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Management/Achievement/AchievementAsset.h"
#include "framework/Management/Achievement/AchievementData.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Application/ApplicationAsset.h"
#include "framework/Management/Interface/InterfaceManager.h"
#include "framework/Management/User/UserData.h"
#include "framework/Menu/AchievementMenu.h"
#include "framework/Menu/AchievementNotificationMenu.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/NotificationMenu.h"
#include "framework/Menu/SettingsMenu.h"
#include "framework/Menu/User/UserActivateMenu.h"
#include "framework/Menu/User/UserDeleteMenu.h"
#include "framework/Menu/User/UserLoginMenu.h"
#include "framework/Menu/User/UserMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserRegisterMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"
#include "framework/Menu/User/UserUpdateAvatarMenu.h"
#include "framework/Menu/User/UserUpdateEmailMenu.h"
#include "framework/Menu/User/UserUpdateGuestMenu.h"
#include "framework/Menu/User/UserUpdateNicknameMenu.h"
#include "framework/Menu/User/UserUpdatePasswordMenu.h"
#include "game/Ads/AdvertisementController.h"
#include "game/Game/HouseMenus.h"
#include "game/Management/EventManager.h"
#include "game/Management/TimeManager.h"
#include "game/Menu/BathMenu.h"
#include "game/Menu/BedMenu.h"
#include "game/Menu/ClothMenu.h"
#include "game/Menu/ComplementMenu.h"
#include "game/Menu/DeathMenu.h"
#include "game/Menu/EventMenu.h"
#include "game/Menu/FridgeMenu.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/GiftMenu.h"
#include "game/Menu/GiftRewardMenu.h"
#include "game/Menu/PlayerMenu.h"
#include "game/Menu/ReviewMenu.h"
#include "game/Menu/SeatMenu.h"
#include "game/Menu/SkinMenu.h"
#include "game/Menu/SlotMenu.h"
#include "game/Menu/StoreMenu.h"
#include "game/Menu/SupermarketMenu.h"
#include "game/Menu/SurfaceMenu.h"
#include "game/Menu/TvMenu.h"
#include "game/Menu/WhiteScreen.h"
#include "game/Minigames/MinigameMenu.h"
#include "game/Minigames/MinigameResultMenu.h"
#include "game/Minigames/MinigameStartMenu.h"
#include "game/Tutorial/TutorialMenu.h"
#include "tests/support/MenuScene.h"
#include "tests/support/SettingsServices.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

using Orvalis::MenuBase;

// One state of a screen worth checking (a dialog with one of its messages, say): what opens it, and
// what the player then does once it has faded in, if anything.
struct State {
    // Shown in failure messages, and in the picture's name for later states of the user menus.
    // Empty where a screen has a single plain state.
    std::string name;
    // Runs when the state is checked, not when the table is built, and again for each language and
    // scale. It must therefore work more than once.
    std::function<void()> open;
    // Empty by default. Check tests for that before calling, since calling an empty std::function
    // throws.
    std::function<void()> then = {};
};

// How one screen is shown: the menu object it opens, and its states. Add a row for each new screen.
struct Screen {
    // Must equal the name of the menu's game object, because the test finds the menu by this name.
    std::string menu;
    std::vector<State> states;
};

// The keys of a shipped string table, in the first language's file (every language has the same).
std::vector<std::string> TableKeys(const std::string& table)
{
    // PIBO_SOURCE_DIR must be set: getenv returns null otherwise, and a path cannot be built from
    // null.
    std::ifstream file(std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" / "Localization" /
                       (table + ".en.json"));
    // Parsing with exceptions off turns a missing or malformed file into a value that is no
    // object, so the result is an empty list. The tests then fail on a screen without states or on
    // an empty key list, not here.
    const nlohmann::json entries = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> keys;
    if (entries.is_object()) {
        // The JSON library keeps an object's keys sorted, so the states come in alphabetical
        // order, and the first picture shows the first key in that order.
        for (const auto& [key, text] : entries.items()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// The menu is looked up when the function runs, so the table itself can be built without touching
// any menu.
template <typename T> std::function<void()> Opens()
{
    return [] { T::instance()->Open(); };
}

std::function<void()> OpensStart(Minigame minigame)
{
    // The callback for the player's answer does nothing, as only the look of the screen is tested.
    return [minigame] { MinigameStartMenu::instance()->Open(minigame, [](bool) {}); };
}

// The result screen as it shows when no interstitial comes first.
std::function<void()> OpensResult(int score, int coins, int gems, int gifts)
{
    // Captures by value, because the function is kept in the table long after these parameters are
    // gone.
    return [=] {
        // Marks an advert as shown just now, so that the advert interval has not passed and the
        // result screen opens at once.
        AdvertisementController::instance()->lastAdTime = engine::LocalClock::Now();
        MinigameResultMenu::instance()->Open(Minigame::Baker, score, coins, gems, gifts,
                                             [](MinigameEndResponse) {});
    };
}

// The announcement of the shipped event in force on `day`, shown again however often it was before.
std::function<void()> OpensEvent(engine::DateTime day)
{
    // An ASSERT inside this function leaves only the function, so the caller goes on and checks
    // whatever is then on the screen.
    return [day] {
        EventManager* events = EventManager::instance();
        // The state runs once for each language and scale. After the first run the manager has its
        // event, and the definitions are not loaded again.
        if (events->eventType() == EventType::None) {
            std::vector<EventAsset> definitions;
            const engine::Result<std::vector<engine::Asset>> assets =
                engine::AssetCatalogue::Default().LoadNow("EventAsset");
            ASSERT_TRUE(assets) << assets.error();
            for (const engine::Asset& asset : assets.value()) {
                definitions.push_back(EventAsset::Read(asset));
            }
            // The manager picks its event by the date when it receives the definitions, so the
            // clock shows the wanted day for just that call. The previous source is kept and put
            // back, so the menus run on the usual time again.
            engine::LocalClock::Source previous = engine::LocalClock::SetSource([day] { return day; });
            events->eventAssets(definitions);
            engine::LocalClock::SetSource(std::move(previous));
        }
        // The key deleted next is made from the event's name, so there must be an event. Its year
        // comes from the restored clock and not from `day`.
        ASSERT_NE(events->eventAsset(), nullptr);
        (void)engine::KeyValueStore::Default().DeleteKey(
            EventMenu::KeyFor(events->eventAsset()->name, engine::LocalClock::Now().year));
        EventMenu::instance()->Open();
    };
}

// Builds the table in two stages. Most screens are written out here, while the four rows with no
// states are filled below from the string tables, so a new message, toast, step or achievement is
// tested without a change here.
std::vector<Screen> Screens()
{
    std::vector<Screen> screens = {
        {"InitialLoadingMenu", {{"", Opens<Orvalis::InitialLoadingMenu>()}}},
        {"UserPlayMenu", {{"", Opens<Orvalis::UserPlayMenu>()}}},
        {"UserLoginMenu",
         {{"", Opens<Orvalis::UserLoginMenu>()},
          {"a long e-mail being typed", Opens<Orvalis::UserLoginMenu>(),
           [] {
               engine::InputField* email = Orvalis::UserLoginMenu::instance()->form().emailInputField();
               // The field is activated before the text is set, so it is laid out as it is during
               // typing.
               email->ActivateInputField();
               email->text("a.very.long.address.for.a.new.player@mail.example.com");
           }}}},
        {"UserRegisterMenu", {{"", Opens<Orvalis::UserRegisterMenu>()}}},
        {"UserSendCodeMenu", {{"", Opens<Orvalis::UserSendCodeMenu>()}}},
        {"UserActivateMenu", {{"", Opens<Orvalis::UserActivateMenu>()}}},
        {"UserDeleteMenu", {{"", Opens<Orvalis::UserDeleteMenu>()}}},
        {"UserUpdateEmailMenu", {{"", Opens<Orvalis::UserUpdateEmailMenu>()}}},
        {"UserUpdateGuestMenu", {{"", Opens<Orvalis::UserUpdateGuestMenu>()}}},
        {"UserUpdateNicknameMenu", {{"", Opens<Orvalis::UserUpdateNicknameMenu>()}}},
        {"UserUpdatePasswordMenu", {{"", Opens<Orvalis::UserUpdatePasswordMenu>()}}},
        {"UserUpdateAvatarMenu", {{"", Opens<Orvalis::UserUpdateAvatarMenu>()}}},
        {"UserMenu",
         {{"", Opens<Orvalis::UserMenu>()},
          {"the longest nickname and a long e-mail", Opens<Orvalis::UserMenu>(),
           [] {
               // The record is made up and handed straight to the menu, so no user has to be
               // signed in.
               Orvalis::UserData user;
               // The parts have 1, 8, 2, 10 and 7 characters, and with four dots between them that
               // makes 32.
               user.nickname = "a.nickname.of.thirty-two.letters";
               user.email = "a.very.long.address.for.a.new.player@mail.example.com";
               // Runs after the menu has opened, so that these values replace what the opening put
               // there.
               Orvalis::UserMenu::instance()->OnUserUpdated(user);
           }}}},
        {"AchievementMenu", {{"", Opens<Orvalis::AchievementMenu>()}}},
        {"GameMenu", {{"", Opens<GameMenu>()}}},
        {"FridgeMenu", {{"", Opens<FridgeMenu>()}}},
        {"BathMenu", {{"", Opens<BathMenu>()}}},
        {"BedMenu",
         {{"",
           [] {
               // Within the advert interval, so the bed opens without an interstitial first.
               AdvertisementController::instance()->lastAdTime = engine::LocalClock::Now();
               BedMenu::instance()->Open();
           }}}},
        {"SeatMenu", {{"", Opens<SeatMenu>()}}},
        {"TvMenu", {{"", Opens<TvMenu>()}}},
        {"MinigameMenu", {{"", Opens<MinigameMenu>()}}},
        {"MinigameStartMenu",
         {{"Highway", OpensStart(Minigame::Highway)},
          {"Upstream", OpensStart(Minigame::Upstream)},
          {"Skyscraper", OpensStart(Minigame::Skyscraper)},
          {"Baker", OpensStart(Minigame::Baker)}}},
        {"MinigameResultMenu",
         {{"every winning", OpensResult(12345, 678, 9, 1)}, {"nothing to double", OpensResult(42, 0, 0, 0)}}},
        {"ClothMenu", {{"", Opens<ClothMenu>()}}},
        {"ComplementMenu", {{"", Opens<ComplementMenu>()}}},
        {"SkinMenu", {{"", Opens<SkinMenu>()}}},
        {"PlayerMenu", {{"", Opens<PlayerMenu>()}}},
        // With no house here, the slot and covering screens open empty: their texts are the title's.
        {"SlotMenu", {{"", [] { SlotMenu::instance()->Open(nullptr, {}); }}}},
        {"SurfaceMenu", {{"", [] { SurfaceMenu::instance()->Open(nullptr, {}); }}}},
        // With no game loaded here, the shops open without rows: their texts are the title's.
        {"SupermarketMenu", {{"", Opens<SupermarketMenu>()}}},
        {"StoreMenu", {{"", Opens<StoreMenu>()}}},
        {"DeathMenu", {{"", Opens<DeathMenu>()}}},
        {"EventMenu", {{"Christmas", OpensEvent({2026, 12, 15, 12, 0, 0})}}},
        {"ReviewMenu",
         {{"",
           [] {
               (void)engine::KeyValueStore::Default().SetInt(TimeManager::countKey,
                                                             ReviewMenu::instance()->count());
               (void)ReviewMenu::instance()->Open();
           }}}},
        {"GiftMenu", {{"", Opens<GiftMenu>()}}},
        {"GiftRewardMenu", {{"coins", [] { GiftRewardMenu::instance()->RewardCoins(49); }}}},
        {"WhiteScreen", {{"", Opens<WhiteScreen>()}}},
        {"LoadingMenu", {{"", [] { Orvalis::Menu<Orvalis::LoadingMenu>::instance()->Open(); }}}},
        {"SettingsMenu", {{"", Opens<Orvalis::SettingsMenu>()}}},
        {"MessageMenu", {}},
        {"NotificationMenu", {}},
        {"AchievementNotificationMenu", {}},
        {"TutorialMenu", {}},
    };
    // Takes each row by reference, so that the added states go into the returned table and not
    // into a copy.
    for (Screen& screen : screens) {
        if (screen.menu == "MessageMenu") {
            for (const std::string& key : TableKeys("Message")) {
                // The yes/no form has two buttons where the other has one: show each message in it.
                screen.states.push_back({key, [key] {
                                             // The explicit std::function type selects the
                                             // overload of Open that asks a yes/no question.
                                             Orvalis::MessageMenu::instance()->Open(
                                                 key, std::function<void(bool)>([](bool) {}));
                                         }});
            }
        } else if (screen.menu == "NotificationMenu") {
            for (const std::string& key : TableKeys("Notification")) {
                screen.states.push_back(
                    {key,
                     [key] { Orvalis::NotificationMenu::instance()->Open(Orvalis::Notification(key)); }});
            }
        } else if (screen.menu == "TutorialMenu") {
            for (const std::string& key : TableKeys("Tutorial")) {
                // Keys without this prefix are not steps of the tour and get no state.
                if (key.starts_with("tutorial_")) {
                    // Each step's text with the single button, which the longest texts share the screen with.
                    TutorialData step;
                    // The menu gets its text through the step's name, so the table key serves as
                    // the name.
                    step.name = key;
                    step.isSingleButton = true;
                    // The step is copied into the function, since the local variable ends with
                    // this pass of the loop.
                    screen.states.push_back({key, [step] { TutorialMenu::instance()->Open(step, {}); }});
                }
            }
        } else if (screen.menu == "AchievementNotificationMenu") {
            for (const std::string& key : TableKeys("Achievement")) {
                const std::string suffix = "_name";
                // One state for each achievement, taken from its name key. "x_name" gives the
                // asset name "x"; the size test leaves out a bare "_name", which would give an
                // empty one.
                if (key.size() > suffix.size() && key.ends_with(suffix)) {
                    Orvalis::AchievementAsset asset;
                    asset.name = key.substr(0, key.size() - suffix.size());
                    const Orvalis::AchievementData achievement(asset);
                    screen.states.push_back({key, [achievement] {
                                                 // Raises the manager's event and does not open the
                                                 // menu directly, so the toast appears the way it
                                                 // does in play, through its subscription.
                                                 Orvalis::AchievementManager::onCompleted.Raise(achievement);
                                             }});
                }
            }
        }
    }
    return screens;
}

// Builds the path from the object up to the root by putting each parent's name in front, such as
// "Canvas/Menu/Title". The transform must not be null.
std::string PathOf(const engine::Transform* transform)
{
    std::string path = transform->gameObject()->name();
    for (const engine::Transform* up = transform->parent(); up != nullptr; up = up->parent()) {
        path = up->gameObject()->name() + "/" + path;
    }
    return path;
}

// Compares all four edges. With an outer rectangle from 0 to 540, an inner one from -1 to 541
// still counts as inside, but one that ends at 541.5 does not. Both must be in the same
// coordinates.
bool Inside(const engine::Rect& inner, const engine::Rect& outer)
{
    constexpr float slack = 1.0f; // a pixel of rounding
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Every shown text under root that does not fit, one line each.
std::vector<std::string> Misfits(engine::GameObject* root)
{
    std::vector<std::string> found;
    // The argument false leaves out inactive objects, so hidden parts of a menu are not measured.
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
        // A text that is disabled, fully transparent through its groups or empty shows the player
        // nothing, so it cannot be a misfit.
        if (!text->isActiveAndEnabled() || text->groupAlpha() <= 0.0f || text->displayText().empty()) {
            continue;
        }
        engine::RectTransform* rect = text->rectTransform();
        const engine::Rect local = rect->rect();
        // The rectangle's own size is passed in, because the height of wrapped text depends on the
        // width it is given.
        const engine::Vector2 content = text->ContentSize({local.width, local.height});
        // A masked text (an entry field's) is cut at the mask: only its rectangle has to fit.
        const bool masked = text->gameObject()->GetComponentInParent<engine::RectMask>() != nullptr;
        std::ostringstream line;
        // Half a unit is allowed for rounding: in a width of 200, content of 200.4 passes and
        // 200.6 is reported. The walk up the parents runs only if this test finds nothing, so a
        // text is reported once at most.
        if (!masked && (content.x > local.width + 0.5f || content.y > local.height + 0.5f)) {
            line << "'" << text->displayText() << "' at " << PathOf(rect) << " measures " << content.x
                 << " x " << content.y << " in a rectangle of " << local.width << " x " << local.height;
        } else {
            // What a player sees the text leave: a drawn face (a button, a panel) or the screen. A bare
            // layout row may be smaller than what it arranges.
            for (engine::Transform* up = rect->parent(); up != nullptr; up = up->parent()) {
                // Null for a parent that has no rectangle; the walk then passes over it.
                auto* outer = dynamic_cast<engine::RectTransform*>(up);
                const bool seen =
                    outer != nullptr && (up->gameObject()->GetComponent<engine::Image>() != nullptr ||
                                         up->gameObject()->GetComponent<engine::Canvas>() != nullptr);
                // Local rectangles of different objects have different origins, so both are
                // compared in world coordinates.
                if (seen && !Inside(rect->worldRect(), outer->worldRect())) {
                    line << "'" << text->displayText() << "' at " << PathOf(rect) << " leaves "
                         << PathOf(outer);
                    // Stops at the nearest face the text leaves. The ones further up would often
                    // repeat the same fault.
                    break;
                }
            }
        }
        if (!line.str().empty()) {
            found.push_back(line.str());
        }
    }
    return found;
}

// Builds all house menus with real font measuring and, where a window opens, a renderer for the
// pictures. The text checks need no GL, so they give their results on a machine without a display
// too.
class MenuTextFitTest : public Orvalis::testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        // Installed before the menus are built, so that their first layout already uses the real
        // fonts. The previous function is kept for TearDown, as the setting is global.
        previousMeasure = engine::TextMeasure::SetFunction(engine::FontTextMeasure::Function());
        // A window that fails to open is no error: the renderer stays null, and each place that
        // draws tests for that.
        if (engine::Result<std::unique_ptr<engine::Window>> opened =
                engine::Window::Open({"pibo", 540, 960})) {
            window = std::move(opened).value();
            // GL objects belong to one context. The generation is moved on before the renderer is
            // made, so that anything kept from an earlier context counts as out of date.
            engine::GLContextGeneration::Advance();
            renderer = std::make_unique<engine::GLRenderer>();
            // XDG_DATA_HOME must be set when a window opens, for the same reason as the source
            // directory above.
            shots = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "menus";
            std::filesystem::create_directories(shots);
        }
        // The texts, and the settings the settings dialog shows.
        services.emplace("MenuTextFit");
        // The services come first, so that the string tables are there when the menus are built.
        canvas = HouseMenus::Build();
        engine::GameObject::Create("InterfaceManager")->AddComponent<Orvalis::InterfaceManager>();
        // The interface manager is created just before this, so that it exists when the settings
        // are initialized.
        services->InitializeSettings();
        Step();
    }

    void TearDown() override
    {
        // The scene goes first, while the services and the renderer its objects may use are still
        // there.
        MenuScene::TearDown();
        services.reset();
        // Destroyed before the window, because its GL resources can be released only while their
        // context exists.
        renderer.reset();
        window.reset();
        // The context is gone, so cached GL objects must not be used by a later test that opens a
        // new one.
        engine::GLContextGeneration::Advance();
        // Put back last, when no text of this scene is left to measure.
        engine::TextMeasure::SetFunction(std::move(previousMeasure));
    }

    // Opens the state, lets its fade end, checks it (and draws it into shot, when named), and closes
    // whatever it opened.
    std::vector<std::string> Check(const State& state, engine::GameObject* menuObject,
                                   const std::string& shot)
    {
        // This order matters: open, wait for the fade, act, lay out, measure, draw, close.
        // Measuring during the fade could meet texts with zero alpha, which Misfits skips.
        state.open();
        Step(6);
        if (state.then) {
            state.then();
            // One more step lets the menu take in what `then` changed.
            Step();
        }
        // Lays everything out now, so that the rectangles measured belong to the texts on screen
        // and not to an earlier layout.
        engine::Canvas::ForceUpdateCanvases();
        // Searches only the menu under test, so another screen that opened along with it is not
        // reported under the wrong name.
        std::vector<std::string> found = Misfits(menuObject);
        // An empty name means that no picture is wanted, and a null renderer that none can be
        // made.
        if (renderer && !shot.empty()) {
            window->BeginFrame();
            renderer->Render();
            const engine::Status written = renderer->Screenshot(shots / (shot + ".png"));
            EXPECT_TRUE(written) << written.error();
        }
        // A state may open more than its own menu, so every open one is closed. One left open
        // would show up in the next state's picture.
        for (MenuBase* menu : engine::Object::FindObjectsOfType<MenuBase>()) {
            if (menu->isOpen()) {
                menu->Close();
            }
        }
        // Lets the closing fades end before the next state opens.
        Step(6);
        return found;
    }

    engine::Canvas* canvas = nullptr;
    // Optional because the services need the scene from SetUp and must end at a fixed point in
    // TearDown, before the fixture itself does.
    std::optional<Orvalis::testing::SettingsServices> services;
    engine::TextMeasure::Function previousMeasure;
    std::unique_ptr<engine::Window> window;
    // Null where no window opened. Declared after the window, so that it would also be destroyed
    // first if TearDown had not reset it.
    std::unique_ptr<engine::GLRenderer> renderer;
    std::filesystem::path shots;
};

// Checks each state in each language at each scale. Misfits are added as failures that do not stop
// the test, so one run lists them all.
TEST_F(MenuTextFitTest, EveryTextOfEveryMenuFitsInEveryLanguageAndScale)
{
    const std::vector<Screen> screens = Screens();
    // The table and the scene are compared both ways: a built menu without a row fails here, and a
    // row without a built menu fails in the loop below.
    std::set<std::string> listed;
    for (const Screen& screen : screens) {
        listed.insert(screen.menu);
    }
    for (MenuBase* menu : engine::Object::FindObjectsOfType<MenuBase>()) {
        EXPECT_TRUE(listed.contains(menu->gameObject()->name()))
            << menu->gameObject()->name() << " is not in the table of screens: add how to show it";
    }

    const Orvalis::ApplicationAsset application;
    // A set, so that a range with equal ends is checked once.
    std::set<float> scales{application.minInterfaceScale, application.maxInterfaceScale};
    const std::vector<std::string> languages = Orvalis::LocalizationManager::instance()->locales();
    ASSERT_GE(languages.size(), 2u) << "English and Spanish are shipped";
    std::vector<std::string> codes;
    for (const engine::Locale& locale : services->tables.locales()) {
        codes.push_back(locale.code);
    }
    // `languages` gives the names for messages and `codes` the short forms for file names. Both
    // are read with the same index, so they must have the same length.
    ASSERT_EQ(codes.size(), languages.size());
    for (int language = 0; language < static_cast<int>(languages.size()); ++language) {
        // Language and scale are set while the menus are closed, so each state opens with both
        // already in force.
        Orvalis::LocalizationManager::instance()->locale(language);
        for (const float scale : scales) {
            Orvalis::InterfaceManager::instance()->SetScale(scale);
            for (const Screen& screen : screens) {
                engine::GameObject* object = nullptr;
                for (MenuBase* menu : engine::Object::FindObjectsOfType<MenuBase>()) {
                    if (menu->gameObject()->name() == screen.menu) {
                        object = menu->gameObject();
                    }
                }
                // Check searches below this object, so the test cannot go on without it.
                ASSERT_NE(object, nullptr) << screen.menu << " is not built";
                // Catches a string table that gave no keys, which would otherwise let its screen
                // pass unchecked.
                EXPECT_FALSE(screen.states.empty()) << screen.menu << " has nothing to show";
                bool first = true;
                for (const State& state : screen.states) {
                    std::ostringstream shot;
                    // The first state of each screen gets a picture, and so do all states of menus
                    // whose name starts with "User". For the others the name stays empty, and
                    // Check then measures without drawing.
                    if (first || screen.menu.starts_with("User")) {
                        shot << screen.menu << (first ? "" : "-" + state.name) << "-"
                             << codes[static_cast<std::size_t>(language)] << "-" << scale;
                    }
                    first = false;
                    for (const std::string& misfit : Check(state, object, shot.str())) {
                        ADD_FAILURE() << screen.menu << (state.name.empty() ? "" : " (" + state.name + ")")
                                      << " in " << languages[static_cast<std::size_t>(language)]
                                      << " at interface scale " << scale << ": " << misfit;
                    }
                }
            }
        }
    }
}

// A toast tells the player about the form beneath it; it must leave that form's title readable.
// The advert screen is not a menu: it takes its words from the shipped advert record, one set a
// language, so each language's every advert is laid out as both kinds.
TEST_F(MenuTextFitTest, EveryAdvertFitsInEveryLanguage)
{
    engine::Result<engine::AdMediationConfig> loaded =
        engine::AdMediationConfig::Load(engine::AdMediationConfig::DefaultPath());
    ASSERT_TRUE(loaded) << loaded.error();
    // Moved out only after the ASSERT, since a failed result holds no value. The texts are used by
    // reference below, so the record has to live until the test ends.
    const engine::AdMediationConfig config = std::move(loaded).value();
    ASSERT_GE(config.texts.size(), 2u) << "English and Spanish are shipped";
    for (const engine::AdvertTexts& texts : config.texts) {
        ASSERT_FALSE(texts.adverts.empty()) << texts.language;
        for (std::size_t i = 0; i < texts.adverts.size(); ++i) {
            for (const engine::AdvertKind kind :
                 {engine::AdvertKind::Interstitial, engine::AdvertKind::Rewarded}) {
                // Images are matched to adverts by index. If there are fewer images than adverts,
                // the rest are laid out without one.
                const std::string image = i < config.advertImages.size() ? config.advertImages[i] : "";
                engine::AdvertScreen* advert =
                    engine::BuildAdvertScreen(kind, texts.adverts[i], image, texts.sponsored);
                // Begin receives the texts for the countdown and the reward, so it must run before
                // measuring or those texts would be missing from the check.
                advert->Begin(kind, config.advertSeconds, config.skipAfterSeconds,
                              {texts.skipIn, texts.rewardIn, texts.rewardEarned});
                Step(6);
                engine::Canvas::ForceUpdateCanvases();
                for (const std::string& misfit : Misfits(advert->gameObject())) {
                    ADD_FAILURE() << "advert " << i << " in " << texts.language << ": " << misfit;
                }
                // One picture for each kind and language is enough to look at, so later adverts
                // are only measured. The kind is in the name to keep the two from overwriting each
                // other.
                if (renderer && i == 0) {
                    window->BeginFrame();
                    renderer->Render();
                    const std::string kindName =
                        kind == engine::AdvertKind::Rewarded ? "rewarded" : "interstitial";
                    EXPECT_TRUE(
                        renderer->Screenshot(shots / ("Advert-" + kindName + "-" + texts.language + ".png")));
                }
                engine::Object::Destroy(advert->gameObject());
                // Lets the destroyed screen leave the scene before the next one is built.
                Step();
            }
        }
    }
}

// Opens each titled menu in each language and lays every toast over it in turn, then compares the
// toast's height range with the title's.
TEST_F(MenuTextFitTest, AToastNeverCoversTheTitleOfTheMenuBeneath)
{
    const std::vector<std::string> keys = TableKeys("Notification");
    ASSERT_FALSE(keys.empty());
    Orvalis::NotificationMenu* toasts = Orvalis::NotificationMenu::instance();
    // A short display time keeps the test quick. It must still outlast the first wait below and
    // end within the second, and the two ASSERTs on isOpen check that.
    toasts->openTime(0.1f);
    const std::vector<std::string> languages = Orvalis::LocalizationManager::instance()->locales();
    for (int language = 0; language < static_cast<int>(languages.size()); ++language) {
        Orvalis::LocalizationManager::instance()->locale(language);
        for (MenuBase* menu : engine::Object::FindObjectsOfType<MenuBase>()) {
            engine::Text* title = nullptr;
            // Inactive objects are included here, because the menu has not been opened yet.
            for (engine::Text* text : menu->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
                if (text->gameObject()->name() == "Title") {
                    title = text;
                }
            }
            // Menus without a title have nothing to cover. The toast menu itself is skipped, as it
            // cannot be the form beneath its own toast.
            if (title == nullptr || dynamic_cast<Orvalis::NotificationMenu*>(menu) != nullptr) {
                continue;
            }
            menu->Open();
            for (const std::string& key : keys) {
                toasts->Open(Orvalis::Notification(key));
                Step(5);
                engine::Canvas::ForceUpdateCanvases();
                ASSERT_TRUE(toasts->isOpen());
                // The first image found in the toast stands for its drawn face; its text is not
                // measured separately.
                const engine::Rect toast = toasts->gameObject()
                                               ->GetComponentInChildren<engine::Image>()
                                               ->rectTransform()
                                               ->worldRect();
                const engine::Rect covered = title->rectTransform()->worldRect();
                // Only the vertical ranges count, so a toast beside the title also fails. With a
                // title from 800 to 860, the toast must start at 860 or higher, or end at 800 or
                // lower; touching edges are apart.
                const bool apart =
                    toast.y >= covered.y + covered.height || covered.y >= toast.y + toast.height;
                EXPECT_TRUE(apart) << "the toast '" << key << "' covers the title of "
                                   << menu->gameObject()->name() << " in "
                                   << languages[static_cast<std::size_t>(language)];
                // Waits until the toast has closed by itself, so that the next one opens fresh and
                // is not measured together with this one.
                Step(12);
                ASSERT_FALSE(toasts->isOpen());
            }
            menu->Close();
            // Lets the menu fade out before the next one opens.
            Step(6);
        }
    }
}

} // namespace

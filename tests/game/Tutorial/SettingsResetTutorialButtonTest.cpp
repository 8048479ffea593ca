// SPDX-License-Identifier: MIT
#include "game/Tutorial/SettingsResetTutorialButton.h"
#include "engine/App/Application.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/SettingsMenu.h"
#include "framework/Menu/SettingsMenuTemplate.h"
#include "game/Tutorial/SettingsResetTutorialButtonTemplate.h"
#include "tests/game/Tutorial/TutorialScene.h"

namespace tutorial::testing {
namespace {

class SettingsResetTutorialButtonTest : public TutorialScene {};

// The reset is written to the store before the application quits, so a quit right after it (the yes
// quits at the end of that frame) never loses it: a store opened afresh on the same file has no key.
TEST_F(SettingsResetTutorialButtonTest, YesForgetsTheEndAndQuitsNoChangesNothing)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        SetUp();
        LoadTexts();
        Orvalis::MessageMenu* dialog = BuildMessage();
        Orvalis::SettingsMenu* settings = Orvalis::BuildSettingsMenu(MenuCanvas());
        SettingsResetTutorialButton* reset = BuildSettingsResetTutorialButton(*settings);
        ASSERT_NE(reset, nullptr);
        manager->CompleteTutorial();
        Step(); // the button wires itself before its first frame

        reset->resetButton()->onClick().Invoke();
        Step(4);
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->messageText()->text(),
                  "The tutorial will start again the next time you open the game, "
                  "which closes now. Go ahead?");
        (yes ? dialog->multipleAcceptButton() : dialog->multipleCancelButton())->onClick().Invoke();
        Step(4);

        EXPECT_EQ(engine::Application::isQuitting(), yes);
        engine::Result<std::unique_ptr<engine::KeyValueStore>> reopened =
            engine::KeyValueStore::Open(engine::KeyValueStore::Default().path());
        ASSERT_TRUE(reopened);
        // The quit has torn the scene down: read the store, not the manager.
        EXPECT_EQ(reopened.value()->HasKey(TutorialManager::key), !yes);
    }
}

} // namespace
} // namespace tutorial::testing

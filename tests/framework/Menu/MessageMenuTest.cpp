// SPDX-License-Identifier: MIT
#include "framework/Menu/MessageMenu.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MenuWidgets.h"
#include "tests/support/MenuScene.h"

#include <string>
#include <vector>

namespace Orvalis {
namespace {

// Checks that the message menu shows translated text with one or two buttons, answers once it has
// closed, and lets a new message replace one still showing. SetUp loads the texts before it builds
// the menu, and the tests compare against the same translations, so the wording can change freely.
// Callbacks write into calls, which is compared after enough frames for the closing fade, four of
// them.
class MessageMenuTest : public testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        LoadTexts();
        menu = BuildMessage();
    }

    static std::string Text(const char* key)
    {
        return LocalizationManager::instance()->Translate("Message", key);
    }

    // Fires the click event directly, without a touch, so it works even on a button the user could
    // not reach. Tests that care check separately that the menu is interactable or the button
    // inactive.
    static void Press(engine::Button* button) { button->onClick().Invoke(); }

    MessageMenu* menu = nullptr;
    std::vector<std::string> calls;
};

TEST_F(MessageMenuTest, OneButtonShowsTheTranslatedTextAndCallsBackAfterClosing)
{
    menu->Open("error_maintenance", [this] {
        calls.push_back("accepted");
        // Checked inside the callback, because the menu has to be closed before the caller is
        // told.
        EXPECT_FALSE(menu->isOpen());
    });
    EXPECT_EQ(menu->messageText()->text(), Text("error_maintenance"));
    EXPECT_TRUE(menu->singleSection()->activeSelf());
    EXPECT_FALSE(menu->multipleSection()->activeSelf());
    EXPECT_EQ(menu->singleAcceptButton()->gameObject()->GetComponentInChildren<engine::Text>()->text(),
              Text("button_accept"));
    Step(4);
    ASSERT_TRUE(menu->canvasGroup()->interactable());

    Press(menu->singleAcceptButton());
    // One frame short of the closing fade.
    Step(3);
    EXPECT_TRUE(calls.empty()) << "called before the closing fade ended";
    Step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"accepted"});
}

TEST_F(MessageMenuTest, OpeningWhileAMessageShowsReplacesItAndOnlyTheNewCallbackRuns)
{
    menu->Open("error", [this] { calls.push_back("first"); });
    Step(2);
    // The callback taking a bool selects the two-button layout. It replaces the first message
    // halfway through its opening, and the first callback is dropped without being run.
    menu->Open("dialogue_exit", [this](bool yes) { calls.push_back(yes ? "second yes" : "second no"); });
    EXPECT_EQ(menu->messageText()->text(), Text("dialogue_exit"));
    EXPECT_FALSE(menu->singleSection()->activeSelf());
    EXPECT_TRUE(menu->multipleSection()->activeSelf());
    Step(2);

    EXPECT_FALSE(menu->singleAcceptButton()->gameObject()->activeInHierarchy());
    Press(menu->multipleCancelButton());
    Step(4);
    EXPECT_EQ(calls, std::vector<std::string>{"second no"});
    EXPECT_FALSE(menu->isOpen());
}

// Menus come to the front as they open. A message that replaces one still showing must come to the front
// too, or a menu opened in between (the account screen over the start-up's last question) hides it.
TEST_F(MessageMenuTest, AReplacingMessageComesAboveMenusOpenedSinceTheFirst)
{
    menu->Open("dialogue_exit", [](bool) {});
    Step(4);
    engine::GameObject* later = MenuWidgets::CreateMenuObject("LaterMenu", MenuCanvas());
    // Puts this menu in front, as opening it would.
    later->transform()->SetAsLastSibling();
    menu->Open("error", [] {});
    const engine::Transform* menus = menu->transform()->parent();
    // The last child is drawn on top, so the replacing message has to be there.
    EXPECT_EQ(menus->GetChild(menus->childCount() - 1), menu->transform());
}

TEST_F(MessageMenuTest, YesNoAnswersAfterClosingSoAMessageOpenedFromTheAnswerShows)
{
    const struct {
        bool pressYes;
        const char* answer;
    } cases[] = {{true, "yes"}, {false, "no"}};
    for (const auto& c : cases) {
        calls.clear();
        menu->Open("dialogue_version", [this](bool yes) {
            calls.push_back(yes ? "yes" : "no");
            // Opens the next message from within the answer. This works only if the first one has
            // finished closing by then; otherwise the end of the closing would hide the new
            // message.
            menu->Open("error", [this] { calls.push_back("error accepted"); });
        });
        Step(4);
        Press(c.pressYes ? menu->multipleAcceptButton() : menu->multipleCancelButton());
        Step(4);
        // Only the answer is there so far, as the second message is showing but has not been
        // accepted.
        EXPECT_EQ(calls, std::vector<std::string>{c.answer});
        EXPECT_TRUE(menu->isOpen());
        EXPECT_EQ(menu->messageText()->text(), Text("error"));
        EXPECT_TRUE(menu->singleSection()->activeSelf());
        // Lets the second message finish opening before it is accepted.
        Step(4);
        Press(menu->singleAcceptButton());
        Step(4);
        EXPECT_EQ(calls, (std::vector<std::string>{c.answer, "error accepted"}));
    }
}

TEST_F(MessageMenuTest, PanelFitsALongerTextInTheSameFrame)
{
    // Both messages use the one-button layout, so only the text differs. No step is made between
    // opening and measuring, so Open itself has to update the layout. The test relies on the
    // second text being long enough to need more height.
    menu->Open("dialogue_exit", [] {});
    const float shortHeight = menu->messageText()->rectTransform()->rect().height;
    menu->Open("dialogue_version", [] {});
    EXPECT_GT(menu->messageText()->rectTransform()->rect().height, shortHeight);
}

} // namespace
} // namespace Orvalis

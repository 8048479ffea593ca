// SPDX-License-Identifier: MIT
#include "framework/Menu/Menu.h"

#include "base/LogCapture.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "tests/support/MenuScene.h"

#include <string>
#include <vector>

namespace Orvalis {

class PlainMenu : public Menu<PlainMenu> {
public:
    using MenuBase::Fade;
};

// Gets its instance() from Menu<PlainMenu>, so it is looked up as a PlainMenu, while the log is
// expected to name it by its own class.
class DerivedMenu : public PlainMenu {};

namespace {

class MenuTest : public testing::MenuScene {
protected:
    PlainMenu* Build(const char* name = "PlainMenu")
    {
        engine::GameObject* object = MenuWidgets::CreateMenuObject(name, MenuCanvas());
        return object->AddComponent<PlainMenu>();
    }

    std::vector<std::string> calls;
};

struct Action {
    // Open and Close use the name, Step uses the frame count.
    enum Kind { Open, Close, Step } kind;
    const char* name = ""; // the callback's name, or "-" for no callback
    int frames = 0;
};

struct SequenceCase {
    const char* title;
    std::vector<Action> actions;
    std::vector<std::string> calls; // callback@frame, frames counted from the first action
    // These four describe the menu after the last action has run.
    bool open;
    float alpha;
    bool interactable;
    bool blocksRaycasts;
};

TEST_F(MenuTest, OpenAndCloseSequences)
{
    // In "close during opening" the alpha is 0.5 when Close comes at frame 2. The closing still
    // takes a full four frames, hence "b@6", and the callback of the opening is dropped. A second
    // Open, an Open during closing and a Close of an unopened menu are ignored together with their
    // callbacks.
    const SequenceCase cases[] = {
        {"open", {{Action::Open, "a"}, {Action::Step, "", 3}}, {}, true, 0.75f, false, true},
        {"open ends", {{Action::Open, "a"}, {Action::Step, "", 4}}, {"a@4"}, true, 1.0f, true, true},
        {"open twice",
         {{Action::Open, "a"}, {Action::Open, "b"}, {Action::Step, "", 8}},
         {"a@4"},
         true,
         1.0f,
         true,
         true},
        {"close unopened", {{Action::Close, "a"}, {Action::Step, "", 8}}, {}, false, 0.0f, false, false},
        {"open then close",
         {{Action::Open, "a"}, {Action::Step, "", 4}, {Action::Close, "b"}, {Action::Step, "", 4}},
         {"a@4", "b@8"},
         false,
         0.0f,
         false,
         false},
        {"closing still counts as open",
         {{Action::Open, "a"}, {Action::Step, "", 4}, {Action::Close, "b"}, {Action::Step, "", 2}},
         {"a@4"},
         true,
         0.5f,
         false,
         true},
        {"open during closing is ignored",
         {{Action::Open, "a"},
          {Action::Step, "", 4},
          {Action::Close, "b"},
          {Action::Step, "", 2},
          {Action::Open, "c"},
          {Action::Step, "", 6}},
         {"a@4", "b@8"},
         false,
         0.0f,
         false,
         false},
        // The opening's late end must neither make the hidden menu interactable nor call back.
        {"close during opening",
         {{Action::Open, "a"}, {Action::Step, "", 2}, {Action::Close, "b"}, {Action::Step, "", 8}},
         {"b@6"},
         false,
         0.0f,
         false,
         false},
        {"open without a callback", {{Action::Open, "-"}, {Action::Step, "", 4}}, {}, true, 1.0f, true, true},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.title);
        calls.clear();
        PlainMenu* menu = Build();
        // The fixture's frame count runs on through all the cases, so each one measures from its
        // own start.
        const int start = stepped;
        for (const Action& action : c.actions) {
            const std::string name = action.name;
            // Stays empty for "-", which is how the case without a callback reaches Open. Step
            // actions build one too, but it is not passed on.
            MenuBase::Callback callback;
            if (name != "-") {
                callback = [this, name, start] {
                    calls.push_back(name + "@" + std::to_string(stepped - start));
                };
            }
            switch (action.kind) {
            case Action::Open:
                menu->Open(callback);
                break;
            case Action::Close:
                menu->Close(callback);
                break;
            case Action::Step:
                Step(action.frames);
                break;
            }
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(menu->isOpen(), c.open);
        EXPECT_FLOAT_EQ(menu->canvasGroup()->alpha(), c.alpha);
        EXPECT_EQ(menu->canvasGroup()->interactable(), c.interactable);
        EXPECT_EQ(menu->canvasGroup()->blocksRaycasts(), c.blocksRaycasts);
        // Destruction is finished by the step that follows, so the next case starts without this
        // menu.
        engine::Object::Destroy(menu->gameObject());
        Step();
    }
}

TEST_F(MenuTest, ClosingEndsHiddenAndBehindItsSiblingsBeforeItCallsBack)
{
    PlainMenu* first = Build("First");
    PlainMenu* second = Build("Second");
    EXPECT_FALSE(first->isOpen());
    EXPECT_FLOAT_EQ(first->canvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(first->canvasGroup()->blocksRaycasts());

    first->Open();
    // Built first, the menu started at index 0.
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 1); // drawn above the other menu
    EXPECT_TRUE(first->canvasGroup()->blocksRaycasts());
    Step(4);

    bool called = false;
    // The checks sit inside the callback to prove that the menu is already hidden, closed and
    // behind its sibling when the caller hears of it. The flag is checked later because these
    // expectations would otherwise be skipped silently if the callback did not run.
    first->Close([&] {
        called = true;
        EXPECT_FLOAT_EQ(first->canvasGroup()->alpha(), 0.0f);
        EXPECT_FALSE(first->canvasGroup()->blocksRaycasts());
        EXPECT_FALSE(first->isOpen());
        EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    });
    // Input is refused from the moment Close is called, while raycasts stay blocked until the fade
    // ends.
    EXPECT_FALSE(first->canvasGroup()->interactable());
    Step(4);
    EXPECT_TRUE(called);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
}

TEST_F(MenuTest, ZeroTimeFadeSetsTheValueAndCallsBackInsideTheCall)
{
    PlainMenu* menu = Build();
    bool called = false;
    // No step follows, so both the value and the callback have to be done before Fade returns.
    menu->Fade(menu->canvasGroup(), 0.6f, 0.0f, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(menu->canvasGroup()->alpha(), 0.6f);
}

// Scripts and people follow the flow by these lines: one when a fade has ended, naming the menu's own
// class; an opening cut short by a close never says it opened.
TEST_F(MenuTest, LogsWhenItHasOpenedAndWhenItHasClosed)
{
    auto* menu = MenuWidgets::CreateMenuObject("Derived", MenuCanvas())->AddComponent<DerivedMenu>();
    engine::LogCapture log;
    menu->Open();
    Step(3);
    EXPECT_FALSE(log.Contains("MenuBase: opened"));
    Step();
    // Comparing the whole list also proves that the opening logged nothing else.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"MenuBase: opened DerivedMenu"});
    menu->Close();
    Step(4);
    EXPECT_TRUE(log.Contains("MenuBase: closed DerivedMenu"));

    log.Clear();
    menu->Open();
    Step(2);
    menu->Close();
    // Eight frames reach well past the point where the interrupted opening would have ended, so a
    // late "opened" line would show up.
    Step(8);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"MenuBase: closed DerivedMenu"});
}

TEST_F(MenuTest, InstanceFindsSubclassesAndNeverCreates)
{
    EXPECT_EQ(PlainMenu::instance(), nullptr);
    // Searches after the lookup, so a menu created by instance() would be found here.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PlainMenu>(true).empty());

    auto* derived = MenuWidgets::CreateMenuObject("Derived", MenuCanvas())->AddComponent<DerivedMenu>();
    EXPECT_EQ(PlainMenu::instance(), derived);
    engine::Object::Destroy(derived->gameObject());
    Step();
    // The lookup must forget a destroyed menu and not hand out its old pointer.
    EXPECT_EQ(PlainMenu::instance(), nullptr);
}

} // namespace
} // namespace Orvalis

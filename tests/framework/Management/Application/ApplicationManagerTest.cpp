// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationManager.h"

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Platform/CloudServices.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/InitializableObject.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "tests/support/MenuScene.h"

#include <string>
#include <vector>

namespace Orvalis {
namespace {

// What a scripted service does when start-up calls it.
struct Script {
    // The countdown runs only from a positive number and the immediate answer needs exactly zero,
    // so -1 leads to neither.
    static constexpr int never = -1;
    int delayFrames = 8; // 0: answers inside Initialize
    bool success = true;
    // Sent with the answer whatever the outcome; on failure it is the key of the text that the
    // message shows.
    std::string error = "error";
    bool answerTwice = false; // the second answer is the opposite outcome
};

// A start-up service that follows its script. It notes when it was started and what the bar showed
// when it answered, in lists owned by the fixture, so a test can read the whole sequence
// afterwards.
class ScriptedService : public engine::Component, public IInitializable {
public:
    ScriptedService(Script plan, std::vector<std::string>& journal, std::vector<float>& bars)
        : script(std::move(plan)), calls(journal), barsSeen(bars)
    {
    }

    void Initialize(Callback callback) final
    {
        // Notes the name and the frame, as in Service0@12, from which the tests read both the
        // order and the timing of the starts.
        calls.push_back(gameObject()->name() + "@" + std::to_string(engine::Time::frameCount()));
        // The callback is stored before the countdown is looked at, because Answer takes it from
        // there even when the delay is zero.
        answer = std::move(callback);
        remaining = script.delayFrames;
        if (remaining == 0) {
            Answer();
        }
    }

protected:
    void Update() override
    {
        // With a delay of 2 the first Update leaves 1 and the second reaches 0 and answers.
        if (answer && remaining > 0 && --remaining == 0) {
            Answer();
        }
    }

private:
    void Answer()
    {
        // The bar has to be read before the callback runs, since the manager moves start-up on
        // from inside that call.
        barsSeen.push_back(InitialLoadingMenu::instance()->loadingBar()->value());
        Callback call = std::move(answer);
        // Cleared before the call, so Update sees no pending answer; the local copy remains for
        // the scripted second answer.
        answer = nullptr;
        call(InitializationResponse(script.success, script.error));
        if (script.answerTwice) {
            call(InitializationResponse(!script.success, "error"));
        }
    }

    Script script;
    // These refer to the fixture's lists, which therefore have to outlive the service.
    std::vector<std::string>& calls;
    std::vector<float>& barsSeen;
    Callback answer;
    int remaining = 0;
};

class ApplicationManagerTest : public testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        progress = BuildProgress();
        message = BuildMessage();
        bool loaded = false;
        // The messages are compared with translated texts, so the localization must have loaded
        // before a test starts; one frame is enough for its answer.
        LocalizationManager::instance()->Initialize(
            [&](InitializationResponse response) { loaded = response.success; });
        Step();
        ASSERT_TRUE(loaded);
    }

    // Makes one object per script, named Service0, Service1 and so on, in the order in which the
    // manager is to start them. Nothing runs until Start is called.
    ApplicationManager* Build(const std::vector<Script>& scripts, ApplicationAsset asset = {})
    {
        std::vector<engine::Handle<InitializableObject>> list;
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            engine::GameObject* object = engine::GameObject::Create("Service" + std::to_string(i));
            object->AddComponent<ScriptedService>(scripts[i], calls, barsSeen);
            // The manager is given the marker and not the service, and has to find the service on
            // the marker's object.
            list.emplace_back(object->AddComponent<InitializableObject>());
        }
        auto* manager = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
        manager->applicationData(std::move(asset));
        manager->initializables(std::move(list));
        return manager;
    }

    void Start(ApplicationManager* manager)
    {
        // Keeps the frame of each call, so the length of the list tells whether the callback ran
        // exactly once.
        manager->Initialize([this] { done.push_back(static_cast<int>(engine::Time::frameCount())); });
    }

    // Steps until nothing is left to wait for or the limit is reached.
    void StepUntilSettled(int limit = 200)
    {
        for (int i = 0; i < limit && done.empty() && !message->isOpen(); ++i) {
            Step();
        }
        // The extra frames let a closing or opening menu finish, and would also bring out a second
        // callback.
        Step(8);
    }

    static std::string Text(const char* key)
    {
        return LocalizationManager::instance()->Translate("Message", key);
    }

    InitialLoadingMenu* progress = nullptr;
    MessageMenu* message = nullptr;
    std::vector<std::string> calls;
    std::vector<float> barsSeen;
    std::vector<int> done;
};

TEST_F(ApplicationManagerTest, ServicesRunOneAfterAnotherAndTheBarShowsTheShareFinishedBefore)
{
    struct Case {
        int services;
        std::vector<float> barsSeen; // the bar as each service answers: the share answered before the last
    };
    // The bar trails by one answer: with four services the first and second answers both see 0,
    // the third sees 1/4 and the fourth 2/4.
    const Case cases[] = {
        {0, {}},
        {1, {0.0f}},
        {3, {0.0f, 0.0f, 1.0f / 3.0f}},
        {4, {0.0f, 0.0f, 0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.services);
        calls.clear();
        barsSeen.clear();
        // An entry left over from the case before would make StepUntilSettled stop at once.
        done.clear();
        SetUp(); // a fresh scene for each case
        Start(Build(std::vector<Script>(static_cast<std::size_t>(c.services))));
        StepUntilSettled();

        ASSERT_EQ(barsSeen.size(), c.barsSeen.size());
        for (std::size_t i = 0; i < barsSeen.size(); ++i) {
            EXPECT_FLOAT_EQ(barsSeen[i], c.barsSeen[i]) << "answer " << i;
        }
        // This holds for the empty list as well: start-up with no services still fills the bar,
        // closes the screen and calls back once.
        ASSERT_EQ(done.size(), 1u);
        EXPECT_FALSE(progress->isOpen());
        EXPECT_FLOAT_EQ(progress->loadingBar()->value(), 1.0f);
        EXPECT_FALSE(message->isOpen());
    }
}

TEST_F(ApplicationManagerTest, TheCallbackRunsOnlyAfterTheProgressScreenHasClosed)
{
    Start(Build({Script{2}}));
    bool closingSeen = false;
    for (int i = 0; i < 60 && done.empty(); ++i) {
        Step();
        // Looks for a frame in the middle of the fade: still open, no longer interactable, partly
        // transparent, and with the service already started. The loop ends with the callback, so
        // the fade must have been seen by then.
        closingSeen = closingSeen || (progress->isOpen() && !progress->canvasGroup()->interactable() &&
                                      progress->canvasGroup()->alpha() < 1.0f && calls.size() == 1);
    }
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(closingSeen);
    EXPECT_FALSE(progress->isOpen());
    EXPECT_FLOAT_EQ(progress->canvasGroup()->alpha(), 0.0f);
}

TEST_F(ApplicationManagerTest, AnswersInsideInitializeGoOnInTheSameFrame)
{
    Start(Build({Script{0}, Script{0}, Script{0}}));
    StepUntilSettled();
    ASSERT_EQ(calls.size(), 3u);
    // Takes the part from the @ on, which is the frame number; equal parts mean that no frame
    // passed between the services.
    const std::string first = calls[0].substr(calls[0].find('@'));
    EXPECT_EQ(calls[1].substr(calls[1].find('@')), first);
    EXPECT_EQ(calls[2].substr(calls[2].find('@')), first);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(ApplicationManagerTest, TheFirstFailureShowsItsMessageStopsStartUpAndItsButtonQuits)
{
    struct Case {
        std::size_t failing;
        const char* key;
    };
    for (const Case c : {Case{0, "error"}, Case{1, "error_maintenance"}, Case{2, "error"}}) {
        SCOPED_TRACE(c.failing);
        calls.clear();
        barsSeen.clear();
        done.clear();
        SetUp(); // a fresh scene for each case
        // Three services that answer after three frames each, of which one is then made to fail.
        std::vector<Script> scripts(3, Script{3});
        scripts[c.failing].success = false;
        scripts[c.failing].error = c.key;
        // A capture for each case, so that a line logged by an earlier case cannot satisfy the
        // check.
        engine::LogCapture log;
        Start(Build(scripts));
        StepUntilSettled();

        // The failing service itself was started too: a failure at index 1 leaves two starts.
        EXPECT_EQ(calls.size(), c.failing + 1) << "a service after the failing one started";
        EXPECT_TRUE(
            log.Contains("ApplicationManager: Initialization failed at Service" + std::to_string(c.failing)));
        ASSERT_TRUE(message->isOpen());
        EXPECT_EQ(message->messageText()->text(), Text(c.key));
        EXPECT_TRUE(message->singleSection()->activeSelf());
        EXPECT_TRUE(progress->isOpen()) << "the progress screen stays behind the message";
        EXPECT_TRUE(done.empty());
        EXPECT_FALSE(engine::Application::isQuitting());

        // The tap only begins to close the dialog; the quit follows once it has closed, within the
        // four frames stepped below.
        Tap(message->singleAcceptButton());
        EXPECT_FALSE(engine::Application::isQuitting()) << "quit before the dialog closed";
        Step(4);
        EXPECT_TRUE(engine::Application::isQuitting());
    }
}

TEST_F(ApplicationManagerTest, ASecondAnswerIsLoggedAndIgnored)
{
    Script twice{0};
    twice.answerTwice = true; // succeeds, then fails
    engine::LogCapture log;
    // Both answers come from one call, the second when Service1 has already been started and waits
    // for its two frames. The manager must therefore tell whose answer it is, or the failure would
    // count against Service1.
    Start(Build({twice, Script{2}}));
    StepUntilSettled();

    EXPECT_TRUE(log.Contains(
        "ApplicationManager: Service0 answered its start-up a second time; the answer is ignored"));
    // The ignored failure neither stops Service1 nor opens the message.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(done.size(), 1u);
    EXPECT_FALSE(message->isOpen());
}

TEST_F(ApplicationManagerTest, AServiceThatNeverAnswersKeepsTheProgressScreenUp)
{
    Start(Build({Script{Script::never}, Script{}}));
    // The manager has no time limit of its own that shows within 300 frames; it goes on waiting
    // and does not start the next service.
    Step(300);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(progress->isOpen());
    EXPECT_FALSE(message->isOpen());
    EXPECT_TRUE(done.empty());
}

TEST_F(ApplicationManagerTest, AMarkerWithoutAServiceFailsWithTheGeneralError)
{
    ApplicationManager* manager = Build({Script{}});
    engine::GameObject* empty = engine::GameObject::Create("Empty");
    std::vector<engine::Handle<InitializableObject>> list = manager->initializables();
    // Put in front, so the marker without a service is reached first and the working service
    // behind it must not be started.
    list.insert(list.begin(), empty->AddComponent<InitializableObject>());
    manager->initializables(list);
    engine::LogCapture log;
    Start(manager);
    StepUntilSettled();

    EXPECT_TRUE(log.Contains("ApplicationManager: Empty has no start-up service on it"));
    EXPECT_TRUE(log.Contains("ApplicationManager: Initialization failed at Empty"));
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(message->isOpen());
    EXPECT_EQ(message->messageText()->text(), Text("error"));
}

TEST_F(ApplicationManagerTest, StartsTheCloudServicesUnderTheLowerCaseEnvironmentName)
{
    ApplicationAsset asset;
    asset.environment = ApplicationEnvironment::Development;
    asset.storeUrls = {{"Android", "https://store.example.org/a"}};
    // With no services to wait for, what is left to see is the manager's own work on the cloud
    // services.
    ApplicationManager* manager = Build({}, asset);
    Start(manager);
    StepUntilSettled();
    EXPECT_EQ(engine::CloudServices::Default().environmentName(), "development");
    EXPECT_TRUE(engine::CloudServices::Default().signedIn());
    // The address is the same at both calls, so data returns one kept object and does not build a
    // new one each time.
    EXPECT_EQ(&manager->data(), &manager->data());
    EXPECT_EQ(manager->data().storeUrl, "") << "no store page for this platform";
    EXPECT_EQ(done.size(), 1u);
}

} // namespace
} // namespace Orvalis

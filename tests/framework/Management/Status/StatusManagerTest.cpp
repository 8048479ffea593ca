// SPDX-License-Identifier: MIT
#include "framework/Management/Status/StatusManager.h"

#include "engine/Net/CurlHttpTransport.h"
#include "engine/Net/HttpClient.h"
#include "engine/Platform/Platform.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MessageMenu.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/support/LinkRecorder.h"
#include "tests/support/MenuScene.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace Orvalis {
namespace {

// Versions around this build's own, whatever it is.
std::string Own()
{
    return engine::Platform::ApplicationVersion();
}
// Raises the patch number by one, so 1.4.2 becomes 1.4.3. The parsed version is dereferenced
// unchecked, so the build's own version must have a form that Version::Parse accepts.
std::string Newer()
{
    Version own = *Version::Parse(Own());
    return fmt::format("{}.{}.{}", own.major, own.minor, own.patch + 1);
}
std::string Older()
{
    Version own = *Version::Parse(Own());
    if (own.patch > 0) {
        return fmt::format("{}.{}.{}", own.major, own.minor, own.patch - 1);
    }
    return own.minor > 0 ? fmt::format("{}.{}.99", own.major, own.minor - 1)
                         : fmt::format("{}.99.99", own.major - 1);
}

// What Run presses in the version dialog. With None the dialog is left open, so a gate that waits
// for a press would run into the deadline.
enum class Answer { None, Yes, No };

// Builds the scene the gate needs: the texts, the message dialog and an application with store
// pages. Run then plays one whole start-up check against a given server and reports what the
// player and the caller would have seen.
class StatusManagerTest : public testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        LoadTexts();
        dialog = BuildMessage();
        ApplicationAsset application;
        // The two addresses differ, so the test of opened links also shows that the entry of the
        // running platform was picked.
        application.storeUrls = {{"Android", "https://store.example.org/android/pibo"}, {"Linux", storeUrl}};
        engine::GameObject::Create("ApplicationManager")
            ->AddComponent<ApplicationManager>()
            ->applicationData(application);
    }
    void TearDown() override
    {
        (void)BackendManager::ChooseServer(std::nullopt);
        MenuScene::TearDown();
    }

    // The count is kept beside the answer because a second call of the callback would otherwise
    // just overwrite the first and go unseen.
    struct Outcome {
        std::optional<InitializationResponse> answer;
        bool dialogShown = false;
        int answers = 0;
    };

    // Runs the gate against the server at origin, answering the version dialog if it shows.
    Outcome Run(const std::string& origin, Answer answer)
    {
        // A test calls Run several times with different servers, so the manager left by the
        // previous call is removed first. The Step lets the scene process the destruction before
        // the next server is chosen.
        if (BackendManager* previous = BackendManager::instance()) {
            engine::Object::Destroy(previous->gameObject());
            Step();
        }
        EXPECT_TRUE(BackendManager::ChooseServer(std::string_view(origin)));
        Outcome outcome;
        // The callback writes into a local of Run, so it must not be called after Run has
        // returned.
        StatusManager::instance()->Initialize([&](InitializationResponse response) {
            outcome.answer = response;
            ++outcome.answers;
        });
        // A gate that does not answer ends the loop after 15 seconds with an empty answer, which
        // the tests assert on, instead of hanging the run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!outcome.answer && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // An open dialog may not take input yet, so the press waits until its group is
            // interactable. dialogShown makes this block run once, or a dialog still open in the
            // next frame would be pressed again.
            if (dialog->isOpen() && dialog->canvasGroup()->interactable() && !outcome.dialogShown) {
                outcome.dialogShown = true;
                EXPECT_EQ(dialog->messageText()->text(),
                          LocalizationManager::instance()->Translate("Message", "dialogue_version"));
                EXPECT_TRUE(dialog->multipleSection()->activeSelf());
                if (answer != Answer::None) {
                    (answer == Answer::Yes ? dialog->multipleAcceptButton() : dialog->multipleCancelButton())
                        ->onClick()
                        .Invoke();
                }
            }
        }
        // Ten more frames after the answer give a wrong second answer the chance to arrive and be
        // counted.
        Step(10);
        return outcome;
    }

    static constexpr const char* storeUrl = "https://pibo.example.org/download";
    MessageMenu* dialog = nullptr;
};

TEST_F(StatusManagerTest, GateAgainstTheRealBackend)
{
    struct Case {
        std::string status;
        std::string serverVersion;
        Answer answer;
        bool success;
        std::string error;
        bool dialog;
        bool opensStore; // this platform's store page, for the update
    };
    // Only a server newer than the build brings up the dialog, and both buttons end in failure;
    // Yes also opens the store page. Maintenance comes before the version: an inactive server
    // gives error_maintenance and no dialog even when it is newer. The error reads "error" on
    // success too, so callers have to look at success first.
    const Case cases[] = {
        {"Active", Own(), Answer::None, true, "error", false, false},
        {"Active", Older(), Answer::None, true, "error", false, false},
        {"Active", Newer(), Answer::Yes, false, "error", true, true},
        {"Active", Newer(), Answer::No, false, "error", true, false},
        {"Inactive", Newer(), Answer::None, false, "error_maintenance", false, false},
        {"Inactive", Own(), Answer::None, false, "error_maintenance", false, false},
        {"Inactive", Older(), Answer::None, false, "error_maintenance", false, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status + " " + c.serverVersion);
        // The index gives the backends of this test different names, from StatusManagerTest.0 to
        // StatusManagerTest.6.
        test::LiveBackend server("StatusManagerTest." + std::to_string(index++),
                                 {"--status", c.status, "--server-version", c.serverVersion});
        ASSERT_TRUE(server.running());
        // Created anew for each case and before Run, so it holds just the links opened by that
        // case.
        engine::test::LinkRecorder links;
        Outcome outcome = Run(server.Url(""), c.answer);
        EXPECT_EQ(links.opened,
                  c.opensStore ? std::vector<std::string>{storeUrl} : std::vector<std::string>{});
        ASSERT_TRUE(outcome.answer);
        EXPECT_EQ(outcome.answers, 1);
        EXPECT_EQ(outcome.answer->success, c.success);
        EXPECT_EQ(outcome.answer->error, c.error);
        EXPECT_EQ(outcome.dialogShown, c.dialog);
        // The status that was read stays available even when the gate refuses to go on.
        ASSERT_TRUE(StatusManager::instance()->data());
        EXPECT_EQ(engine::EnumName(StatusManager::instance()->data()->status), c.status);
        EXPECT_FALSE(dialog->isOpen()) << "the dialog closed before the answer";
        // Drops the kept-alive connection, so the server stops at once instead of waiting it out.
        engine::HttpClient::Default().SetTransport(std::make_unique<engine::CurlHttpTransport>());
    }
}

TEST_F(StatusManagerTest, RepliesThatCannotBeReadStopWithTheGeneralError)
{
    httplib::Server stub;
    // The handler holds a reference to this string, so assigning it before a request changes what
    // the one running server replies.
    std::string reply;
    stub.Get("/status", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(reply, "application/json");
    });
    // One request per connection: the server closes it after the reply, so stop() has no idle
    // connection to wait for.
    stub.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, and a free port chosen by the
    // system avoids clashes with other processes.
    int port = stub.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { stub.listen_after_bind(); });
    // The data field is itself JSON text inside a JSON string, hence the escaped quotes. For "1.2"
    // and "Active" the inner text is {"version":"1.2","status":"Active"}.
    auto envelope = [](const std::string& version, const std::string& status) {
        return R"({"success":true,"message":"","data":"{\"version\":\")" + version + R"(\",\"status\":\")" +
               status + R"(\"}"})";
    };
    struct Case {
        std::string name;
        std::string reply;
    };
    // The inactive backend with the version "soon" gives the general error, not error_maintenance:
    // the data must be readable as a whole before its status counts.
    const Case cases[] = {
        {"status in the wrong case", envelope(Own(), "active")},
        {"an unknown status", envelope(Own(), "Paused")},
        {"a version of two parts", envelope("1.2", "Active")},
        {"a version with a letter", envelope("1.x.0", "Active")},
        {"an inactive backend with no readable version", envelope("soon", "Inactive")},
        {"data that is no JSON", R"({"success":true,"message":"","data":"Active"})"},
        {"the failure envelope", R"({"success":false,"message":"","data":""})"},
        {"no envelope at all", "<html>down</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply = c.reply;
        Outcome outcome = Run("http://127.0.0.1:" + std::to_string(port), Answer::None);
        ASSERT_TRUE(outcome.answer);
        EXPECT_EQ(outcome.answers, 1);
        EXPECT_FALSE(outcome.answer->success);
        EXPECT_EQ(outcome.answer->error, "error");
        EXPECT_FALSE(outcome.dialogShown);
    }
    // stop() makes listen_after_bind return, which lets the join finish. The thread must be joined
    // before it goes out of scope, since destroying a joinable std::thread ends the process.
    stub.stop();
    serving.join();
}

} // namespace
} // namespace Orvalis

// SPDX-License-Identifier: MIT
// The review prompt on its launch, and where each answer leads, through the real message dialog.
#include "game/Menu/ReviewMenu.h"

#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Management/TimeManager.h"
#include "game/Menu/PromptMenuTemplates.h"
#include "tests/framework/Support/SuiteFile.h"
#include "tests/support/LinkRecorder.h"
#include "tests/support/MenuScene.h"

#include <memory>

namespace {

// Drives the review prompt by writing the launch count it depends on, then follows each answer
// into the message dialog and on to the link that is opened. The prompt, the time service and the
// application data are wired up in SetUp, with a key-value store of the test's own. A recorder
// collects opened links, so a test can compare them with the addresses configured here.
class ReviewMenuTest : public Orvalis::testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        const std::filesystem::path file = Orvalis::test::SuiteFile("review-menu.sqlite");
        // A file left by an earlier run would bring its launch count along; removing one that does
        // not exist is no error.
        std::filesystem::remove(file);
        store = std::move(engine::KeyValueStore::Open(file)).value();
        TimeManager::instance()->store(*store);
        Orvalis::ApplicationAsset application;
        application.supportUrl = "https://support.example.com/pibo";
        // Keyed by the platform the test runs on, so the store address is found wherever the suite
        // is built.
        application.storeUrls = {{engine::Platform::Identifier(), "https://store.example.com/pibo"}};
        Orvalis::ApplicationManager::instance()->applicationData(application);
        review = PromptMenuTemplates::BuildReviewMenu(MenuCanvas());
        // Built after the prompt so that the dialog lies above it.
        message = Orvalis::BuildMessageMenu(MenuCanvas());
        Step();
    }

    // Starts counted before this one, as the time service keeps them.
    void Launches(int count) { ASSERT_TRUE(store->SetInt(TimeManager::countKey, count)); }

    std::unique_ptr<engine::KeyValueStore> store;
    ReviewMenu* review = nullptr;
    Orvalis::MessageMenu* message = nullptr;
    engine::test::LinkRecorder links;
};

TEST_F(ReviewMenuTest, ShowsOnlyOnTheLaunchAfterItsCount)
{
    // The loop below compares with a literal 3, so a changed default stops the test here first.
    ASSERT_EQ(review->count(), 3);
    for (int count = 0; count <= 5; ++count) {
        SCOPED_TRACE(count);
        Launches(count);
        const bool shown = review->Open();
        Step(6);
        // The count must match exactly: 4 and 5 stay closed just like 0 to 2, so a missed launch
        // is not made up for later.
        EXPECT_EQ(shown, count == 3);
        EXPECT_EQ(review->isOpen(), shown);
        review->Close();
        Step(6);
    }
}

TEST_F(ReviewMenuTest, EachAnswerAsksThenOpensItsPageOnAYes)
{
    struct Case {
        const char* what;
        bool positive;
        const char* question;
        bool yes;
        // The complete list of links expected, in order; empty means that the answer opens
        // nothing.
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"likes it, rates it", true, "dialogue_review_true", true, {"https://store.example.com/pibo"}},
        {"likes it, not now", true, "dialogue_review_true", false, {}},
        {"does not, tells support",
         false,
         "dialogue_review_false",
         true,
         {"https://support.example.com/pibo"}},
        {"does not, says nothing", false, "dialogue_review_false", false, {}},
    };
    // Written once for all four cases, so the test also relies on the prompt leaving the count
    // alone when it is shown and answered.
    Launches(review->count());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The recorder lives as long as the test, so links from the previous case would otherwise
        // be counted again.
        links.opened.clear();
        ASSERT_TRUE(review->Open());
        Step(6);
        (test.positive ? review->positiveButton() : review->negativeButton())->onClick().Invoke();
        // Twice the usual wait, since the prompt has to close and the dialog to open before the
        // next checks.
        Step(12);
        EXPECT_FALSE(review->isOpen());
        ASSERT_TRUE(message->isOpen());
        EXPECT_EQ(message->messageText()->text(),
                  Orvalis::LocalizationManager::instance()->Translate("Message", test.question));
        (test.yes ? message->multipleAcceptButton() : message->multipleCancelButton())->onClick().Invoke();
        Step(6);
        EXPECT_EQ(links.opened, test.opened);
    }
}

} // namespace

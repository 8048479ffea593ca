// SPDX-License-Identifier: MIT
// The advertising service's flows over the mediation stand-in: each request calls back exactly once,
// with the reward only when the stand-in reported it, whatever the stand-in does.
#include "AdvertisementFixture.h"

#include "engine/UI/Button.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Orvalis::testing {
namespace {

using engine::AdLoadOutcome;

class AdvertisementManagerTest : public AdvertisementFixture {};

struct RewardedCase {
    const char* name;
    AdLoadOutcome outcome;
    // Seconds after the advert appears that the player taps its close control; negative: not at all.
    float closeAfter;
    float rewardAfterCloseSeconds;
    bool rewardedResult;
    // Seconds from the request by which the answer must have come, and before which it must not.
    float answeredBy;
    float notBefore;
};

class RewardedFlowTest : public AdvertisementFixture, public ::testing::WithParamInterface<RewardedCase> {};

// Plays the player by hand, frame by frame, and keeps its own clock in now, because the answer is
// checked against a time window as well as for its value.
TEST_P(RewardedFlowTest, AnswersOnceWithTheRewardOnlyWhenTheStandInReportedIt)
{
    const RewardedCase& given = GetParam();
    Script({given.outcome}, given.rewardAfterCloseSeconds);
    Start();

    int answers = 0;
    std::optional<bool> result;
    // Stays negative when no answer comes. The callback reads now by reference, so an answer given
    // inside Step carries the time at which that frame began.
    float answeredAt = -1.0f;
    float now = 0.0f;
    manager().ShowRewarded("gift", [&](bool earned) {
        ++answers;
        result = earned;
        answeredAt = now;
    });
    float shownFor = 0.0f;
    bool closed = false;
    // Forty seconds: past every wait of the service, so a second answer would have come by then.
    for (; now < 40.0f; now += frame) {
        // The screen is fetched anew each frame because it is null while no advert is up.
        engine::AdvertScreen* advert = sdk().screen();
        if (advert != nullptr && !closed) {
            // Counts from the advert's appearance and not from the request, so the time spent
            // loading does not shorten the watching time of a case.
            shownFor += frame;
            if (given.closeAfter >= 0.0f && shownFor >= given.closeAfter) {
                closed = true;
                // The branch adds one frame and continue still runs the loop's own increment, so
                // the tap moves now on by two frames. The closed flag keeps it to a single tap.
                Tap(advert->closeButton());
                now += frame;
                continue;
            }
        }
        Step();
    }
    EXPECT_EQ(answers, 1);
    // The value is read on the next line, so a missing answer has to end the test here.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, given.rewardedResult);
    EXPECT_LE(answeredAt, given.answeredBy);
    EXPECT_GE(answeredAt, given.notBefore);
    // A flow that stayed marked as running would make the service turn down the next rewarded
    // request.
    EXPECT_FALSE(manager().rewardedRunning());
}

// The windows follow from a load of 0.5 seconds. Watched to the end, the tap falls at 0.5 + 4.5 =
// 5 seconds, between 4 and 6. Closed early, it falls at 0.5 + 1.25 = 1.75, yet the answer may not
// come before 2.5, because the service must first wait a while for a late reward. With the reward
// 3 seconds after the close, the answer is due near 8, between 7.5 and 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedFlowTest,
    ::testing::Values(
        // The stand-in reports "unavailable" as the video opens; that speaks of the next video.
        RewardedCase{"WatchedToTheEnd", AdLoadOutcome::Fill, AdvertisementFixture::advertSeconds + 0.5f,
                     -1.0f, true, 6.0f, 4.0f},
        RewardedCase{"ClosedBeforeTheEnd", AdLoadOutcome::Fill,
                     AdvertisementFixture::skipAfterSeconds + 0.25f, -1.0f, false, 4.0f, 2.5f},
        // The reward comes three seconds after the close, well past the brief grace.
        RewardedCase{"RewardedLateAfterTheClose", AdLoadOutcome::Fill,
                     AdvertisementFixture::advertSeconds + 0.5f, 3.0f, true, 9.0f, 7.5f},
        RewardedCase{"NoFill", AdLoadOutcome::NoFill, -1.0f, -1.0f, false, 1.0f, 0.0f},
        RewardedCase{"ShowFails", AdLoadOutcome::ShowFail, -1.0f, -1.0f, false, 1.0f, 0.0f},
        RewardedCase{"LoadStalls", AdLoadOutcome::Stall, -1.0f, -1.0f, false,
                     AdvertisementManager::loadTimeoutSeconds + 0.5f,
                     AdvertisementManager::loadTimeoutSeconds - 0.5f}),
    [](const ::testing::TestParamInfo<RewardedCase>& param) { return std::string(param.param.name); });

// One interstitial request. There is no lower time bound here, since no reward has to be waited
// for.
struct InterstitialCase {
    const char* name;
    AdLoadOutcome outcome;
    bool showsAdvert;
    float answeredBy;
};

class InterstitialFlowTest : public AdvertisementFixture,
                             public ::testing::WithParamInterface<InterstitialCase> {};

// Closes the advert as soon as it allows it, and expects the same single callback when nothing
// could be shown, so a caller can always go on from there.
TEST_P(InterstitialFlowTest, AnswersOnceWhetherOrNotAnAdvertWasShown)
{
    const InterstitialCase& given = GetParam();
    Script({given.outcome});
    Start();

    int answers = 0;
    float now = 0.0f;
    float answeredAt = -1.0f;
    manager().ShowInterstitial("bedMenu", [&] {
        ++answers;
        answeredAt = now;
    });
    bool sawAdvert = false;
    for (; now < 30.0f; now += frame) {
        engine::AdvertScreen* advert = sdk().screen();
        // A screen that is up but not yet closable is simply stepped over, so sawAdvert means that
        // the advert stayed long enough to be skipped.
        if (advert != nullptr && advert->closable()) {
            sawAdvert = true;
            Tap(advert->closeButton());
            now += frame;
            continue;
        }
        Step();
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(sawAdvert, given.showsAdvert);
    EXPECT_LE(answeredAt, given.answeredBy);
    // The loop runs to 30 seconds, so an advert left open or opened late would still be found
    // here.
    EXPECT_EQ(sdk().screen(), nullptr);
    EXPECT_FALSE(manager().interstitialRunning());
}

// A filled advert loads in 0.5 seconds and can be skipped after 1 more, so its answer is due near
// 1.5, within the 2 allowed. A stalled load is given up at the service's own timeout, with half a
// second to spare.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialFlowTest,
    ::testing::Values(InterstitialCase{"ShownAndSkipped", AdLoadOutcome::Fill, true, 2.0f},
                      InterstitialCase{"NoFill", AdLoadOutcome::NoFill, false, 1.0f},
                      InterstitialCase{"ShowFails", AdLoadOutcome::ShowFail, false, 1.0f},
                      InterstitialCase{"LoadStalls", AdLoadOutcome::Stall, false,
                                       AdvertisementManager::loadTimeoutSeconds + 0.5f}),
    [](const ::testing::TestParamInfo<InterstitialCase>& param) { return std::string(param.param.name); });

// One advert that is shown, clicked and closed covers five of the events; the load failure needs a
// second request.
TEST_F(AdvertisementManagerTest, EachInterstitialEventIsLoggedUnderItsHandlerName)
{
    Script({AdLoadOutcome::Fill, AdLoadOutcome::NoFill});
    Start();
    manager().ShowInterstitial("bedMenu", [] {});
    // The advert becomes closable about 1.5 seconds after the request, so 3 seconds are enough.
    // The assertion guards the taps below, which read through the screen pointer.
    ASSERT_TRUE(StepUntil([&] { return sdk().screen() != nullptr && sdk().screen()->closable(); }, 3.0f));
    // The click has to come before the close, as the screen is gone once the advert has closed.
    Tap(sdk().screen()->actionButton());
    Tap(sdk().screen()->closeButton());
    // The second scripted outcome is NoFill, which brings the load failure. The first flow must
    // have ended by now, or this request would be turned down without a load.
    manager().ShowInterstitial("endMinigame", [] {});
    StepSeconds(1.0f);
    for (const char* handler :
         {"InterstitialOnAdReadyEvent", "InterstitialOnAdOpenedEvent", "InterstitialOnAdShowSucceededEvent",
          "InterstitialOnAdClickedEvent", "InterstitialOnAdClosedEvent", "InterstitialOnAdLoadFailed"}) {
        EXPECT_TRUE(log.Contains(std::string("AdvertisementManager: ") + handler)) << handler;
    }
}

// A second flow of a kind while one runs would hear the first one's events and answer twice.
TEST_F(AdvertisementManagerTest, ARequestWhileOneOfItsKindRunsIsAnsweredAtOnceAndTheFirstGoesOn)
{
    Script({AdLoadOutcome::Fill});
    Start();
    std::vector<std::string> answers;
    manager().ShowRewarded("gift",
                           [&](bool earned) { answers.push_back(earned ? "first rewarded" : "first not"); });
    manager().ShowRewarded(
        "endMinigame", [&](bool earned) { answers.push_back(earned ? "second rewarded" : "second not"); });
    // No frame has been stepped since the requests, so the refusal must have come from inside the
    // second call.
    EXPECT_EQ(answers, std::vector<std::string>{"second not"});
    // Nobody taps the close control: a load of 0.5 seconds and an advert of 4 fit well within the
    // ten seconds.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }, 10.0f));
    EXPECT_EQ(answers.back(), "first rewarded");
}

TEST_F(AdvertisementManagerTest, StartUpAnswersOnceEvenWhenTheSdkReportsItsStartTwice)
{
    Script({});
    int answers = 0;
    manager().Initialize([&](InitializationResponse response) {
        ++answers;
        EXPECT_TRUE(response.success);
        // The response carries the text "error" even on success, so a caller has to go by the
        // success flag and not by the text.
        EXPECT_EQ(response.error, "error");
    });
    StepSeconds(0.5f);
    // Raises the SDK's event a second time by hand. The wait after it runs past the timeout, so
    // neither the repeated event nor the timer may answer again.
    sdk().onInitializationCompleted.Raise();
    StepSeconds(AdvertisementManager::initializationTimeoutSeconds + 1.0f);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdvertisementManagerTest, StartUpAnswersFailureOnceWhenTheSdkNeverReportsItsStart)
{
    Script({}, -1.0f, /*completesInitialization*/ false);
    std::vector<bool> answers;
    manager().Initialize([&](InitializationResponse response) { answers.push_back(response.success); });
    // The checks stand half a second before and half a second after the timeout, which pins the
    // failure to it.
    StepSeconds(AdvertisementManager::initializationTimeoutSeconds - 0.5f);
    EXPECT_TRUE(answers.empty());
    StepSeconds(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The SDK may still report its start after the service has given up; the failure already
    // answered has to stand.
    sdk().onInitializationCompleted.Raise();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdvertisementManagerTest, AFailingBannerIsTriedAgainAfterLongerAndLongerWaitsUntilItShows)
{
    Script({AdLoadOutcome::NoFill, AdLoadOutcome::NoFill, AdLoadOutcome::NoFill, AdLoadOutcome::Fill});
    Start();
    // Counts over the whole captured log at each call, so the numbers below are totals since the
    // start of the test.
    auto failures = [&] {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.find("BannerOnAdLoadFailedEvent") != std::string::npos;
        });
    };
    manager().ShowBanner("house", engine::BannerSize::Banner, engine::BannerPosition::Bottom);
    // Tries at 0, 5.5 and 16 seconds fail; the one at 36.5 fills.
    StepSeconds(5.25f);
    EXPECT_EQ(failures(), 1);
    StepSeconds(30.5f);
    EXPECT_EQ(failures(), 3);
    EXPECT_EQ(sdk().banner(), nullptr);
    StepSeconds(1.5f);
    EXPECT_NE(sdk().banner(), nullptr);
    EXPECT_TRUE(log.Contains("AdvertisementManager: BannerOnAdLoadedEvent"));

    manager().HideBanner();
    Step();
    EXPECT_EQ(sdk().banner(), nullptr);
}

TEST_F(AdvertisementManagerTest, HidingABannerThatKeepsFailingStopsItsTries)
{
    // The second outcome is a fill, so a try that was not stopped would show a banner and fail the
    // test.
    Script({AdLoadOutcome::NoFill, AdLoadOutcome::Fill});
    Start();
    manager().ShowBanner("house", engine::BannerSize::Banner, engine::BannerPosition::Top);
    // The first try fails at 0.5 seconds, so the banner is hidden during the wait. The next try
    // would start at 5.5 and fill at 6, well inside the ten seconds that follow.
    StepSeconds(1.0f);
    manager().HideBanner();
    StepSeconds(10.0f);
    EXPECT_EQ(sdk().banner(), nullptr);
    EXPECT_FALSE(log.Contains("BannerOnAdLoadedEvent"));
}

} // namespace
} // namespace Orvalis::testing

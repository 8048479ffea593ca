// SPDX-License-Identifier: MIT
#include "TweenFixture.h"

#include "engine/Scene/Object.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd)
{
    // byObject picks whether the target is named by its GameObject or by the Dial the tween was
    // started on; value and ran are what the target's dial and callback must show afterwards.
    struct Case {
        const char* name;
        bool complete;
        bool withCallback;
        bool byObject;
        float value;
        bool ran;
    };
    const Case cases[] = {
        {"kill", false, false, false, 0.3f, false},
        {"kill by its object", false, false, true, 0.3f, false},
        {"complete", true, true, false, 1.0f, true},
        {"complete by its object", true, true, true, 1.0f, true},
        {"complete without callback", true, false, false, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dial* dial = MakeDial("dial");
        Dial* other = MakeDial("other");
        // The callbacks hold these flags by reference. Every tween of a case is finished or
        // stopped before the iteration ends, so none outlives them.
        bool ran = false;
        bool otherRan = false;
        Turn(dial, 1.0f, 1.0f).OnComplete([&] { ran = true; });
        Turn(other, 1.0f, 1.0f).OnComplete([&] { otherRan = true; });
        // 9 of 30 frames leave both dials at 0.3, the value at which a kill must stop.
        Frame(9);
        TweenTarget target = c.byObject ? TweenTarget(dial->gameObject()) : TweenTarget(dial);
        if (c.complete) {
            Tweens::Complete(target, c.withCallback);
        } else {
            Tweens::Kill(target);
        }
        // Checked before another frame is stepped, so Kill and Complete have to take effect at
        // once.
        EXPECT_NEAR(dial->value(), c.value, 1e-5f);
        EXPECT_EQ(ran, c.ran);
        // 39 frames in total take the other tween past its 30, while a surviving tween on the
        // target would move the value away from what was just read.
        Frame(30);
        // Nothing of the target plays or calls back afterwards; the other target runs its course.
        EXPECT_NEAR(dial->value(), c.value, 1e-5f);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(other->value(), 1.0f);
        EXPECT_TRUE(otherRan);
    }
}

TEST_F(TweenTest, TweensUpdateInStartOrderSoTheLaterOneOnATargetWins)
{
    Dial* first = MakeDial("first");
    Dial* second = MakeDial("second");
    // The dial created second is started first, so the order of writes below shows the order of
    // starting and not that of creating the objects.
    Turn(second, 5.0f, 1.0f);
    Turn(first, 10.0f, 1.0f);
    Turn(first, -10.0f, 0.5f);
    Frame(1);
    EXPECT_EQ(Dial::Writes(), (Strings{"second", "first", "first"}));
    Frame(10);
    // After 11 frames the longer tween alone would be near 3.7, while the shorter one is near -7;
    // the sign shows whose write came last.
    EXPECT_LT(first->value(), 0.0f);
    Frame(20);
    // The longer first tween keeps writing once the second has ended.
    EXPECT_EQ(first->value(), 10.0f);
}

TEST_F(TweenTest, EndsOnTheFrameItsDurationIsReachedWithTheExactEndValue)
{
    Dial* dial = MakeDial("dial");
    int completions = 0;
    Turn(dial, 0.7f, 0.3f).OnComplete([&] { ++completions; });
    // 8 / 30 is about 0.267, still short of 0.3; the ninth frame reaches it. The step is a rounded
    // float, so nine of them need not add up to exactly 0.3, yet the tween must end there and not
    // a frame later.
    Frame(8);
    EXPECT_LT(dial->value(), 0.7f);
    EXPECT_EQ(completions, 0);
    Frame(1);
    EXPECT_EQ(dial->value(), 0.7f);
    EXPECT_EQ(completions, 1);
    Frame(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsSilently)
{
    Dial* dial = MakeDial("dial");
    bool ran = false;
    TweenHandle tween = Turn(dial, 1.0f, 0.5f).OnComplete([&] { ran = true; });
    Frame(3);
    // Three of the tween's 15 frames have played. The handle is asked only after the object is
    // gone, so it must stay usable without its target.
    Object::Destroy(dial->gameObject());
    Frame(30);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(ran);
}

TEST_F(TweenTest, KillFromInsideACompletionStopsTheOtherTweensOfThatTarget)
{
    Dial* dial = MakeDial("dial");
    Dial* selfCompleting = MakeDial("self");
    bool laterRan = false;
    int completions = 0;
    // Both tweens on this dial last 3 frames and fall due together. The first one to complete
    // kills the second, whose own completion must then be skipped within the same update.
    Turn(dial, 1.0f, 0.1f).OnComplete([&] { Tweens::Kill(dial); });
    TweenHandle later = Turn(dial, 2.0f, 0.1f).OnComplete([&] { laterRan = true; });
    // Completing a target from its own completion must not run that completion again.
    Turn(selfCompleting, 1.0f, 0.1f).OnComplete([&] {
        ++completions;
        Tweens::Complete(selfCompleting);
    });
    Frame(10);
    EXPECT_FALSE(laterRan);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenStartedByACompletionFirstPlaysNextFrame)
{
    Dial* dial = MakeDial("dial");
    TweenHandle chained;
    // chained is filled in from inside the completion, while the update that raised it is still
    // under way.
    Turn(dial, 1.0f, frame).OnComplete([&] { chained = Turn(dial, 0.0f, 2 * frame); });
    Frame(1);
    // If the new tween already played on this frame, the dial would read 0.5 here and not 1.
    EXPECT_EQ(dial->value(), 1.0f);
    Frame(1);
    EXPECT_NEAR(dial->value(), 0.5f, 1e-5f);
    Frame(1);
    EXPECT_EQ(dial->value(), 0.0f);
    EXPECT_FALSE(chained.IsActive());
}

TEST_F(TweenTest, DelayReadsTheStartValueLateAndLoopsRestartOrTurnBack)
{
    Dial* delayed = MakeDial("delayed");
    Dial* restarted = MakeDial("restarted");
    Dial* yoyo = MakeDial("yoyo");
    Turn(delayed, 1.0f, 10 * frame).SetDelay(10 * frame);
    Turn(restarted, 1.0f, 10 * frame).SetLoops(2);
    Turn(yoyo, 1.0f, 10 * frame).SetLoops(2, LoopType::Yoyo);
    // Written after the tween was started but before its delay is over. A start value read late
    // gives (0.5 + 1) / 2 = 0.75 halfway; one read at once would give 0.5.
    delayed->value(0.5f);
    Frame(10);
    EXPECT_EQ(delayed->value(), 0.5f);
    // On the boundary between two passes a restarting loop already reads as the start of the next
    // pass, while a yoyo reads the same at the end of one and the start of the other.
    EXPECT_NEAR(restarted->value(), 0.0f, 1e-5f);
    EXPECT_NEAR(yoyo->value(), 1.0f, 1e-5f);
    Frame(5);
    EXPECT_NEAR(delayed->value(), 0.75f, 1e-5f);
    EXPECT_NEAR(restarted->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(yoyo->value(), 0.5f, 1e-5f);
    Frame(5);
    EXPECT_EQ(delayed->value(), 1.0f);
    // The last pass ends on its own end value and does not wrap to the start again; the yoyo,
    // whose second pass runs backwards, ends at 0.
    EXPECT_EQ(restarted->value(), 1.0f);
    EXPECT_EQ(yoyo->value(), 0.0f);
}

TEST_F(TweenTest, SequencePlaysChildrenInTurnAndLoopsFromTheFirst)
{
    Dial* hand = MakeDial("hand");
    Strings ends;
    SequenceHandle sequence = Tweens::NewSequence();
    // One pass takes 10 + 5 + 5 = 20 frames. The middle child goes from 1 to 1, so it only holds
    // the value, and the loop count of -1 repeats the pass without end.
    sequence.Append(Turn(hand, 1.0f, 10 * frame).OnComplete([&] { ends.push_back("out"); }))
        .Append(Turn(hand, 1.0f, 5 * frame))
        .Append(Turn(hand, 0.0f, 5 * frame).OnComplete([&] { ends.push_back("back"); }))
        .SetLoops(-1);
    Frame(5);
    EXPECT_NEAR(hand->value(), 0.5f, 1e-5f);
    Frame(10);
    EXPECT_NEAR(hand->value(), 1.0f, 1e-5f);
    Frame(5);
    EXPECT_NEAR(hand->value(), 0.0f, 1e-5f);
    EXPECT_EQ(ends, (Strings{"out", "back"}));
    // Second pass: the first child writes again and the later ones keep still until reached.
    Frame(5);
    EXPECT_NEAR(hand->value(), 0.5f, 1e-5f);
    // Frame 40 closes the second pass, so each callback has run once per pass.
    Frame(15);
    EXPECT_EQ(ends, (Strings{"out", "back", "out", "back"}));
    // Killing the target of a child kills the whole endless sequence.
    Frame(3);
    // Three frames into the third pass the dial is on its way up, so a sequence that went on would
    // change it within the next 10 frames.
    float stopped = hand->value();
    Tweens::Kill(hand);
    Frame(10);
    EXPECT_EQ(hand->value(), stopped);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, JoinedChildrenRunTogetherAndCompletingOneTargetCompletesTheSequence)
{
    Dial* a = MakeDial("a");
    Dial* b = MakeDial("b");
    bool aEnded = false;
    bool sequenceEnded = false;
    Tweens::NewSequence()
        .Append(Turn(a, 1.0f, 10 * frame).OnComplete([&] { aEnded = true; }))
        .Join(Turn(b, 1.0f, 10 * frame))
        .AppendInterval(1.0f)
        .OnComplete([&] { sequenceEnded = true; });
    // Five frames are halfway through the joined pair, with the one-second interval still to come.
    Frame(5);
    EXPECT_NEAR(a->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(b->value(), 0.5f, 1e-5f);
    // Only b is named, yet a must jump to its end too, and both callbacks must have run by the
    // time this call returns, with no frame stepped.
    Tweens::Complete(b);
    EXPECT_EQ(a->value(), 1.0f);
    EXPECT_EQ(b->value(), 1.0f);
    EXPECT_TRUE(aEnded);
    EXPECT_TRUE(sequenceEnded);
}

} // namespace
} // namespace engine::test

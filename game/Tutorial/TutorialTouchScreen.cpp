// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialTouchScreen.h"

#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UITweens.h"
#include "game/Management/InputManager.h"

#include <array>
#include <utility>

namespace {

// Runs a looping hand animation for one drag and waits for the swipe that matches it. Open records
// the drag and the callback and starts the loop; OnSwipe compares each incoming swipe with the
// awaited drag, offers it to the scene if asked to, then clears the wait and runs the callback.
// The awaited field is the switch they share: while it is None, swipes are ignored. Open, Stop and
// a completed swipe all end the animation through KillHint.
bool SameDirection(engine::Vector2 a, engine::Vector2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

} // namespace

void TutorialTouchScreen::parts(const Parts& value)
{
    hand = value.handCanvasGroup;
    handRect = value.handTransform;
    top = value.topPoint;
    bottom = value.bottomPoint;
    left = value.leftPoint;
    right = value.rightPoint;
}

TutorialDrag TutorialTouchScreen::DragOf(engine::Vector2 direction)
{
    // Only unit vectors along an axis match: (0, 1) gives Bottom_Top, while (1, 1) lies at a
    // squared distance of 1 from its nearest axes, far above 1e-10, and gives None.
    constexpr std::array<std::pair<engine::Vector2, TutorialDrag>, 4> axes{{
        {{0.0f, 1.0f}, TutorialDrag::Bottom_Top},
        {{0.0f, -1.0f}, TutorialDrag::Top_Bottom},
        {{-1.0f, 0.0f}, TutorialDrag::Right_Left},
        {{1.0f, 0.0f}, TutorialDrag::Left_Right},
    }};
    for (const auto& [axis, drag] : axes) {
        if (SameDirection(direction, axis)) {
            return drag;
        }
    }
    return TutorialDrag::None;
}

void TutorialTouchScreen::Open(TutorialDrag direction, bool sendToScene, Callback callback)
{
    if (direction == TutorialDrag::None) {
        return;
    }
    // A second Open replaces the pending wait, and the earlier callback is dropped without being
    // run.
    awaited = direction;
    toScene = sendToScene;
    done = std::move(callback);
    KillHint();

    engine::RectTransform* from = nullptr;
    engine::RectTransform* to = nullptr;
    switch (direction) {
    case TutorialDrag::Bottom_Top:
        from = bottom.get();
        to = top.get();
        break;
    case TutorialDrag::Top_Bottom:
        from = top.get();
        to = bottom.get();
        break;
    case TutorialDrag::Right_Left:
        from = right.get();
        to = left.get();
        break;
    case TutorialDrag::Left_Right:
        from = left.get();
        to = right.get();
        break;
    case TutorialDrag::None:
        break;
    }
    engine::RectTransform* rect = handRect.get();
    engine::CanvasGroup* group = hand.get();
    if (from == nullptr || to == nullptr || rect == nullptr || group == nullptr) {
        return; // a hint without its hand still waits for the swipe
    }
    const engine::Vector2 origin = from->anchoredPosition();
    const engine::Vector2 destination = to->anchoredPosition();
    rect->anchoredPosition(origin);
    // The alpha rises from 0 to 1 by 0.3 s, holds until 1.1 s and is back at 0 by 1.4 s, so the
    // return move from 1.5 s to 1.7 s goes unseen.
    group->alpha(0.0f);
    // Out, hold and back, with the hand visible on the way out and through the hold and fading at its end.
    hint = engine::Tweens::NewSequence()
               .Append(engine::UITweens::MoveAnchored(rect, destination, moveTime))
               .Append(engine::UITweens::MoveAnchored(rect, destination, holdTime))
               .Append(engine::UITweens::MoveAnchored(rect, origin, returnTime))
               .Insert(0.0f, engine::UITweens::Fade(group, 1.0f, 0.3f))
               .Insert(0.3f, engine::UITweens::Fade(group, 1.0f, 0.8f))
               .Insert(1.1f, engine::UITweens::Fade(group, 0.0f, 0.3f));
    hint.SetLoops(-1);
}

void TutorialTouchScreen::Stop()
{
    KillHint();
    awaited = TutorialDrag::None;
    done = {};
}

void TutorialTouchScreen::KillHint()
{
    hint.Kill();
    if (engine::RectTransform* rect = handRect.get()) {
        engine::Tweens::Kill(rect);
    }
    if (engine::CanvasGroup* group = hand.get()) {
        engine::Tweens::Kill(group);
        // A loop cut short would leave the hand at whatever alpha it had reached.
        group->alpha(0.0f);
    }
}

void TutorialTouchScreen::OnEnable()
{
    swipes = InputManager::OnDeltaDrag.Add([this](engine::Vector2 direction) { OnSwipe(direction); });
}

void TutorialTouchScreen::OnDisable()
{
    swipes.Reset();
}

void TutorialTouchScreen::OnSwipe(engine::Vector2 direction)
{
    if (awaited == TutorialDrag::None || DragOf(direction) != awaited) {
        return;
    }
    // A swipe the scene declines, or one made while no sink is set, leaves the wait in place so
    // that the player can try again.
    if (toScene && !(scene && scene(direction))) {
        return;
    }
    KillHint();
    // The wait is cleared before the callback runs, so the callback may call Open for the next
    // step without that new wait being wiped afterwards.
    Callback callback = std::move(done);
    done = {};
    awaited = TutorialDrag::None;
    if (callback) {
        callback();
    }
}

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Tween/SequenceHandle.h"
#include "game/Tutorial/TutorialDrag.h"

#include <functional>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

// The swipe hint of the tutorial overlay: a hand that travels between two of four points in a 1.7 s
// loop, and the recognition of the swipe it asks for. Listens to the input's rounded swipes while
// enabled, whether or not a hint runs.
//
// A swipe matches a step only along the step's own axis: the diagonals go to other rooms in the house
// (up-right from the living room is the kitchen, not the bedroom), so accepting them could end a step
// with the pet somewhere the tour does not expect.
class TutorialTouchScreen : public engine::Component {
public:
    using Callback = std::function<void()>;
    // Applies a swipe to the house scene as a player's would; true when the scene did something.
    using DragSink = std::function<bool(engine::Vector2 direction)>;

    // The hand's travel, per drag: from the first point to the second.
    static constexpr float moveTime = 1.0f;
    static constexpr float holdTime = 0.5f;
    static constexpr float returnTime = 0.2f;

    struct Parts {
        engine::CanvasGroup* handCanvasGroup = nullptr;
        engine::RectTransform* handTransform = nullptr;
        engine::RectTransform* topPoint = nullptr;
        engine::RectTransform* bottomPoint = nullptr;
        engine::RectTransform* leftPoint = nullptr;
        engine::RectTransform* rightPoint = nullptr;
    };
    void parts(const Parts& value);
    void dragSink(DragSink sink) { scene = std::move(sink); }

    // Starts the hint; None is ignored. The callback runs once the awaited swipe has been made (and,
    // with sendToScene, accepted by the house scene).
    void Open(TutorialDrag direction, bool sendToScene, Callback callback);
    // Stops the hint without calling back: the hand fades out at once and no swipe is awaited.
    void Stop();

    TutorialDrag currentDrag() const { return awaited; }
    engine::CanvasGroup* handCanvasGroup() const { return hand.get(); }
    engine::RectTransform* handTransform() const { return handRect.get(); }

    // The drag a rounded swipe direction stands for; None for a diagonal.
    static TutorialDrag DragOf(engine::Vector2 direction);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSwipe(engine::Vector2 direction);
    void KillHint();

    engine::Handle<engine::CanvasGroup> hand;
    engine::Handle<engine::RectTransform> handRect;
    engine::Handle<engine::RectTransform> top;
    engine::Handle<engine::RectTransform> bottom;
    engine::Handle<engine::RectTransform> left;
    engine::Handle<engine::RectTransform> right;
    TutorialDrag awaited = TutorialDrag::None;
    bool toScene = false;
    Callback done;
    DragSink scene;
    engine::SequenceHandle hint;
    engine::Subscription swipes;
};

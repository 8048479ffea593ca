// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

// A fresh 800 x 600 screen with the UI joined to the manual clock's input phase; touches are injected
// and a frame stepped, as the game's loop would.
class UITestCanvas : public ::testing::Test {
protected:
    // Installing the event system comes after the three resets, so that none of them can undo it.
    void SetUp() override
    {
        Application::Reset();
        Input::Reset();
        EventSystem::Reset();
        Screen::SetSize(800, 600);
        EventSystem::Install();
    }
    // Repeats the resets so that later tests in the same process don't inherit this one's objects
    // or touches. A fixture that overrides this still has to call it.
    void TearDown() override
    {
        Application::Reset();
        Input::Reset();
        EventSystem::Reset();
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        GameObject* object = GameObject::Create<RectTransform>(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder(sortingOrder);
        return canvas;
    }

    // A rectangle placed by its bottom-left corner in its parent's units (anchors and pivot bottom-left).
    static RectTransform* MakeRect(const std::string& name, Component* parent, Rect place)
    {
        GameObject* object = GameObject::Create<RectTransform>(name, parent->transform());
        // The cast holds because the object was created with RectTransform as its transform type.
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->anchorMin({0, 0});
        rect->anchorMax({0, 0});
        rect->pivot({0, 0});
        // With both anchors on one point, sizeDelta is the size itself and anchoredPosition is the
        // offset from the parent's corner: {100, 100, 300, 200} spans 100 to 400 across and 100 to
        // 300 upwards.
        rect->sizeDelta(place.size());
        rect->anchoredPosition(place.min());
        return rect;
    }

    static Image* MakeImage(const std::string& name, Component* parent, Rect place)
    {
        return MakeRect(name, parent, place)->gameObject()->AddComponent<Image>();
    }

    // The touch helpers below all end with this step, so the injected phase has been through a
    // frame by the time they return.
    static void Frame() { Application::StepFrame(1.0f / 30.0f); }

    // The touch is injected before the step, so that this very frame sees it. A finger number
    // keeps touches apart when a test holds several at once.
    static void Press(Vector2 at, int finger = 0)
    {
        Input::InjectTouch(finger, TouchPhase::Began, at);
        Frame();
    }
    static void MoveTo(Vector2 at, int finger = 0)
    {
        Input::InjectTouch(finger, TouchPhase::Moved, at);
        Frame();
    }
    static void Lift(Vector2 at, int finger = 0)
    {
        Input::InjectTouch(finger, TouchPhase::Ended, at);
        Frame();
    }
    // Began and Ended fall in two separate frames at the same point, with no move between them
    // that could start a drag.
    static void Tap(Vector2 at)
    {
        Press(at);
        Lift(at);
    }
};

// Writes "object:Event" for every pointer event it receives, into a log the test owns.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    // The log is borrowed and must outlive the component. Recorders may share one log, which then
    // shows the order of events across objects.
    explicit PointerRecorder(std::vector<std::string>* log) : entries(log) {}

    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData&) override { Write("Up"); }
    void OnPointerClick(PointerEventData&) override { Write("Click"); }
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    void OnDrop(PointerEventData& data) override
    {
        // Also records which object was dropped, as in "Slot:Drop(Item)"; with no dragged object
        // it writes "Drop(none)".
        Write("Drop(" + (data.pointerDrag ? data.pointerDrag->name() : std::string("none")) + ")");
    }

private:
    void Write(const std::string& what) { entries->push_back(gameObject()->name() + ":" + what); }

    std::vector<std::string>* entries;
};

} // namespace engine

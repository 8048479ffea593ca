// SPDX-License-Identifier: MIT
#include "engine/UI/EventSystem.h"

#include "engine/App/Application.h"
#include "engine/App/Window.h"
#include "engine/Core/Subscription.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/ExecuteEvents.h"
#include "engine/UI/Graphic.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct State {
    std::map<int, PointerEventData> pointers;
    Handle<GameObject> selected;
    float dragThreshold = EventSystem::defaultDragThreshold;
};

State& state()
{
    static State s;
    return s;
}

struct Installation {
    Subscription inputPhase;
    Subscription windowEvents;
    Window* followed = nullptr;
};

Installation& installation()
{
    static Installation i;
    return i;
}

void RunInputPhase()
{
    Installation& i = installation();
    Window* window = Application::window();
    if (window != i.followed) {
        i.followed = window;
        i.windowEvents = window != nullptr ? window->events().Add(Input::ProcessEvent) : Subscription{};
    }
    if (window != nullptr && (window->width() != Screen::width() || window->height() != Screen::height())) {
        Screen::SetSize(window->width(), window->height());
    }
    Input::Update();
    EventSystem::Process();
}

RaycastResult TopHit(Vector2 point)
{
    auto hits = EventSystem::RaycastAll(point);
    return hits.empty() ? RaycastResult{nullptr, nullptr, point, 0} : hits.front();
}

void SelectFor(GameObject* hit)
{
    EventSystem::SetSelected(ExecuteEvents::GetEventHandler<ISelectHandler>(hit));
}

void Press(PointerEventData& data)
{
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    SelectFor(hit);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (press == nullptr) {
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = press;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void Move(PointerEventData& data)
{
    GameObject* drag = data.pointerDrag.get();
    if (drag == nullptr) {
        return;
    }
    if (!data.dragging && glm::distance(data.position, data.pressPosition) >= state().dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag that another object took ends the press without a click (a list scrolled from a row).
        if (data.pointerPress.get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.reset();
        }
    }
    if (data.dragging && data.pointerDrag.get() != nullptr) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(),
                                             [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void Release(PointerEventData& data, bool cancelled)
{
    GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    if (!cancelled && data.eligibleForClick && press != nullptr &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        if (!cancelled) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.pointerPress.reset();
    data.pointerDrag.reset();
    data.dragging = false;
}

void Follow(PointerEventData& data, const Touch& touch)
{
    data.delta = touch.position - data.position;
    data.position = touch.position;
    data.pointerCurrentRaycast = TopHit(touch.position);
}

} // namespace

void EventSystem::Install()
{
    Installation& i = installation();
    if (!i.inputPhase.active()) {
        i.inputPhase = Application::AddPhaseHook(FramePhase::Input, RunInputPhase);
    }
}

void EventSystem::Uninstall()
{
    installation() = Installation{};
}

void EventSystem::Process()
{
    Canvas::ForceUpdateCanvases();
    State& s = state();
    std::vector<int> seen;
    for (const Touch& touch : Input::touches()) {
        seen.push_back(touch.fingerId);
        auto known = s.pointers.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began || known == s.pointers.end()) {
            PointerEventData data;
            data.pointerId = touch.fingerId;
            data.position = touch.position;
            data.pointerCurrentRaycast = TopHit(touch.position);
            known = s.pointers.insert_or_assign(touch.fingerId, data).first;
            Press(known->second);
            if (touch.phase == TouchPhase::Began) {
                continue;
            }
        }
        PointerEventData& data = known->second;
        bool moved = touch.position != data.position;
        Follow(data, touch);
        if (moved) {
            Move(data);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(data, touch.phase == TouchPhase::Canceled);
            seen.pop_back();
        }
    }
    // A released pointer, or one whose touch vanished (Input was reset), is forgotten.
    std::erase_if(s.pointers, [&](const auto& entry) {
        return std::find(seen.begin(), seen.end(), entry.first) == seen.end();
    });

    if (GameObject* target = s.selected.get(); target != nullptr && !Input::textEdits().empty()) {
        for (const TextEdit& edit : Input::textEdits()) {
            // A handler may deselect (an enter that ends editing): the rest goes nowhere.
            if (s.selected.get() != target) {
                break;
            }
            ExecuteEvents::Execute<ITextEditHandler>(target,
                                                     [&](ITextEditHandler& h) { h.OnTextEdit(edit); });
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (graphic->IsRaycastHit(screenPoint)) {
                hits.push_back({graphic->gameObject(), graphic, screenPoint, canvas->sortingOrder()});
            }
        }
    }
    // Drawn last is topmost; canvases are already in drawing order.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::IsPointerOverUI()
{
    return Input::hasPointerPosition() && !RaycastAll(Input::pointerPosition()).empty();
}

bool EventSystem::IsPointerOverUI(int fingerId)
{
    auto touch = Input::FindTouch(fingerId);
    return touch.has_value() && !RaycastAll(touch->position).empty();
}

GameObject* EventSystem::selected()
{
    return state().selected.get();
}

void EventSystem::SetSelected(GameObject* object)
{
    State& s = state();
    GameObject* old = s.selected.get();
    if (old == object) {
        return;
    }
    s.selected = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may itself select something else; that choice stands.
    if (s.selected.get() == object) {
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

float EventSystem::dragThreshold()
{
    return state().dragThreshold;
}

void EventSystem::dragThreshold(float pixels)
{
    state().dragThreshold = pixels;
}

void EventSystem::Reset()
{
    state() = State{};
}

} // namespace engine

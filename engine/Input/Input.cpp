// SPDX-License-Identifier: MIT
#include "engine/Input/Input.h"

#include "engine/Core/Assert.h"
#include "engine/Platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>

namespace engine {
namespace {

// Turns SDL events and injected input into per-frame touches and text edits. ProcessEvent and the
// Inject calls only append RawEvents to one queue; nothing a reader can see changes until Update
// drains it. Update ages last frame's touches, then hands the queue front to Apply until the queue
// is empty or Apply refuses an event, which then stays at the front for the next frame. All of it
// shares the single State behind state(), with no locking, so it belongs to one thread.
enum class RawKind { Down, Move, Up, Cancel, Text, Key };

// One queued input. Text uses only text, Key uses only key, and the other kinds use fingerId and
// position, already in bottom-up screen pixels.
struct RawEvent {
    RawKind kind = RawKind::Move;
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    std::string text;
    TextEditKind key = TextEditKind::Insert;
};

// queue is what has arrived; touches and edits are what the current frame shows. fingers and
// mouseDown follow the events as they arrive, so they can run ahead of touches while events still
// wait in the queue.
struct State {
    std::deque<RawEvent> queue;
    std::vector<Touch> touches;
    std::vector<TextEdit> edits;
    std::map<SDL_FingerID, int> fingers; // SDL finger -> our fingerId, while it is down
    bool mouseDown = false;
    Vector2 pointer{0.0f, 0.0f};
    bool pointerSeen = false;
};

State& state()
{
    static State s;
    return s;
}

// Returns a pointer into the touches vector, good only until a touch is added or erased.
Touch* Find(int fingerId)
{
    auto& touches = state().touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool IsOver(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Window points to bottom-up pixels. Without a window (tests feeding hand-made events) points are
// pixels and the platform's screen height does the flip.
// The game's screen may sit between bars in a wider window: its pixels start at its own corner.
Vector2 ScreenFromWindow(Vector2 windowPixels)
{
    const ScreenRect::Point origin = Screen::origin();
    return {windowPixels.x - static_cast<float>(origin.x), windowPixels.y - static_cast<float>(origin.y)};
}

// SDL gives mouse positions in window points with y down. They are scaled to pixels, then flipped:
// in a window of 800x600 points and 1600x1200 pixels, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100), before the screen's origin is taken off.
Vector2 PixelsFromWindow(Uint32 windowId, float x, float y)
{
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (window == nullptr) {
        return ScreenFromWindow({x, static_cast<float>(Screen::height()) - y});
    }
    int pointsW = 0;
    int pointsH = 0;
    int pixelsW = 0;
    int pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    // A window without a size would make the scale below divide by zero, so points count as pixels
    // here too.
    if (pointsW <= 0 || pointsH <= 0) {
        return ScreenFromWindow({x, static_cast<float>(Screen::height()) - y});
    }
    float sx = static_cast<float>(pixelsW) / static_cast<float>(pointsW);
    float sy = static_cast<float>(pixelsH) / static_cast<float>(pointsH);
    return ScreenFromWindow({x * sx, static_cast<float>(pixelsH) - y * sy});
}

// Finger positions arrive as fractions of the window, y down: (0.25, 0.25) in 1600x1200 pixels
// becomes (400, 900) before the origin is taken off. Without a usable window the screen's own size
// stands in.
Vector2 PixelsFromNormalized(Uint32 windowId, float x, float y)
{
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (window != nullptr) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        if (w > 0 && h > 0) {
            size = {static_cast<float>(w), static_cast<float>(h)};
        }
    }
    return ScreenFromWindow({x * size.x, (1.0f - y) * size.y});
}

void Queue(RawKind kind, int fingerId, Vector2 position)
{
    RawEvent raw;
    raw.kind = kind;
    raw.fingerId = fingerId;
    raw.position = position;
    state().queue.push_back(std::move(raw));
}

// Lowest id that no finger holds, with 0 also taken while the mouse button is down. With ids 0 and
// 2 in use the answer is 1. The loop ends because only finitely many ids can be in use.
int FreeFingerId()
{
    State& s = state();
    for (int id = 0;; ++id) {
        bool used = (id == 0 && s.mouseDown) || std::any_of(s.fingers.begin(), s.fingers.end(),
                                                            [&](const auto& f) { return f.second == id; });
        if (!used) {
            return id;
        }
    }
}

// Applies one raw event; false when it must wait for the next frame because the finger it names
// already began or ended in this one.
bool Apply(const RawEvent& raw)
{
    State& s = state();
    if (raw.kind == RawKind::Text) {
        s.edits.push_back({TextEditKind::Insert, raw.text});
        return true;
    }
    if (raw.kind == RawKind::Key) {
        s.edits.push_back({raw.key, {}});
        return true;
    }
    Touch* touch = Find(raw.fingerId);
    // An ended touch stays listed for its whole frame, so later events for that finger wait, even
    // a Move. The queue down, up, down, up therefore plays out over four frames: Began, Ended,
    // Began, Ended.
    if (touch != nullptr && IsOver(touch->phase)) {
        return false;
    }
    switch (raw.kind) {
    case RawKind::Down:
        // A second Down for a finger that is already down counts as a move, so no id is listed
        // twice.
        if (touch == nullptr) {
            s.touches.push_back({raw.fingerId, TouchPhase::Began, raw.position, {0.0f, 0.0f}});
        } else if (touch->position != raw.position) {
            touch->position = raw.position;
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
        }
        break;
    case RawKind::Move:
        if (touch != nullptr && touch->position != raw.position) {
            touch->position = raw.position;
            // A touch that began this frame stays Began though its position moves on; otherwise
            // the press would never be seen.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
        }
        break;
    case RawKind::Up:
    case RawKind::Cancel:
        if (touch == nullptr) {
            break;
        }
        // The touch must show Began for one frame first. Update will have made it Stationary by
        // the next try, so the lift is accepted then.
        if (touch->phase == TouchPhase::Began) {
            return false;
        }
        touch->position = raw.position;
        touch->phase = raw.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    default:
        break;
    }
    // Reached only by events that were applied, so the pointer never runs ahead of the touches. A
    // Move with no button down changes no touch but still moves the pointer.
    if (raw.fingerId == 0) {
        s.pointer = raw.position;
        s.pointerSeen = true;
    }
    return true;
}

} // namespace

void Input::ProcessEvent(const SDL_Event& event)
{
    State& s = state();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return;
        }
        // Set at once rather than in Update, because FreeFingerId must know about the press when a
        // finger lands before the next frame.
        s.mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        Queue(s.mouseDown ? RawKind::Down : RawKind::Up, 0,
              PixelsFromWindow(event.button.windowID, static_cast<float>(event.button.x),
                               static_cast<float>(event.button.y)));
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        Queue(RawKind::Move, 0,
              PixelsFromWindow(event.motion.windowID, static_cast<float>(event.motion.x),
                               static_cast<float>(event.motion.y)));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return;
        }
        Vector2 position = PixelsFromNormalized(event.tfinger.windowID, event.tfinger.x, event.tfinger.y);
        auto known = s.fingers.find(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            // A repeated down for a known finger keeps its id.
            if (known == s.fingers.end()) {
                known = s.fingers.emplace(event.tfinger.fingerId, FreeFingerId()).first;
            }
            Queue(RawKind::Down, known->second, position);
        } else if (known != s.fingers.end()) {
            Queue(event.type == SDL_FINGERUP ? RawKind::Up : RawKind::Move, known->second, position);
            // The id is free again from here, even if the Up is still queued. A new finger's Down
            // that reuses it sits behind that Up, so the order stays right.
            if (event.type == SDL_FINGERUP) {
                s.fingers.erase(known);
            }
        }
        return;
    }
    case SDL_TEXTINPUT:
        InjectText(event.text.text);
        return;
    case SDL_KEYDOWN:
        // Key repeats are not filtered out, so holding Backspace deletes once per repeat.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            InjectKey(TextEditKind::Backspace);
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            InjectKey(TextEditKind::Submit);
        }
        return;
    default:
        return;
    }
}

void Input::Update()
{
    State& s = state();
    // Touches that ended last frame go first; this is what lets Apply accept new events for their
    // ids.
    std::erase_if(s.touches, [](const Touch& t) { return IsOver(t.phase); });
    // Positions at the start of the frame. Apply only appends to touches, so index i means the
    // same finger here and in the loop at the end.
    std::vector<Vector2> before;
    before.reserve(s.touches.size());
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        before.push_back(touch.position);
    }
    s.edits.clear();
    // Stops at the first event that must wait. Everything behind it waits as well, other fingers
    // and text included, which keeps the input in its original order.
    while (!s.queue.empty() && Apply(s.queue.front())) {
        s.queue.pop_front();
    }
    // Several moves in one frame add up to a single delta. Touches past the end of before began in
    // this frame and get zero.
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        s.touches[i].deltaPosition =
            i < before.size() ? s.touches[i].position - before[i] : Vector2{0.0f, 0.0f};
    }
}

const std::vector<Touch>& Input::touches()
{
    return state().touches;
}

const Touch& Input::GetTouch(int index)
{
    ENGINE_ASSERT(index >= 0 && index < touchCount());
    return state().touches.at(static_cast<std::size_t>(index));
}

std::optional<Touch> Input::FindTouch(int fingerId)
{
    const Touch* touch = Find(fingerId);
    return touch == nullptr ? std::nullopt : std::optional<Touch>(*touch);
}

Vector2 Input::pointerPosition()
{
    return state().pointer;
}

bool Input::hasPointerPosition()
{
    return state().pointerSeen;
}

const std::vector<TextEdit>& Input::textEdits()
{
    return state().edits;
}

// Goes through the same queue as SDL's events, so it shows only after the next Update and obeys
// the same waiting rules.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    switch (phase) {
    case TouchPhase::Began:
        Queue(RawKind::Down, fingerId, position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        Queue(RawKind::Move, fingerId, position);
        break;
    case TouchPhase::Ended:
        Queue(RawKind::Up, fingerId, position);
        break;
    case TouchPhase::Canceled:
        Queue(RawKind::Cancel, fingerId, position);
        break;
    }
}

void Input::InjectText(std::string utf8)
{
    RawEvent raw;
    raw.kind = RawKind::Text;
    raw.text = std::move(utf8);
    state().queue.push_back(std::move(raw));
}

void Input::InjectKey(TextEditKind key)
{
    RawEvent raw;
    raw.kind = RawKind::Key;
    raw.key = key;
    state().queue.push_back(std::move(raw));
}

void Input::SetTextInputActive(bool active)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Also forgets which fingers are down: one held across the reset is ignored until it is put down
// again.
void Input::Reset()
{
    state() = State{};
}

} // namespace engine

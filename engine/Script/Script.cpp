// SPDX-License-Identifier: MIT
#include "engine/Script/Script.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/App/Time.h"
#include "engine/App/Window.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Script/ScreenText.h"
#include "engine/Script/ScriptParser.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"

#include <SDL.h>

#include <filesystem>
#include <utility>

namespace engine {
namespace {

// A drag rests a moment under the finger before it moves, as a person's does when picking something up.
constexpr float dragHoldSeconds = 0.1f;

// Returns a view into the caller's text, so it must not outlive it. For "  tap 1 2\r" first is 2
// and the last kept index is 8, which gives 7 characters: "tap 1 2".
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    // A blank line has to leave here: substr throws when its start is npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::size_t CodePoints(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "é" is C3 A9: C3
        // masks to C0 and counts, A9 masks to 80 and does not, so the result is 1.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Puts a key-down and a key-up into SDL's own event queue, so the key takes the path of a real
// one. Both are queued at once; the game sees them when it next reads the queue.
Status PushKey(ScriptKey key)
{
    SDL_Keycode code = SDLK_RETURN;
    switch (key) {
    case ScriptKey::Return:
        code = SDLK_RETURN;
        break;
    case ScriptKey::Backspace:
        code = SDLK_BACKSPACE;
        break;
    case ScriptKey::Escape:
        code = SDLK_ESCAPE;
        break;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return Status::Fail("there is no window to send a key to");
    }
    SDL_Window* focus = SDL_GetKeyboardFocus();
    for (const Uint32 type : {static_cast<Uint32>(SDL_KEYDOWN), static_cast<Uint32>(SDL_KEYUP)}) {
        SDL_Event event{};
        event.type = type;
        // Window id 0 means no particular window, for when none of the program's windows has the
        // keyboard.
        event.key.windowID = focus != nullptr ? SDL_GetWindowID(focus) : 0;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = code;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
        if (SDL_PushEvent(&event) < 0) {
            return Status::Fail(std::string("SDL did not take the key: ") + SDL_GetError());
        }
    }
    return Status::Ok();
}

// Shown shares the last message with Absent, so a caller must deal with Shown first, as both
// places in Advance do.
std::string WhyNotShown(const std::string& text, TextPresence presence)
{
    switch (presence) {
    case TextPresence::Shown:
        break;
    case TextPresence::Covered:
        return fmt::format("'{}' is on screen, but under something else", text);
    case TextPresence::Fading:
        return fmt::format("'{}' is on screen, but faded (still opening or closing)", text);
    case TextPresence::Absent:
        break;
    }
    return fmt::format("no '{}' on screen", text);
}

bool HasFocusedField()
{
    const GameObject* selected = EventSystem::selected();
    const InputField* field = selected != nullptr ? selected->GetComponent<InputField>() : nullptr;
    return field != nullptr && field->isFocused();
}

} // namespace

// The source is opened before the Script is made, so a script that cannot be opened leaves no
// hooks and no log sink behind.
Result<std::unique_ptr<Script>> Script::Start(const Options& options)
{
    Result<ScriptSource> opened = ScriptSource::Open(options.path);
    if (!opened) {
        return Result<std::unique_ptr<Script>>::Fail(opened.error());
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Script> script(new Script(std::move(opened).value(), options.frameLimit));
    Log::Info("Script: playing {}", options.path == "-" ? std::string("standard input") : options.path);
    return Result<std::unique_ptr<Script>>::Ok(std::move(script));
}

// The hooks capture this, so the object must stay at one address while they are registered. That
// is why it is held by pointer and cannot be copied.
Script::Script(ScriptSource lines, int frames) : source(std::move(lines)), frameLimit(frames)
{
    afterFrame = Application::AddPhaseHook(FramePhase::AfterFrame, [this] { Step(); });
    renderHook = Application::AddPhaseHook(FramePhase::Render, [this] { Render(); });
    quitHook = Application::AddQuitHook([this] { OnQuit(); });
}

Script::~Script() = default;

// The order matters: the running command moves on first, so one that finishes on the last frame
// still passes; then the last frame is checked; then the next command starts. At most one new
// command begins in a frame, though it may begin in the frame where the one before it ended.
void Script::Step()
{
    if (state == State::Failed) {
        return;
    }
    if (current && Advance()) {
        current.reset();
    }
    if (state == State::Failed) {
        return;
    }
    // A quit the script asked for is not an interruption, hence the test of quitting. The frame
    // limit counts regardless, and a limit of zero switches it off.
    const bool lastFrame =
        (Application::isQuitting() && !quitting) || (frameLimit > 0 && Time::frameCount() >= frameLimit);
    if (lastFrame) {
        if (current) {
            Fail("the game stopped while this line ran");
            return;
        }
        // Lines still waiting in the file would never run: the script did not pass. A quit among them
        // asked for no more than what happened.
        std::string line;
        // Lines that parse to no command are passed over. The first real command or unreadable
        // line calls Fail, whose change of state ends the loop. A source with nothing to give at
        // this moment ends it too, without a failure.
        while (state == State::Running && source.Read(line) == ScriptSource::Next::Line) {
            Result<std::optional<ScriptCommand>> parsed = ScriptParser::Parse(line);
            if (parsed && parsed.value() && parsed.value()->verb == ScriptVerb::Quit) {
                break;
            }
            if (!parsed || parsed.value()) {
                currentLine = source.lineNumber();
                Fail("the game stopped before this line ran");
            }
        }
        return;
    }
    // The new command gets its first Advance in the frame it begins, so a gesture starts at once
    // and a quit is over within this Step.
    if (!current && state == State::Running && NextCommand() && Advance()) {
        current.reset();
    }
}

// Reads on until a line holds a command, then begins it. Returns true only when that command is
// now running, since Begin may have failed and cleared it.
bool Script::NextCommand()
{
    for (;;) {
        std::string line;
        switch (source.Read(line)) {
        // Nothing to read yet; the state stays Running, so Step asks again next frame.
        case ScriptSource::Next::Pending:
            return false;
        case ScriptSource::Next::End:
            if (!source.error().empty()) {
                Fail(source.error());
            } else {
                Log::Info("Script: end of the script after line {}; the game carries on",
                          source.lineNumber());
                // Ended is not a failure: failed() stays false, and Step stops reading the source.
                state = State::Ended;
            }
            return false;
        case ScriptSource::Next::Line:
            break;
        }
        Result<std::optional<ScriptCommand>> parsed = ScriptParser::Parse(line);
        if (!parsed) {
            currentLine = source.lineNumber();
            Log::Info("Script: {} {}", currentLine, Trimmed(line));
            Fail(parsed.error());
            return false;
        }
        if (parsed.value()) {
            Begin(std::move(parsed.value()).value(), line);
            return state == State::Running && current.has_value();
        }
    }
}

// Resets what the previous command left behind, then does the part that happens once. Whatever
// takes several frames is left to Advance. On a failure, Fail has already cleared current when
// this returns.
void Script::Begin(ScriptCommand command, const std::string& line)
{
    currentLine = source.lineNumber();
    if (command.verb == ScriptVerb::Type) {
        // What is typed may be a password or a code; those never reach the log.
        Log::Info("Script: {} type ({} characters, not logged)", currentLine, CodePoints(command.text));
    } else {
        Log::Info("Script: {} {}", currentLine, Trimmed(line));
    }
    startedAt = Time::time();
    // The deadline runs on the steady clock, not on Time::time(), so a timeout comes due whatever
    // the game's time does. Plain waits and gestures use Time::time().
    deadline = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<float>(command.timeout.value_or(defaultTimeout)));
    framesLeft = command.frames;
    // Starting from zero means a wait-log also finds lines logged before it began, as long as no
    // earlier match used them up.
    logScanned = 0;
    waitedAFrame = false;
    gesture.reset();
    // Set before the switch because the cases read the command through it. After a call to Fail
    // the reference now is dead, so each failing case returns at once.
    current = std::move(command);
    const ScriptCommand& now = *current;

    switch (now.verb) {
    case ScriptVerb::Tap:
    case ScriptVerb::Press:
    case ScriptVerb::Swipe:
    case ScriptVerb::Drag: {
        const std::optional<Vector2> from = ScreenPoint(now.from);
        const std::optional<Vector2> to = ScreenPoint(now.to);
        if (!from || !to) {
            Fail(fmt::format("the point lies outside the {} x {} window", Screen::width(), Screen::height()));
            return;
        }
        const bool isPress = now.verb == ScriptVerb::Press;
        const bool moves = now.verb == ScriptVerb::Swipe || now.verb == ScriptVerb::Drag;
        const bool isDrag = now.verb == ScriptVerb::Drag;
        // The two durations are the hold and then the movement. A tap gets 0 and 0, a press of 2 s
        // gets 2 and 0, a swipe of 0.5 s gets 0 and 0.5, and a drag of 0.5 s gets 0.1 and 0.5.
        gesture.emplace(*from, *to, isPress ? now.seconds : (isDrag ? dragHoldSeconds : 0.0f),
                        moves ? now.seconds : 0.0f, isDrag);
        break;
    }
    case ScriptVerb::Type:
        if (!HasFocusedField()) {
            Fail("no text field has the focus (tap one first)");
            return;
        }
        Input::InjectText(now.text);
        break;
    case ScriptVerb::Key:
        if (Status pushed = PushKey(now.key); !pushed) {
            Fail(pushed.error());
            return;
        }
        break;
    case ScriptVerb::Shot: {
        // Only leaves the request; Render takes the picture. The old result is cleared so that
        // Advance cannot mistake it for this one.
        shotPath = now.text;
        shotWritten.reset();
        const std::filesystem::path parent = std::filesystem::path(shotPath).parent_path();
        // A directory that cannot be made does not fail the command here; the Status of the
        // screenshot decides that.
        std::error_code ignored;
        if (!parent.empty()) {
            std::filesystem::create_directories(parent, ignored);
        }
        break;
    }
    case ScriptVerb::Quit:
        // Set before quitting so that Step does not take the script's own quit for the game
        // stopping early.
        quitting = true;
        Application::Quit();
        break;
    case ScriptVerb::TapText:
    case ScriptVerb::Wait:
    case ScriptVerb::WaitFrames:
    case ScriptVerb::WaitText:
    case ScriptVerb::WaitLog:
        break;
    }
}

// Called in the frame the command begins and then once a frame until it returns true. The waiting
// cases test their condition before the deadline, so a text or log line that turns up in the very
// last frame still counts.
bool Script::Advance()
{
    const ScriptCommand& now = *current;
    switch (now.verb) {
    case ScriptVerb::Tap:
    case ScriptVerb::Press:
    case ScriptVerb::Swipe:
    case ScriptVerb::Drag:
        return gesture->Advance(Time::time());
    case ScriptVerb::TapText: {
        // Once the finger is down the text is not looked up again, so the tap completes even if
        // the label moves or disappears under it.
        if (gesture) {
            return gesture->Advance(Time::time());
        }
        if (const std::optional<Vector2> point = ScreenText::TapPoint(now.text)) {
            // The point has its origin at the bottom-left and is logged from the top, as scripts
            // write it: y 100 in a 720 high window reads 620.
            Log::Debug("Script: {} taps at {:.0f}, {:.0f}", currentLine, point->x,
                       static_cast<float>(Screen::height()) - point->y);
            gesture.emplace(*point, *point, 0.0f, 0.0f, false);
            return gesture->Advance(Time::time());
        }
        if (TimedOut()) {
            const TextPresence presence = ScreenText::Presence(now.text);
            // Shown, yet without a tap point: the text can be seen but no control under it would
            // react.
            Fail(presence == TextPresence::Shown
                     ? fmt::format("'{}' is on screen, but no control there takes a tap (not interactable)",
                                   now.text)
                     : WhyNotShown(now.text, presence));
            return true;
        }
        return false;
    }
    case ScriptVerb::Type:
    case ScriptVerb::Key:
    case ScriptVerb::WaitFrames:
        // Started in this frame: what it fed reaches the game in the next one.
        if (!waitedAFrame) {
            waitedAFrame = true;
            return false;
        }
        // The starting frame is not counted. With 3 frames the count falls to 2, 1 and 0, so the
        // command ends on the third frame after it began; with 0 it ends on the next one.
        return --framesLeft <= 0;
    case ScriptVerb::Wait:
        return Time::time() - startedAt >= now.seconds;
    case ScriptVerb::WaitText: {
        const TextPresence presence = ScreenText::Presence(now.text);
        if (presence == TextPresence::Shown) {
            return true;
        }
        if (TimedOut()) {
            Fail(fmt::format("{} after {} s", WhyNotShown(now.text, presence),
                             now.timeout.value_or(defaultTimeout)));
            return true;
        }
        return false;
    }
    case ScriptVerb::WaitLog:
        if (log.Consume(now.text, logScanned)) {
            return true;
        }
        if (TimedOut()) {
            Fail(fmt::format("no log line matched '{}' after {} s", now.text,
                             now.timeout.value_or(defaultTimeout)));
            return true;
        }
        return false;
    case ScriptVerb::Shot:
        // Stays empty until Render has tried to write the file.
        if (!shotWritten) {
            return false;
        }
        if (!*shotWritten) {
            Fail(shotWritten->error());
        }
        return true;
    case ScriptVerb::Quit:
        return true;
    }
    return true;
}

bool Script::TimedOut() const
{
    return std::chrono::steady_clock::now() >= deadline;
}

// Turns a script's point, measured from the top-left, into screen pixels measured from the
// bottom-left. In a 1280 x 720 window (100, 20) becomes (100, 700). The edges count as inside, so
// y 720 gives 0.
std::optional<Vector2> Script::ScreenPoint(Vector2 windowPoint)
{
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (windowPoint.x < 0.0f || windowPoint.x > width || windowPoint.y < 0.0f || windowPoint.y > height) {
        return std::nullopt;
    }
    return Vector2{windowPoint.x, height - windowPoint.y};
}

// Ends the script for good: Step does nothing once the state is Failed. The screenshot is only
// requested here, replacing one still waiting, and Render writes it.
void Script::Fail(const std::string& why)
{
    // Logged before the resets below, since why may refer to text held in what they clear.
    Log::Error("Script: {} failed: {}", currentLine, why);
    state = State::Failed;
    current.reset();
    gesture.reset();
    shotPath = (Paths::DataDirectory() / fmt::format("script-failed-line-{}.png", currentLine)).string();
    shotWritten.reset();
    // When the game is already stopping, only the failure is recorded.
    if (!Application::isQuitting()) {
        quitting = true;
        Application::Quit();
    }
}

// An empty shotPath means no picture is wanted. It is cleared at the end, so each request is tried
// once, whether or not it succeeds.
void Script::Render()
{
    if (shotPath.empty()) {
        return;
    }
    Window* window = Application::window();
    shotWritten =
        window != nullptr ? window->Screenshot(shotPath) : Status::Fail("there is no window to take it from");
    // After a failure Advance no longer runs to read shotWritten, so the outcome is reported here.
    if (state == State::Failed) {
        if (*shotWritten) {
            Log::Info("Script: screenshot of the failure: {}", shotPath);
        } else {
            Log::Error("Script: no screenshot of the failure: {}", shotWritten->error());
        }
    }
    shotPath.clear();
}

void Script::OnQuit()
{
    // Reached when the loop ended without a last frame seen by Step (a window closed between frames).
    if (state == State::Running && current) {
        // Makes failed() true, so main still learns that the script did not pass.
        Fail("the game stopped while this line ran");
    }
}

} // namespace engine

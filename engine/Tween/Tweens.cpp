// SPDX-License-Identifier: MIT
#include "engine/Tween/Tweens.h"

#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Tween/PositionTween.h"
#include "engine/Tween/RotationTween.h"
#include "engine/Tween/ScaleTween.h"
#include "engine/Tween/Sequence.h"

#include <vector>

namespace engine {

// Keeps the started tweens in one static list and plays them frame by frame. Start wraps a tween
// kind in a player, files it under a fresh id and returns a handle, which looks the entry up by
// that id on each call. Update advances the running entries, runs completions as tweens end and
// then erases the entries marked Done; until that sweep a finished, killed or detached entry
// merely stays marked. A sequence is one more entry, and its handle moves the players of unplayed
// tweens out of the list and into it.
struct Tweens::Entry {
    enum class Phase { Running, Updating, Done };

    std::uint64_t id = 0;
    std::unique_ptr<TweenPlayer> player;
    Sequence* sequence = nullptr; // the player's kind, when it is a sequence
    double elapsed = 0.0;
    Phase phase = Phase::Running;
    // Kill or Complete asked while this tween was updating (from a sequence child's completion):
    // acted on once the update returns.
    bool killAsked = false;
    bool completeAsked = false;
    bool completeWithCallback = false;
};

struct Tweens::Runner {
    // Held by pointer, so an Entry keeps its address when a completion starts a tween and the
    // vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    // Starts at 1, so the id 0 of a default handle finds nothing.
    std::uint64_t nextId = 1;
    bool updating = false;
};

Tweens::Runner& Tweens::State()
{
    static Runner runner;
    return runner;
}

void Tweens::JoinFramePhase()
{
    // Joined on first use, so a program without tweens has no tween phase work at all. The quit hook
    // drops what is left before the scenes are torn down.
    static Subscription update =
        Application::AddPhaseHook(FramePhase::Tweens, [] { Update(Time::deltaTime()); });
    static Subscription quit = Application::AddQuitHook([] { Clear(); });
}

TweenHandle Tweens::Start(std::unique_ptr<Tween> kind, float duration)
{
    JoinFramePhase();
    Runner& runner = State();
    auto entry = std::make_unique<Entry>();
    entry->id = runner.nextId++;
    entry->player = std::make_unique<TweenPlayer>(std::move(kind), duration);
    // Takes the id now, because the entry is moved away on the next line.
    TweenHandle handle(entry->id);
    runner.entries.push_back(std::move(entry));
    return handle;
}

SequenceHandle Tweens::NewSequence()
{
    auto kind = std::make_unique<Sequence>();
    Sequence* sequence = kind.get();
    // The zero length is only a start: adding a child or an interval sets the player's duration
    // again.
    TweenHandle handle = Start(std::move(kind), 0.0f);
    Entry* entry = Find(handle.id());
    entry->sequence = sequence;
    // A sequence's own clock runs straight; its children carry the easings.
    entry->player->SetEasing(Ease::Linear);
    return SequenceHandle(handle.id());
}

TweenHandle Tweens::Move(Handle<Transform> target, Vector3 to, float duration)
{
    return Start(std::make_unique<PositionTween>(target, to, Space::World), duration);
}

TweenHandle Tweens::MoveLocal(Handle<Transform> target, Vector3 to, float duration)
{
    return Start(std::make_unique<PositionTween>(target, to, Space::Local), duration);
}

TweenHandle Tweens::MoveX(Handle<Transform> target, float to, float duration, Space space)
{
    return Start(std::make_unique<AxisTween>(target, AxisTween::Coordinate::X, to, space), duration);
}

TweenHandle Tweens::MoveY(Handle<Transform> target, float to, float duration, Space space)
{
    return Start(std::make_unique<AxisTween>(target, AxisTween::Coordinate::Y, to, space), duration);
}

TweenHandle Tweens::MoveZ(Handle<Transform> target, float to, float duration, Space space)
{
    return Start(std::make_unique<AxisTween>(target, AxisTween::Coordinate::Z, to, space), duration);
}

TweenHandle Tweens::Rotate(Handle<Transform> target, Vector3 degrees, float duration, Space space)
{
    return Start(std::make_unique<RotationTween>(target, QuaternionFromEuler(degrees), space), duration);
}

TweenHandle Tweens::Scale(Handle<Transform> target, Vector3 to, float duration)
{
    return Start(std::make_unique<ScaleTween>(target, to), duration);
}

TweenHandle Tweens::Scale(Handle<Transform> target, float to, float duration)
{
    return Scale(target, Vector3(to), duration);
}

TweenHandle Tweens::ShakePosition(Handle<Transform> target, ShakeTween::Settings settings)
{
    // Linear easing spaces the shake's points evenly in time.
    return Start(std::make_unique<ShakeTween>(target, settings), settings.duration).SetEase(Ease::Linear);
}

Tweens::Entry* Tweens::Find(std::uint64_t id)
{
    for (auto& entry : State().entries) {
        if (entry->id == id) {
            // A Done entry can sit in the list until the next sweep but has to read as gone, since
            // its player may have been detached.
            return entry->phase == Entry::Phase::Done ? nullptr : entry.get();
        }
    }
    return nullptr;
}

void Tweens::Kill(Entry& entry)
{
    // Update puts the phase back to Running once the player returns, so a Done written here would
    // be lost. The flag outlives that.
    if (entry.phase == Entry::Phase::Updating) {
        entry.killAsked = true;
    } else {
        entry.phase = Entry::Phase::Done;
    }
}

void Tweens::Complete(Entry& entry, bool withCallback)
{
    // Finishing at once would re-enter the player in the middle of its own Goto.
    if (entry.phase == Entry::Phase::Updating) {
        entry.completeAsked = true;
        entry.completeWithCallback = withCallback;
    } else {
        Finish(entry, withCallback);
    }
}

void Tweens::Finish(Entry& entry, bool withCallback)
{
    // Done before anything runs, so that a completion that kills or completes this target again
    // cannot reach this tween a second time.
    entry.phase = Entry::Phase::Done;
    // If the target is gone, GotoEnd reports TargetGone and the completion is skipped.
    if (entry.player->GotoEnd() == TweenPlayer::Step::Finished && withCallback) {
        entry.player->RunCompletion();
    }
}

void Tweens::Kill(TweenTarget target)
{
    for (auto& entry : State().entries) {
        // The phase is tested first because Detach leaves a Done entry with a null player.
        if (entry->phase != Entry::Phase::Done && entry->player->HasTarget(target)) {
            Kill(*entry);
        }
    }
}

void Tweens::Complete(TweenTarget target, bool withCallbacks)
{
    // By index and raw pointer: a completion may start tweens, which grows the list.
    auto& entries = State().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry* entry = entries[i].get();
        if (entry->phase != Entry::Phase::Done && entry->player->HasTarget(target)) {
            Complete(*entry, withCallbacks);
        }
    }
}

void Tweens::Update(float deltaSeconds)
{
    Runner& runner = State();
    runner.updating = true;
    // Fixed before the loop, so tweens that completions add at the back wait for the next frame.
    std::size_t count = runner.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = runner.entries[i].get();
        if (entry->phase != Entry::Phase::Running) {
            continue;
        }
        // Makes Kill and Complete leave a flag instead of acting while the player is running.
        entry->phase = Entry::Phase::Updating;
        entry->elapsed += deltaSeconds;
        TweenPlayer::Step step = entry->player->Goto(entry->elapsed);
        entry->phase = Entry::Phase::Running;
        // A kill wins over a completion asked for in the same update, and a tween whose target is
        // gone ends without its completion.
        if (entry->killAsked || step == TweenPlayer::Step::TargetGone) {
            entry->phase = Entry::Phase::Done;
        } else if (entry->completeAsked) {
            Finish(*entry, entry->completeWithCallback);
        } else if (step == TweenPlayer::Step::Finished) {
            // Marked before the callback, so the tween's own handle already reads as inactive
            // inside it.
            entry->phase = Entry::Phase::Done;
            entry->player->RunCompletion();
        }
    }
    runner.updating = false;
    // Erasing waits until the loop is over, as removing an entry earlier would shift the indexes
    // it walks by.
    std::erase_if(runner.entries, [](const auto& entry) { return entry->phase == Entry::Phase::Done; });
}

void Tweens::Clear()
{
    Runner& runner = State();
    for (auto& entry : runner.entries) {
        entry->phase = Entry::Phase::Done;
    }
    // Emptying the list during Update would pull entries from under its loop, so then they are
    // only marked.
    if (!runner.updating) {
        runner.entries.clear();
    }
}

std::unique_ptr<TweenPlayer> Tweens::Detach(std::uint64_t id)
{
    Entry* entry = Find(id);
    // Refuses a tween that is over, is updating or has already advanced.
    if (entry == nullptr || entry->phase != Entry::Phase::Running || entry->elapsed != 0.0) {
        return nullptr;
    }
    // The emptied entry stays for the next sweep, since a completion may call this while Update is
    // walking the list.
    entry->phase = Entry::Phase::Done;
    return std::move(entry->player);
}

TweenHandle& TweenHandle::SetEase(Easing easing)
{
    // A handle whose tween is over changes nothing, yet still returns itself so that calls can be
    // chained.
    if (Tweens::Entry* entry = Tweens::Find(tweenId)) {
        entry->player->SetEasing(std::move(easing));
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    if (Tweens::Entry* entry = Tweens::Find(tweenId)) {
        entry->player->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type)
{
    if (Tweens::Entry* entry = Tweens::Find(tweenId)) {
        entry->player->SetLoops(count, type);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback)
{
    if (Tweens::Entry* entry = Tweens::Find(tweenId)) {
        entry->player->SetOnComplete(std::move(callback));
    }
    return *this;
}

void TweenHandle::Kill()
{
    if (Tweens::Entry* entry = Tweens::Find(tweenId)) {
        Tweens::Kill(*entry);
    }
}

void TweenHandle::Complete(bool withCallback)
{
    if (Tweens::Entry* entry = Tweens::Find(tweenId)) {
        Tweens::Complete(*entry, withCallback);
    }
}

bool TweenHandle::IsActive() const
{
    return Tweens::Find(tweenId) != nullptr;
}

SequenceHandle& SequenceHandle::Insert(float at, TweenHandle child)
{
    Tweens::Entry* entry = Tweens::Find(id());
    // Given its own handle, a sequence would detach its own player and leave this entry without
    // one.
    if (entry == nullptr || entry->sequence == nullptr || child.id() == id()) {
        return *this;
    }
    // A child that cannot be detached is not inserted; if it is still active, it goes on playing
    // by itself.
    if (std::unique_ptr<TweenPlayer> player = Tweens::Detach(child.id())) {
        entry->sequence->Insert(at, std::move(player));
        // The player finishes by its own duration, so that has to follow the sequence's end after
        // each insertion.
        entry->player->SetDuration(entry->sequence->end());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(TweenHandle child)
{
    Tweens::Entry* entry = Tweens::Find(id());
    if (entry == nullptr || entry->sequence == nullptr) {
        return *this;
    }
    // Read before the child goes in, so the child starts where the sequence ended until now.
    return Insert(static_cast<float>(entry->sequence->end()), child);
}

SequenceHandle& SequenceHandle::Join(TweenHandle child)
{
    Tweens::Entry* entry = Tweens::Find(id());
    if (entry == nullptr || entry->sequence == nullptr) {
        return *this;
    }
    return Insert(static_cast<float>(entry->sequence->lastStart()), child);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds)
{
    Tweens::Entry* entry = Tweens::Find(id());
    // Zero and negative intervals are ignored. With an end of 1.5, an interval of 0.5 extends the
    // sequence to 2.0.
    if (entry != nullptr && entry->sequence != nullptr && seconds > 0.0f) {
        entry->sequence->Extend(entry->sequence->end() + seconds);
        entry->player->SetDuration(entry->sequence->end());
    }
    return *this;
}

} // namespace engine

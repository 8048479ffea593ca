// SPDX-License-Identifier: MIT
#include "engine/Routine/Routines.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Routine/RoutineTask.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Frame deltas are floats summed over many frames; without this slack a wait of a whole number of
// frames could end one frame late.
constexpr double timeTolerance = 1e-5;

// Live, active in the hierarchy, and neither it nor an ancestor on its way out.
bool CanRunOn(const Component& component)
{
    GameObject* object = component.gameObject();
    if (component.destroyRequested() || object == nullptr || !object->activeInHierarchy()) {
        return false;
    }
    for (Transform* at = object->transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject()->destroyRequested()) {
            return false;
        }
    }
    return true;
}

} // namespace

struct Routines::Runner {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::uint64_t nextId = 1;
    // Steps and phases in progress: finished tasks are only swept when nothing points at them.
    int busy = 0;
};

Routines::Runner& Routines::State()
{
    static Runner runner;
    return runner;
}

void Routines::JoinFramePhase()
{
    // Joined on first use. The quit hook ends what is left before the scenes are torn down.
    static Subscription update = Application::AddPhaseHook(FramePhase::Routines, [] { Update(); });
    static Subscription quit = Application::AddQuitHook([] { Clear(); });
}

std::uint64_t Routines::Frame()
{
    return static_cast<std::uint64_t>(Time::frameCount());
}

double Routines::Realtime()
{
    return Time::realtimeSinceStartup();
}

RoutineHandle Routines::Start(Component& owner, Routine routine)
{
    JoinFramePhase();
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    if (!CanRunOn(owner)) {
        Log::Error("Routines: cannot start a routine on \"{}\", which is inactive or being destroyed",
                   owner.gameObject() != nullptr ? owner.gameObject()->name() : std::string());
        coroutine.destroy();
        return {};
    }
    Runner& runner = State();
    auto task = std::make_unique<RoutineTask>();
    task->id = runner.nextId++;
    task->owner = owner.handle();
    task->ownerDeactivations = owner.gameObject()->deactivationCount();
    task->root = coroutine;
    task->current = coroutine;
    coroutine.promise().task = task.get();
    RoutineTask* started = task.get();
    // A routine that ends in its first step is freed by the sweep below: keep what the handle needs.
    const std::uint64_t id = started->id;
    runner.tasks.push_back(std::move(task));
    Step(*started);
    Sweep();
    return RoutineHandle(id);
}

bool Routines::OwnerLets(const RoutineTask& task)
{
    Component* owner = task.owner.get();
    return owner != nullptr && CanRunOn(*owner) &&
           owner->gameObject()->deactivationCount() == task.ownerDeactivations;
}

bool Routines::Ready(RoutineTask& task, float delta)
{
    switch (task.wait) {
    case RoutineTask::Wait::GameTime:
        task.remaining -= delta;
        return task.remaining <= timeTolerance;
    case RoutineTask::Wait::RealTime:
        return Realtime() + timeTolerance >= task.realtimeDue;
    case RoutineTask::Wait::Predicate:
        return !task.predicate || task.predicate();
    case RoutineTask::Wait::None:
    case RoutineTask::Wait::NextFrame:
        break;
    }
    return true;
}

void Routines::Step(RoutineTask& task)
{
    Runner& runner = State();
    ++runner.busy;
    task.running = true;
    task.wait = RoutineTask::Wait::None;
    task.predicate = nullptr;
    task.current.resume();
    task.running = false;
    if (task.failed || task.root.done() || task.stopAsked || !OwnerLets(task)) {
        End(task);
    }
    --runner.busy;
}

void Routines::End(RoutineTask& task)
{
    if (task.finished) {
        return;
    }
    task.finished = true;
    task.predicate = nullptr;
    // Destroying the outermost frame destroys any awaited routine inside it, and runs the frames'
    // destructors, which may start or stop other routines.
    std::exchange(task.root, nullptr).destroy();
    task.current = nullptr;
}

void Routines::Update()
{
    Runner& runner = State();
    ++runner.busy;
    std::uint64_t frame = Frame();
    float delta = Time::deltaTime();
    // By index and raw pointer: steps may start routines, which grows the list.
    std::size_t count = runner.tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* task = runner.tasks[i].get();
        if (task->finished) {
            continue;
        }
        if (task->stopAsked || !OwnerLets(*task)) {
            End(*task);
            continue;
        }
        if (task->suspendedInFrame >= frame || !Ready(*task, delta)) {
            continue;
        }
        // A predicate may have switched the owner off.
        if (!OwnerLets(*task)) {
            End(*task);
            continue;
        }
        Step(*task);
    }
    --runner.busy;
    Sweep();
}

void Routines::Clear()
{
    Runner& runner = State();
    ++runner.busy;
    for (std::size_t i = 0; i < runner.tasks.size(); ++i) {
        RoutineTask* task = runner.tasks[i].get();
        if (task->running) {
            task->stopAsked = true;
        } else {
            End(*task);
        }
    }
    --runner.busy;
    Sweep();
}

RoutineTask* Routines::Find(std::uint64_t id)
{
    for (auto& task : State().tasks) {
        if (task->id == id) {
            return task->finished ? nullptr : task.get();
        }
    }
    return nullptr;
}

void Routines::Sweep()
{
    Runner& runner = State();
    if (runner.busy == 0) {
        std::erase_if(runner.tasks, [](const auto& task) { return task->finished; });
    }
}

RoutineHandle::RoutineHandle(RoutineHandle&& other) noexcept : routineId(std::exchange(other.routineId, 0))
{
}

RoutineHandle& RoutineHandle::operator=(RoutineHandle&& other) noexcept
{
    routineId = std::exchange(other.routineId, 0);
    return *this;
}

void RoutineHandle::Stop()
{
    RoutineTask* task = Routines::Find(routineId);
    if (task == nullptr) {
        return;
    }
    if (task->running) {
        task->stopAsked = true;
    } else {
        Routines::End(*task);
        Routines::Sweep();
    }
}

bool RoutineHandle::IsRunning() const
{
    RoutineTask* task = Routines::Find(routineId);
    return task != nullptr && !task->stopAsked;
}

} // namespace engine

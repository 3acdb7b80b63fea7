/*
 * Keeps the running coroutines in a list and resumes each when its wait is over, either at a fixed
 * step or when its seconds run out. Stopping sets a mark that the resuming loops check, and Sweep
 * later frees whatever is no longer live.
 */
#include "engine/scheduler.h"

#include "engine/node.h"

namespace engine {

void Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetNode().IsShown()) return;
    tasks_.push_back({owner, std::move(routine)});
    // The task is listed before it first runs, so that even this first stretch can stop it.
    tasks_.back().routine.handle_.resume();
}

void Scheduler::StopAllOf(const Component& owner) {
    for (Task& task : tasks_) task.stopped |= task.owner.Get() == &owner;
}

void Scheduler::StopHidden() {
    for (Task& task : tasks_) task.stopped |= !task.owner || !task.owner->GetNode().IsShown();
}

void Scheduler::BeginFrame() {
    for (Task& task : tasks_) task.isNew = false;
}

void Scheduler::RunFixedStep() {
    // Routines that this step starts have had their turn.
    auto task = tasks_.begin();
    // The count is taken beforehand, and a list keeps its iterators valid while routines add
    // tasks.
    for (size_t left = tasks_.size(); left > 0; --left, ++task) {
        if (task->Live() && task->routine.handle_.promise().waitsForFixedStep) task->routine.handle_.resume();
    }
}

void Scheduler::RunTimers(float seconds) {
    for (Task& task : tasks_) {
        // A routine started during this frame keeps its whole wait, even if it joined the list
        // during this loop.
        if (!task.Live() || task.isNew) continue;
        auto& promise = task.routine.handle_.promise();
        if (promise.waitsForFixedStep) continue;
        promise.secondsLeft -= seconds;
        // Overshoot is not carried over: at 0.02 a frame, a wait of 0.05 ends on the third frame.
        if (promise.secondsLeft <= 0) task.routine.handle_.resume();
    }
}

void Scheduler::Sweep() {
    tasks_.remove_if([](const Task& task) { return !task.Live(); });
}

}  // namespace engine

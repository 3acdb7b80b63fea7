#pragma once

#include <list>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {

// Runs the routines. One that is stopped is only marked, since it may be the one that is running; Sweep frees it.
class Scheduler {
public:
    void Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void StopHidden();

    void RunFixedStep();
    void RunTimers(float seconds);
    void Sweep();

    // Routines started from here on wait for the next frame before their timers run.
    void BeginFrame();

private:
    struct Task {
        Handle<Component> owner;
        Routine routine;
        bool stopped = false;
        bool isNew = true;

        bool Live() const { return !stopped && owner && !routine.handle_.done(); }
    };

    std::list<Task> tasks_;
};

}  // namespace engine

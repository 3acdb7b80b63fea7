/*
 * Passes a component's requests on to its node and to the world's routines, which are started and
 * stopped under that component.
 */
#include "engine/component.h"

#include "engine/world.h"

namespace engine {

bool Component::IsShown() const {
    return node_->IsShown();
}

void Component::SetShown(bool shown) const {
    node_->SetShown(shown);
}

void Component::StartRoutine(Routine routine) {
    World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutines() const {
    World::Current().Routines().StopAllOf(*this);
}

// The parameters are taken by value and so outlive the wait; an empty callback is allowed.
Routine Component::waitThenCallback(float time, Action callback) {
    co_await Seconds{time};
    if (callback) callback();
}

void Component::KeepOrDestroy(bool keep) const {
    if (keep) {
        node_->KeepAcrossScenes();
    } else {
        node_->Hide();
        node_->Destroy();
    }
}

}  // namespace engine

#pragma once

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class Node;
struct DrawContext;

enum class Hit {
    kMiss,
    kNear,  // inside the box but off the drawing: yields to a sibling that is hit exactly
    kExact,
};

// A behaviour or a look on a node. Its life: Awake when the node is created or first shown, Start before its first
// frame, Update every frame while it is shown, in the order of creation. Nothing is drawn before its Start.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}

    // The application went to the background (true) or came back.
    virtual void OnBackground(bool /*away*/) {}

    virtual void Draw(const DrawContext& /*context*/) {}
    virtual Hit HitTest(Vec2 /*local*/) const { return Hit::kMiss; }

    Node& GetNode() const { return *node_; }
    bool IsShown() const;
    void SetShown(bool shown) const;

    void StartRoutine(Routine routine);
    void StopRoutines() const;

    // A routine that runs `callback` once, that many seconds from now.
    static Routine waitThenCallback(float time, Action callback);

protected:
    // For objects of which the first one created lasts the whole run. False, and the node is destroyed, for a copy.
    template <class T>
    bool KeepFirst(Handle<T>& instance) {
        const bool first = !instance;
        if (first) instance = static_cast<T&>(*this);
        KeepOrDestroy(first);
        return first;
    }

private:
    friend class Node;
    friend class World;
    void KeepOrDestroy(bool keep) const;

    Node* node_ = nullptr;
    bool awake_ = false;
    bool started_ = false;
};

}  // namespace engine

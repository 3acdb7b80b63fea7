#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/scheduler.h"

namespace engine {

// One run of a game: its nodes, its frame loop and the services it was given. There is one at a time.
//
// A frame: posted actions, input, fixed steps, updates, timers; then destruction and a pending scene load. New
// components are set up before the updates and again before anything is drawn.
class World {
public:
    // Builds the scene of that name as new roots.
    using SceneBuilder = std::function<void(const std::string& name)>;

    World(SceneBuilder builder, Vec2 screen, uint32_t seed);
    World(const World&) = delete;
    ~World();

    static World& Current() { return *current_; }

    void RunFrame(float seconds);
    const DrawList& Draw();
    void Resize(Vec2 screen);
    void SetInBackground(bool away);

    // A root fills the screen. It is scaled so that `reference` just fits; a side of 0 sets no limit, and without a
    // reference its units are pixels. Higher layers are drawn later.
    Node& AddRoot(std::string name, int layer, Vec2 reference = {});
    std::vector<Node*> Roots() const;
    Node* NodeAt(Vec2 point) const;

    void LoadScene(std::string name) { pendingScene_ = std::move(name); }
    const std::string& SceneName() const { return sceneName_; }

    // Carries out destruction and a pending load, then sets up new components. `afterAwake` runs between their
    // Awake and their Start.
    void Settle(const Action& afterAwake = nullptr);

    // Runs an action at the start of a later frame, whatever becomes of the scene.
    void Post(Action action, float delay = 0);

    Vec2 ScreenSize() const { return screen_; }
    float FrameTime() const { return frameTime_; }
    double Time() const { return time_; }
    Input& GetInput() { return input_; }
    Scheduler& Routines() { return scheduler_; }
    Random& Dice() { return random_; }
    Color background = kBlack;

    // Lends the run a service; it must outlive the world.
    template <class T>
    void Provide(std::type_identity_t<T>& service) {
        services_[typeid(T)] = &service;
    }

    template <class T>
    T& Service() {
        const auto found = services_.find(typeid(T));
        if (found == services_.end()) throw std::logic_error(std::string("no service ") + typeid(T).name());
        return *static_cast<T*>(found->second);
    }

    // The run's one T, made at its first use. It stands in for static state, which would leak into the next run.
    template <class T>
    T& State() {
        if (!services_.contains(typeid(T))) {
            const auto state = std::make_shared<T>();
            states_.push_back(state);
            Provide<T>(*state);
        }
        return Service<T>();
    }

private:
    friend class Node;

    struct Root {
        std::unique_ptr<Node> node;
        int layer;
        Vec2 reference;
    };

    struct Posted {
        Action action;
        double due;
    };

    void Enrol(Component& component, bool updates);
    // A node came into view, so a component that waited for that may now be set up.
    static void NoteShown() {
        if (current_) current_->setUpDue_ = true;
    }
    void SetUpNewComponents(const Action& afterAwake = nullptr);
    void RemoveDoomed();
    void RunPosted();
    void Fit(const Root& root) const;

    static inline World* current_ = nullptr;

    SceneBuilder buildScene_;
    std::map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> states_;
    std::vector<Root> roots_;  // by layer
    std::vector<Handle<Component>> unstarted_, updating_;
    std::vector<Handle<Node>> doomed_;
    std::vector<Posted> posted_;
    Scheduler scheduler_;
    Input input_;
    Random random_;
    DrawList drawList_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    Vec2 screen_;
    double time_ = 0;
    float frameTime_ = 0;
    float sinceFixedStep_ = 0;
    bool inBackground_ = false;
    // Left unset, the waiting components are all hidden, as they were when last looked at.
    bool setUpDue_ = true;
};

template <class T>
T& Use() {
    return World::Current().Service<T>();
}

template <class T>
T& RunState() {
    return World::Current().State<T>();
}

inline Vec2 Screen() {
    return World::Current().ScreenSize();
}

// In whole pixels.
inline Vec2 ScreenCentre() {
    return {std::floor(Screen().x / 2), std::floor(Screen().y / 2)};
}

// Seconds since the last frame.
inline float FrameTime() {
    return World::Current().FrameTime();
}

// sin(speed × seconds since the run began + phase), which stays smooth however long the run.
inline float Wave(float speed, float phase = 0) {
    return float(std::sin(World::Current().Time() * speed + phase));
}

inline Input& CurrentInput() {
    return World::Current().GetInput();
}

inline Random& Dice() {
    return World::Current().Dice();
}

}  // namespace engine

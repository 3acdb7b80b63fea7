/*
 * Drives the game frame by frame and owns the root nodes, kept sorted by layer. New components and
 * doomed nodes wait in lists of handles, and Settle works through these at the frame's end,
 * together with any scene change. Handles go empty when their object dies, so the loops test each
 * one before use. Many loops run code that may add to the same lists, so they go by index or first
 * take the list out.
 */
#include "engine/world.h"

namespace engine {

World::World(SceneBuilder builder, Vec2 screen, uint32_t seed)
    : buildScene_(std::move(builder)), random_(seed), screen_(screen) {
    // Throwing here leaves the existing world current, since the destructor of an unfinished
    // object does not run.
    if (current_) throw std::logic_error("there is a world already");
    current_ = this;
}

// Everything goes while this world is still current, so destructors can reach it. Without their
// nodes the routines are no longer live, and Sweep frees them. States go newest first: one that
// asked for another while being made goes before it.
World::~World() {
    while (!roots_.empty()) roots_.pop_back();
    scheduler_.Sweep();
    while (!states_.empty()) states_.pop_back();
    current_ = nullptr;
}

void World::RunFrame(float seconds) {
    frameTime_ = seconds;
    time_ += seconds;
    // Comes first, so that routines started by posted actions or input also count as new in this
    // frame.
    scheduler_.BeginFrame();
    RunPosted();
    input_.Dispatch();
    SetUpNewComponents();

    // Time left over is kept for the next frame: 0.05 seconds runs two steps and leaves 0.01.
    for (sinceFixedStep_ += seconds; sinceFixedStep_ >= kFixedStep; sinceFixedStep_ -= kFixedStep) {
        scheduler_.RunFixedStep();
    }
    // By index: an update may add components, which then wait for the next frame.
    for (size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* component = updating_[i].Get();
        if (component && component->started_ && component->IsShown()) component->Update();
    }
    scheduler_.RunTimers(seconds);
    Settle();
}

void World::Post(Action action, float delay) {
    posted_.push_back({std::move(action), time_ + delay});
}

void World::RunPosted() {
    // The list is taken out first, so an action posted by another waits for a later frame even
    // without a delay. Those not yet due go back.
    for (Posted& posted : std::exchange(posted_, {})) {
        if (posted.due <= time_) {
            posted.action();
        } else {
            posted_.push_back(std::move(posted));
        }
    }
}

void World::Settle(const Action& afterAwake) {
    RemoveDoomed();
    if (pendingScene_) {
        for (const Root& root : roots_) {
            if (!root.node->kept_) root.node->Destroy();
        }
        // The old scene is gone before the new one is built, so the two never overlap.
        RemoveDoomed();
        // The request is cleared before building, so a scene asked for during the build stays
        // pending for the next Settle.
        sceneName_ = *std::exchange(pendingScene_, std::nullopt);
        buildScene_(sceneName_);
    }
    SetUpNewComponents(afterAwake);
    // An Awake or Start may have destroyed nodes; they go now, and their routines with them.
    RemoveDoomed();
    scheduler_.Sweep();
}

void World::Enrol(Component& component, bool updates) {
    unstarted_.emplace_back(component);
    setUpDue_ = true;
    if (updates) updating_.emplace_back(component);
}

void World::SetUpNewComponents(const Action& afterAwake) {
    // The flag is cleared before any step runs, so a component added by a step sets it again.
    if (!std::exchange(setUpDue_, false) && !afterAwake) return;
    // Runs a step on every shown component that has not had it. By index: a step may add more.
    const auto runAll = [this](bool Component::*done, void (Component::*step)()) {
        bool ranAny = false;
        for (size_t i = 0; i < unstarted_.size(); ++i) {
            Component* component = unstarted_[i].Get();
            if (!component || component->*done || !component->IsShown()) continue;
            // A component added by a Start is not yet awake. The loop below turns to Awake once no
            // Start is left to run, and then comes back for its Start.
            if (done == &Component::started_ && !component->awake_) continue;
            // Marked before the call, so the step is not repeated even if it throws.
            component->*done = ranAny = true;
            (component->*step)();
        }
        return ranAny;
    };
    runAll(&Component::awake_, &Component::Awake);
    if (afterAwake) afterAwake();
    // A Start may show or create other components.
    while (runAll(&Component::started_, &Component::Start) || runAll(&Component::awake_, &Component::Awake)) {
    }
    // Components that are still hidden stay listed until their node is shown.
    std::erase_if(unstarted_, [](const Handle<Component>& component) { return !component || component->started_; });
}

void World::RemoveDoomed() {
    if (doomed_.empty()) return;
    for (const Handle<Node>& handle : std::exchange(doomed_, {})) {
        Node* node = handle.Get();
        // The node may have gone already with a doomed ancestor.
        if (!node) continue;
        if (node->parent_) {
            // The returned owner is discarded, which destroys the node and all below it.
            node->Detach();
        } else {
            std::erase_if(roots_, [&](const Root& root) { return root.node.get() == node; });
        }
    }
    std::erase_if(updating_, [](const Handle<Component>& component) { return !component; });
}

Node& World::AddRoot(std::string name, int layer, Vec2 reference) {
    // A new root goes after those of its own layer, so equal layers are drawn in the order they
    // were added.
    const auto above = std::ranges::upper_bound(roots_, layer, {}, &Root::layer);
    const Root& root = *roots_.insert(above, {std::make_unique<Node>(std::move(name), nullptr), layer, reference});
    Fit(root);
    return *root.node;
}

void World::Fit(const Root& root) const {
    // A reference of 1000 by 500 on a screen of 2000 by 1500 gives shares of 0.5 and 0.33. The
    // larger sets the scale to 2, and the root measures 1000 by 750 units.
    const float tightest = std::max(root.reference.x / screen_.x, root.reference.y / screen_.y);
    const float scale = tightest > 0 ? 1 / tightest : 1;
    root.node->Scaled(scale).At(screen_.x / 2, screen_.y / 2).Sized(screen_.x / scale, screen_.y / scale);
}

void World::Resize(Vec2 screen) {
    screen_ = screen;
    for (const Root& root : roots_) Fit(root);
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> nodes;
    for (const Root& root : roots_) nodes.push_back(root.node.get());
    return nodes;
}

Node* World::NodeAt(Vec2 point) const {
    // Goes from the last drawn root to the first, so what is on top is hit first.
    for (size_t i = roots_.size(); i-- > 0;) {
        if (Node* node = roots_[i].node->HitTest(point, {}).node) return node;
    }
    return nullptr;
}

void World::SetInBackground(bool away) {
    if (std::exchange(inBackground_, away) == away) return;
    input_.CancelPress();
    // Collected before any is called, since a listener may change the tree that is being walked.
    std::vector<Handle<Component>> listeners;
    for (const Root& root : roots_) {
        root.node->Visit([&](const Node& node) {
            for (const Node::Slot& slot : node.components_) listeners.emplace_back(*slot.component);
        });
    }
    for (const Handle<Component>& listener : listeners) {
        if (listener && listener->started_ && listener->IsShown()) listener->OnBackground(away);
    }
}

const DrawList& World::Draw() {
    drawList_.screen = screen_;
    drawList_.background = background;
    // The list is reused, so what a caller holds changes with the next Draw.
    drawList_.quads.clear();
    drawList_.firstVisible = 0;
    for (const Root& root : roots_) root.node->Draw({drawList_, {}, kWhite, {{}, screen_}});
    return drawList_;
}

}  // namespace engine

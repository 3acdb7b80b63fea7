/*
 * Builds the tree of nodes that lays out, draws and hit-tests the interface. A parent owns its
 * children, and layout is worked out on demand: LocalRect and LocalTransform ask the parent, so
 * moving or resizing a node carries over to its descendants. shown_ is stored instead, and
 * RefreshShown must run after a change to hidden_ or to the parent. Draw walks the children first
 * to last and HitTest last to first, so the topmost answers first. Instantiate copies a subtree,
 * shows it and then wakes its components.
 */
#include "engine/node.h"

#include "engine/draw_list.h"
#include "engine/world.h"

namespace engine {

Node::Node(std::string nodeName, Node* parent)
    : name(std::move(nodeName)), parent_(parent), shown_(!parent || parent->shown_) {}

Node::~Node() = default;

Node& Node::At(float x, float y) {
    position = {x, y};
    return *this;
}

Node& Node::Sized(float width, float height) {
    size = {width, height};
    return *this;
}

Node& Node::AnchoredTo(Vec2 point) {
    anchorMin = anchorMax = point;
    return *this;
}

Node& Node::Pivoted(Vec2 point) {
    pivot = point;
    return *this;
}

Node& Node::Stretched(float marginX, float marginY) {
    anchorMin = kBottomLeft;
    anchorMax = kTopRight;
    // The anchors span the parent and size is added to that: margins of 10 in a parent 100 wide
    // give 100 - 20 = 80.
    return Sized(-2 * marginX, -2 * marginY);
}

Node& Node::Scaled(float factor) {
    scale = {factor, factor};
    return *this;
}

Rect Node::LocalRect() const {
    Vec2 extent = size;
    if (parent_ && anchorMin != anchorMax) extent += parent_->LocalRect().Size() * (anchorMax - anchorMin);
    // The pivot lies at the local origin: a width of 80 with a pivot of 0.25 runs from -20 to 60.
    return {Vec2() - extent * pivot, extent * (Vec2{1, 1} - pivot)};
}

Transform Node::LocalTransform() const {
    const Vec2 anchor = parent_ ? parent_->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2();
    return {anchor + position, scale, rotation};
}

Transform Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform().Then(LocalTransform()) : LocalTransform();
}

void Node::SetWorldPosition(Vec2 point) {
    // Moves by the gap between the target and the present origin, both in the parent's space, so
    // the anchor's part cancels out.
    position += (parent_ ? parent_->WorldTransform().Invert(point) : point) - LocalTransform().origin;
}

void Node::SetShown(bool shown) {
    if (hidden_ != shown) return;
    hidden_ = !shown;
    RefreshShown();
    if (!shown) World::Current().Routines().StopHidden();
}

void Node::RefreshShown() {
    const bool wasShown = std::exchange(shown_, !hidden_ && (!parent_ || parent_->shown_));
    if (shown_ && !wasShown) World::NoteShown();
    // Children read this node's shown_, so it is set before they are visited.
    for (const auto& child : children_) child->RefreshShown();
}

Node& Node::AddChild(std::string childName) {
    return *children_.emplace_back(std::make_unique<Node>(std::move(childName), this));
}

// Needs a parent. The caller receives ownership, and dropping the result destroys the node;
// parent_ still points to the old parent.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// position is kept, so the place on screen may change. The node becomes the last child, drawn over
// its new siblings. `parent` must not lie within this node.
void Node::SetParent(Node& parent) {
    std::unique_ptr<Node> self = Detach();
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    RefreshShown();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child of that name settles the search, even if only a later namesake has the
        // rest of the path.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::Child(std::string_view path) const {
    if (Node* found = Find(path)) return *found;
    throw std::logic_error("node \"" + name + "\" has no \"" + std::string(path) + "\"");
}

Node& Node::CopyInto(Node& parent) const {
    Node& copy = parent.AddChild(name);
    copy.anchorMin = anchorMin;
    copy.anchorMax = anchorMax;
    copy.pivot = pivot;
    copy.position = position;
    copy.size = size;
    copy.scale = scale;
    copy.rotation = rotation;
    copy.clipsChildren = clipsChildren;
    copy.childReach = childReach;
    copy.opacity_ = opacity_;
    copy.hidden_ = hidden_;
    for (const Slot& slot : components_) {
        if (slot.copy) copy.Attach({slot.copy(*slot.component), slot.copy, slot.updates});
    }
    for (const auto& child : children_) child->CopyInto(copy);
    return copy;
}

Node& Node::Instantiate(Node& parent) const {
    Node& copy = CopyInto(parent);
    copy.hidden_ = false;
    // AddChild worked out shown_ before hidden_ was copied, so it has to be refreshed before
    // anything wakes.
    copy.RefreshShown();
    copy.Wake();
    return copy;
}

void Node::Wake() {
    // By index: an Awake may add components and children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i].component;
        // Marked before the call, so an Awake that leads back here does not run twice.
        if (!std::exchange(component.awake_, true)) component.Awake();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->hidden_) children_[i]->Wake();
    }
}

void Node::Destroy() {
    if (!std::exchange(doomed_, true)) World::Current().doomed_.emplace_back(*this);
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

Component& Node::Attach(Slot slot) {
    Component& component = *slot.component;
    component.node_ = this;
    // A copied component may carry its original's flags, and Wake would then skip it.
    component.awake_ = component.started_ = false;
    World::Current().Enrol(component, slot.updates);
    components_.push_back(std::move(slot));
    return component;
}

void Node::Visit(const std::function<void(const Node&)>& visit) const {
    visit(*this);
    for (const auto& child : children_) child->Visit(visit);
}

void Node::Draw(const DrawContext& parentContext) const {
    if (hidden_ || opacity_ <= 0) return;
    DrawContext context = parentContext;
    context.transform = context.transform.Then(LocalTransform());
    context.tint.a *= opacity_;
    if (pressed) {
        context.transform.scale = context.transform.scale * 0.95F;
        context.tint = context.tint * Color{0.88F, 0.88F, 0.88F};
    }
    for (const Slot& slot : components_) slot.component->Draw(context);
    // Set after the node's own components are drawn, so this clip affects only its children.
    if (clipsChildren) context.clip = context.clip.Intersect(context.transform.Bounds(LocalRect()));
    if (context.clip.Empty()) return;
    for (const auto& child : children_) {
        if (childReach <= 0 || !OutOfReach(*child, context)) child->Draw(context);
    }
}

bool Node::OutOfReach(const Node& child, const DrawContext& context) const {
    const Rect box = context.transform.Then(child.LocalTransform()).Bounds(child.LocalRect());
    const Vec2 reach = context.transform.scale * childReach;
    return Rect{box.min - reach, box.max + reach}.Intersect(context.clip).Empty();
}

Node::Target Node::HitTest(Vec2 point, const Transform& parentTransform) {
    const Transform transform = parentTransform.Then(LocalTransform());
    // A scale of zero would make Invert divide by zero.
    if (hidden_ || transform.scale.x == 0 || transform.scale.y == 0) return {};
    const Vec2 local = transform.Invert(point);
    const bool inside = LocalRect().Contains(local);

    Target near;
    // A clipping node hides what its children draw outside its box, so a point out there tests
    // none of them.
    for (size_t i = inside || !clipsChildren ? children_.size() : 0; i-- > 0;) {
        const Target target = children_[i]->HitTest(point, transform);
        if (target.hit == Hit::kExact) return target;
        if (!near.node) near = target;
    }
    // No child was hit exactly, so the topmost near one takes the tap. Reporting it as exact ends
    // the callers' search, so it beats this node and anything behind it.
    if (near.node) return {near.node, Hit::kExact};
    for (const Slot& slot : components_) {
        if (const Hit hit = inside ? slot.component->HitTest(local) : Hit::kMiss; hit != Hit::kMiss) return {this, hit};
    }
    return {};
}

}  // namespace engine

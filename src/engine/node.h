#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"

namespace engine {

// Points of a rectangle, as shares of its size.
constexpr Vec2 kCentre{0.5F, 0.5F}, kLeft{0, 0.5F}, kRight{1, 0.5F}, kTop{0.5F, 1}, kBottom{0.5F, 0};
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// A rectangle in the scene tree. Its parent owns it; everyone else holds a Handle. Its own space has its pivot as
// the origin, and y up.
class Node final : public Lifetime {
public:
    Node(std::string nodeName, Node* parent);
    Node(const Node&) = delete;
    ~Node();

    std::string name;
    Vec2 anchorMin = kCentre, anchorMax = kCentre;  // on the parent; where they differ, the node stretches with it
    Vec2 pivot = kCentre;
    Vec2 position;  // of the pivot, from the anchor
    Vec2 size;      // beyond the span of the anchors
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees anticlockwise
    bool clipsChildren = false;
    // When above zero, a child is drawn only if its rectangle, widened by this many units of this node on every side,
    // meets the clip: for long rows of like things, most of them out of sight, whose parts stay near them.
    float childReach = 0;
    bool pressed = false;  // drawn slightly smaller and darker; taps are tested as if it were not

    // For layouts; each returns the node.
    Node& At(float x, float y);
    Node& Sized(float width, float height);
    Node& AnchoredTo(Vec2 point);
    Node& Pivoted(Vec2 point);
    Node& Stretched(float marginX = 0, float marginY = 0);
    Node& Scaled(float factor);

    Rect LocalRect() const;
    Transform LocalTransform() const;
    Transform WorldTransform() const;
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 point);

    // Fades the node and all below it; kept within 0 and 1.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.F, 1.F); }

    // Shown means that neither it nor an ancestor is hidden.
    bool IsShown() const { return shown_; }
    bool IsHiddenItself() const { return hidden_; }
    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::string childName);
    void SetParent(Node& parent);  // as its last child
    void BringToFront() { SetParent(*parent_); }
    bool IsWithin(const Node& ancestor) const;

    // By a path such as "panel/hint". Find gives null and Child throws when there is none.
    Node* Find(std::string_view path) const;
    Node& Child(std::string_view path) const;

    // A shown, awake copy of this template and all below it. Components that cannot be copied are left out, and a
    // copied one should look its references up in Awake.
    Node& Instantiate(Node& parent) const;

    // Both take effect at the frame's end. Only a root can be kept.
    void Destroy();
    void DestroyChildren();
    void KeepAcrossScenes() { kept_ = true; }
    bool IsDoomed() const { return doomed_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        Slot slot{std::make_unique<T>(std::forward<Args>(args)...)};
        slot.updates = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
        if constexpr (std::is_copy_constructible_v<T>) {
            slot.copy = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        return static_cast<T&>(Attach(std::move(slot)));
    }

    // TryGet gives null and Get throws when the node has none.
    template <class T>
    T* TryGet() const {
        for (const Slot& slot : components_) {
            if (T* found = dynamic_cast<T*>(slot.component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        throw std::logic_error("node \"" + name + "\" lacks a component");
    }

    template <class T>
    T& Get(std::string_view path) const {
        return Child(path).Get<T>();
    }

    // On this node or the nearest ancestor that has one.
    template <class T>
    T* Enclosing() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->Enclosing<T>();
    }

    // On this node and all below it, in tree order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        Visit([&](const Node& node) {
            if (T* component = node.TryGet<T>()) found.push_back(component);
        });
        return found;
    }

    void Visit(const std::function<void(const Node&)>& visit) const;
    void Draw(const DrawContext& parentContext) const;
    bool OutOfReach(const Node& child, const DrawContext& context) const;

    // The topmost node at a screen point that catches taps.
    struct Target {
        Node* node = nullptr;
        Hit hit = Hit::kMiss;
    };
    Target HitTest(Vec2 point, const Transform& parentTransform);

private:
    friend class World;

    struct Slot {
        std::unique_ptr<Component> component;
        std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
        bool updates = false;
    };

    Component& Attach(Slot slot);
    Node& CopyInto(Node& parent) const;
    void Wake();
    void RefreshShown();
    std::unique_ptr<Node> Detach();

    Node* parent_;
    std::vector<Slot> components_;
    std::vector<std::unique_ptr<Node>> children_;
    float opacity_ = 1;
    bool hidden_ = false;
    bool shown_;
    bool kept_ = false;
    bool doomed_ = false;
};

}  // namespace engine

#pragma once

#include <vector>

#include "play/picture/object_rules.h"

namespace HO {

// Only this many of the objects still to find are shown, and only those can be found.
constexpr size_t kListLength = 6;

// The first objects of `Player::items`, found ones included until their animation ends.
std::vector<Node*> ListedObjects();

// The picture: it chooses the round's objects among its children, turns taps into finds and misclicks, and zooms.
class HiddenObjectScene : public Component {
public:
    static inline Handle<HiddenObjectScene> ho;

    // Toggles the zoom, or with `zoomoff` turns it off.
    void Zoom(bool zoomoff);
    bool IsZoomed() const { return zoom; }
    void ZoomCamera(float offset, float speed);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<Node*> Candidates(const ObjectRules& rules) const;
    void ChooseObjects(std::vector<Node*>& candidates, const ObjectRules& rules, size_t count);
    void Arm(Node& object, bool dropsItem);
    void DestroyShadow(const Node& object) const;
    void Remove(Node& object) const;
    bool TakesTaps() const;
    void Find(Node& object, bool dropsItem);
    void HandleTouch();
    void PanCamera(Vec2 newPos);
    void CheckBounds() const;

    bool inMatch_ = false;
    float lastTimeObjectFound = 0;  // seconds ago
    bool zoom = false;
    bool cameraMoved = false;  // since the press; then its tap is no misclick
    Vec2 lastPanPosition;
};

}  // namespace HO

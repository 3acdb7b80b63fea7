/*
 * Judges a picture's objects by place, size and the remote list of names. The limits are read
 * once, when the rules are made, so one set of rules treats all candidates alike.
 */
#include "play/picture/object_rules.h"

namespace HO {
namespace {

constexpr float kVisibleX = 630, kLowestOnPhone = -335;

float Setting(const char* key, int fallback) {
    return float(Use<RemoteSettings>().GetInt(key, fallback));
}

}  // namespace

ObjectRules::ObjectRules()
    : phone_(IsPhone()),
      minSide_(phone_ ? Setting("ObjectMinSidePhone", 30) : Setting("ObjectMinSideTablet", 25)),
      minSize_(phone_ ? Setting("ObjectMinSizePhone", 70) : Setting("ObjectMinSizeTablet", 60)),
      removedItems_(Use<RemoteSettings>().GetString("RemovedItems")) {}

bool ObjectRules::IsNamed(const std::string& prefix, const Node& object) const {
    // The setting is searched for text such as "-attic:cup". That entry also contains "attic:cup",
    // so a removed object is not eligible either.
    return removedItems_.find(prefix + World::Current().SceneName() + ":" + object.name) != std::string::npos;
}

bool ObjectRules::IsRemoved(const Node& object) const {
    return IsNamed("-", object);
}

bool ObjectRules::IsOutOfSight(const Node& object) const {
    return std::abs(object.position.x) > kVisibleX || (phone_ && object.position.y <= kLowestOnPhone);
}

bool ObjectRules::IsEligible(const Node& object) const {
    // With the phone's fallback limits, 35 x 80 passes, but 60 x 60 does not, as its longer side
    // is below 70.
    const auto [shorter, longer] = std::minmax(object.size.x, object.size.y);
    return !IsOutOfSight(object) && shorter >= minSide_ && longer >= minSize_ && !IsNamed("", object);
}

}  // namespace HO

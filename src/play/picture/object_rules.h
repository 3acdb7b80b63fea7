#pragma once

#include <string>

#include "engine/engine.h"

namespace HO {

// A screen at least this much wider than high counts as a phone's, any other as a tablet's.
inline bool IsPhone() {
    return Screen().x / Screen().y >= 1.3666667F;
}

// Which of the current picture's objects may be listed, on this screen and under the remote settings.
class ObjectRules {
public:
    ObjectRules();

    bool IsRemoved(const Node& object) const;
    bool IsOutOfSight(const Node& object) const;
    bool IsEligible(const Node& object) const;

private:
    bool IsNamed(const std::string& prefix, const Node& object) const;

    bool phone_;
    float minSide_, minSize_;
    std::string removedItems_;
};

}  // namespace HO

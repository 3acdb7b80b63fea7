#pragma once

#include <string>

#include "engine/engine.h"

// Five coins for a watched video, as the map and the bank offer them.
namespace AdReward {

// Pays for every reward of that placement for as long as `owner` lives.
void Subscribe(const Component& owner, const std::string& placement);

void ReportOffer();

// Shows the video, or says that none is ready.
void Watch(const std::string& placement);

}  // namespace AdReward

#pragma once

#include <string>

#include "engine/engine.h"

// After a lost or abandoned match, no new one starts for ten minutes. Every round also renews the stored time, so a
// match that is cut off counts from its last round.
namespace LockOut {

constexpr std::chrono::minutes kLength{10};
constexpr int kPriceToSkip = 30;

void StartNow();
void Lift();

// When it began; none when there is none.
std::optional<DateTime> Start();

}  // namespace LockOut

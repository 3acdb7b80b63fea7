/*
 * Derives the levels still to be paid from the cloud experience, and reads and updates the stored
 * avatar and collection counters.
 */
#include "core/progress.h"

#include "core/cloud/cloud_variables.h"
#include "core/data/data.h"
#include "core/integer_list.h"

namespace {

// With Exp 950 and Lvl 2, the root of 950 / 100 is 3.08, so 3 levels are complete and 3 + 1 - 2 =
// 2 are uncounted. A Lvl ahead of the experience gives 0.
int UncountedLevels() {
    const int completed = int(std::sqrt(std::max(0, CloudVariables::Exp.Get()) / LevelPoints(1)));
    return std::max(0, SaturatingAdd(completed, 1LL - CloudVariables::Lvl.Get()));
}

}  // namespace

double LevelPoints(int level) {
    return 100. * level * level;
}

void NoteEarnedLevels() {
    if (UncountedLevels() > Prefs().GetInt("NewLvl")) Prefs().Set("NewLvl", UncountedLevels());
}

// Only lowers the count, as NoteEarnedLevels only raises it, so repeating either call changes
// nothing.
void ForgetLevelsPaidElsewhere() {
    if (UncountedLevels() < Prefs().GetInt("NewLvl")) Prefs().Set("NewLvl", UncountedLevels());
}

int ChosenAvatar() {
    const int avatar = CloudVariables::Avatar.Get();
    if (avatar >= 0 && avatar < kPlayerAvatars) return avatar;
    LogWarning("The stored \"Avatar\" {} names no avatar and counts as missing", avatar);
    CloudVariables::Avatar.Set(0);
    return 0;
}

std::vector<int> ReadCollections() {
    const auto length = size_t(Data::volumes().Length()) * kItemsPerCollection;
    std::vector<int> counters;
    for (const auto& counter : ParseIntegerList(CloudVariables::Collections.Get(), length, "Collections")) {
        counters.push_back(counter.value_or(0));
    }
    return counters;
}

void AddToCollection(int volumeIndex, int item) {
    std::vector<int> counters = ReadCollections();
    // An index past the table makes at() throw before anything is stored.
    int& counter = counters.at(size_t(volumeIndex) * kItemsPerCollection + size_t(item));
    counter = SaturatingAdd(counter, 1);
    CloudVariables::Collections.Set(FormatIntegerList(counters));
    CloudVariables::Save();
}

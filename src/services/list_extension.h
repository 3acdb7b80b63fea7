/*
 * Offers small helpers for vectors, where drawing from an empty list yields no value instead of an
 * error, and a null-or-empty test for collections.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

namespace Larkspan {

namespace ListExtension {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T>
std::optional<T> GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return Dice().Pick(list);
}

template <class T, class Predicate>
bool RemoveFirst(std::vector<T>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class T>
std::optional<T> RemoveRandomItem(std::vector<T>& list) {
    std::optional<T> drawn = GetRandomItem(list);
    // Removes by value, so among duplicates the first equal item goes, whichever was drawn. For an
    // empty list drawn has no value and nothing is removed.
    RemoveFirst(list, [&](const T& item) { return item == drawn; });
    return drawn;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    // Works from the back: three items swap index 2, then index 1, each with a drawn index.
    for (int n = int(list.size()); n > 1; --n) std::swap(list[size_t(Dice().Int(0, n))], list[size_t(n) - 1]);
}

}  // namespace ListExtension

namespace CollectionExtension {

template <class Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return !collection || collection->empty();
}

}  // namespace CollectionExtension

}  // namespace Larkspan

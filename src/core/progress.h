#pragma once

#include <vector>

// Rules about the player's progress that the match and the map share.

// The experience at which that level is complete.
double LevelPoints(int level);

// How many levels the experience has completed that the player's level does not count yet.
int UncountedLevels(int experience, int level);

constexpr int kPlayerAvatars = 10;

// The cloud "Avatar", or 0 when that names no avatar.
int ChosenAvatar();

constexpr int kItemsPerCollection = 5;

// The finds of every collection item: five counters for each volume, in table order.
std::vector<int> ReadCollections();
void AddToCollection(int volumeIndex, int item);

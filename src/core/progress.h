#pragma once

#include <vector>

// Rules about the player's progress that the match and the map share.

// The experience at which that level is complete.
double LevelPoints(int level);

// The preference "NewLvl" counts the levels that the experience has completed and the map has yet to pay.
void NoteEarnedLevels();
void ForgetLevelsPaidElsewhere();  // after another device has raised the player's level

constexpr int kPlayerAvatars = 10;

// The cloud "Avatar", or 0 when that names no avatar.
int ChosenAvatar();

constexpr int kItemsPerCollection = 5;

// The finds of every collection item: five counters for each volume, in table order.
std::vector<int> ReadCollections();
void AddToCollection(int volumeIndex, int item);

#pragma once

#include <optional>
#include <string>

#include "sheets/common.h"

// The common workbook.
struct Data : Workbook<DataTypes::Sheets> {
    static const DataTypes::SheetLang& lang() { return Get().lang; }
    static const DataTypes::SheetVolumes& volumes() { return Get().volumes; }
    static const DataTypes::SheetBank& bank() { return Get().bank; }
    static const DataTypes::SheetNames& names() { return Get().names; }
};

// Levels are numbered from 0 through the volumes that have any, each in its play order.
struct Level {
    int volumeIndex;
    std::string prefix;
    int sceneNumber;

    std::string SceneName() const { return prefix + std::to_string(sceneNumber); }

    static std::optional<Level> At(int index);
    static int Count();
};

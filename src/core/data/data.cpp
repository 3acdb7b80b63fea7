/*
 * Turns a running level number into a volume and a scene by walking through the volumes' counts.
 */
#include "core/data/data.h"

std::optional<Level> Level::At(int index) {
    // With counts of 10 and 8, index 12 passes the first volume and becomes position 2 in the
    // second. A negative index, or one past the last level, gives none.
    for (int row = 0; index >= 0 && row < Data::volumes().Length(); ++row) {
        const DataTypes::Volumes& volume = Data::volumes().Item(row);
        if (index < volume.count) return Level{row, std::string(volume.prefix), volume.order.at(size_t(index))};
        index -= volume.count;
    }
    return std::nullopt;
}

int Level::Count() {
    int count = 0;
    for (const DataTypes::Volumes& volume : Data::volumes()) count += volume.count;
    return count;
}

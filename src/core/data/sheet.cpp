/*
 * Cells are read one after another from zero-terminated text, so each read moves the cursor and
 * the order of calls must match the columns.
 */
#include "core/data/sheet.h"

#include "engine/engine.h"

std::string_view SheetCells::Text() {
    const std::string_view text = next_;
    // The extra 1 steps over the zero byte, which is all that an empty cell takes up.
    next_ += text.size() + 1;
    return text;
}

int SheetCells::Integer() {
    return std::stoi(std::string(Text()));
}

std::vector<int> SheetCells::Integers() {
    std::vector<int> numbers;
    for (const std::string& number : Split(Text(), ' ')) numbers.push_back(std::stoi(number));
    return numbers;
}

int RandomRowIndex(int length) {
    return Dice().Int(0, length);
}

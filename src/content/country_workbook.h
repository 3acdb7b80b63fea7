/*
 * Gives a country's tables static names: England::lang() stands for the lang member of its
 * workbook, handed out as a const reference.
 */
#pragma once

#include "core/data/sheet.h"

// The holder of a country's four tables.
template <class Sheets>
struct CountryWorkbook : Workbook<Sheets> {
    static const auto& lang() { return Workbook<Sheets>::Get().lang; }
    static const auto& scenes() { return Workbook<Sheets>::Get().scenes; }
    static const auto& dialogs() { return Workbook<Sheets>::Get().dialogs; }
    static const auto& settings() { return Workbook<Sheets>::Get().settings; }
};

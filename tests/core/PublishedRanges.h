#pragma once

#include "ReferenceTable.h"

#include <array>

// The published ranges written as ascending break points: ДЖ from the first, then ВЖ, НП, ВМ,
// ДМ, and nothing from the last on. Kept apart from the program's table on purpose, so that tests
// check the program against the method rather than against itself.
inline constexpr std::array<std::array<double, 6>, MeasurementCount> BreakPoints{{
    {1, 140, 149, 160, 168, 1000},
    {1, 97, 102, 111, 116, 1000},
    {1, 117, 124, 137, 143, 1000},
    {1, 61, 68, 85, 92, 1000},
    {1, 99, 107, 122, 129, 1000},
    {1, 38, 44, 57, 62, 1000},
    {1, 122, 129, 139, 145, 1000},
    {1, 39, 44, 52, 56, 1000},
    {1, 40, 43, 48, 51, 1000},
    {1, 34, 36, 39, 41, 1000},
    {1, 26, 28, 29, 30, 1000},
}};

// The verdict of the range that starts at break point i; ranges[5] is what lies above the last.
inline constexpr std::array<TSexVerdict, 6> AscendingVerdicts{
    TSexVerdict::svDefinitelyFemale, TSexVerdict::svProbablyFemale, TSexVerdict::svUndetermined,
    TSexVerdict::svProbablyMale,     TSexVerdict::svDefinitelyMale, TSexVerdict::svNone};

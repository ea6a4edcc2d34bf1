#pragma once

#include "CaseColumns.h"
#include "CaseSheet.h"

#include <array>
#include <cstdint>

// How the counts of whole cases of one true sex fall: more male-type verdicts (ДМ + ВМ) than
// female-type ones (ДЖ + ВЖ), as many, or fewer; and how many cases hold a definite verdict of the
// other sex. Descriptive only: the program draws no conclusion from a case's counts.
struct TWholeCaseRow
{
    // Cases whose recomputation the window completes; each falls into exactly one of the next three.
    std::uint64_t Cases = 0;
    std::uint64_t MoreMaleType = 0;
    std::uint64_t AsMany = 0;
    std::uint64_t MoreFemaleType = 0;
    // At least one ДЖ in a man, at least one ДМ in a woman.
    std::uint64_t DefiniteAgainstSex = 0;
    // Cases on which the window would show its failure display instead; counted in none of the above.
    std::uint64_t WindowFailed = 0;
};

struct TWholeCaseTally
{
    std::array<TWholeCaseRow, SexCount> Rows{};

    void Add(TSex sex, const TCaseSheet& sheet);
    const TWholeCaseRow& Row(TSex sex) const { return Rows[static_cast<std::size_t>(sex)]; }
};

#pragma once

#include "CaseColumns.h"
#include "ReferenceTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

// How many cases of one true sex received each verdict for one measurement: ДМ, ВМ, НП, ДЖ, ВЖ
// as TSexVerdict numbers them, then no verdict (svNone) last.
using TVerdictRow = std::array<std::uint64_t, VerdictCategoryCount + 1>;

// The verdicts of every measured value, by measurement and true sex.
struct TVerdictTally
{
    // Rows[n-1][sex] belongs to measurement n.
    std::array<std::array<TVerdictRow, SexCount>, MeasurementCount> Rows{};

    void Add(std::size_t measurement, TSex sex, TSexVerdict verdict)
    {
        ++Rows[measurement][static_cast<std::size_t>(sex)][static_cast<std::size_t>(verdict)];
    }
    const TVerdictRow& Row(std::size_t measurement, TSex sex) const
    {
        return Rows[measurement][static_cast<std::size_t>(sex)];
    }
    // One sex's rows of all eleven measurements added up.
    TVerdictRow Pooled(TSex sex) const;
};

std::uint64_t CaseCount(const TVerdictRow& row);

// A count out of a total.
struct TProportion
{
    std::uint64_t Count = 0;
    std::uint64_t Total = 0;
};

// Wrong definite verdicts (ДЖ given to a male, ДМ to a female) out of all definite ones.
TProportion DefiniteErrors(const TVerdictRow& male, const TVerdictRow& female);
// Wrong probable verdicts (ВЖ for a male, ВМ for a female) out of all probable ones.
TProportion ProbableErrors(const TVerdictRow& male, const TVerdictRow& female);
// НП out of all cases measured, with or without a verdict.
TProportion Undetermined(const TVerdictRow& male, const TVerdictRow& female);

#include "VerdictTally.h"

#include <numeric>

namespace {

using enum TSexVerdict;

std::uint64_t Of(const TVerdictRow& row, TSexVerdict verdict)
{
    return row[static_cast<std::size_t>(verdict)];
}

} // namespace

TVerdictRow TVerdictTally::Pooled(TSex sex) const
{
    TVerdictRow pooled{};
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        for (std::size_t v = 0; v < pooled.size(); ++v)
            pooled[v] += Row(n, sex)[v];
    }
    return pooled;
}

std::uint64_t CaseCount(const TVerdictRow& row)
{
    return std::accumulate(row.begin(), row.end(), std::uint64_t{0});
}

TProportion DefiniteErrors(const TVerdictRow& male, const TVerdictRow& female)
{
    const std::uint64_t wrong = Of(male, svDefinitelyFemale) + Of(female, svDefinitelyMale);
    const std::uint64_t right = Of(male, svDefinitelyMale) + Of(female, svDefinitelyFemale);
    return {wrong, wrong + right};
}

TProportion ProbableErrors(const TVerdictRow& male, const TVerdictRow& female)
{
    const std::uint64_t wrong = Of(male, svProbablyFemale) + Of(female, svProbablyMale);
    const std::uint64_t right = Of(male, svProbablyMale) + Of(female, svProbablyFemale);
    return {wrong, wrong + right};
}

TProportion Undetermined(const TVerdictRow& male, const TVerdictRow& female)
{
    return {Of(male, svUndetermined) + Of(female, svUndetermined), CaseCount(male) + CaseCount(female)};
}

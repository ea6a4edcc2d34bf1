#include "WholeCaseTally.h"

void TWholeCaseTally::Add(TSex sex, const TCaseSheet& sheet)
{
    using enum TSexVerdict;
    TWholeCaseRow& row = Rows[static_cast<std::size_t>(sex)];
    if (!sheet.Complete()) {
        ++row.WindowFailed;
        return;
    }
    const TVerdictCounts& counts = sheet.Counts;
    const int maleType = counts[svDefinitelyMale] + counts[svProbablyMale];
    const int femaleType = counts[svDefinitelyFemale] + counts[svProbablyFemale];
    ++row.Cases;
    ++(maleType > femaleType ? row.MoreMaleType : maleType == femaleType ? row.AsMany : row.MoreFemaleType);
    if (counts[sex == TSex::sxMale ? svDefinitelyFemale : svDefinitelyMale] > 0)
        ++row.DefiniteAgainstSex;
}

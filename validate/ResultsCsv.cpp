#include "ResultsCsv.h"

#include <string>

void WriteResultsCsv(const TVerdictTally& tally, std::ostream& out)
{
    out << "measurement,sex,cases,dm,pm,u,df,pf,none\n";
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale}) {
            const TVerdictRow& row = tally.Row(n, sex);
            std::string line = std::to_string(n + 1) + (sex == TSex::sxMale ? ",M," : ",F,") +
                               std::to_string(CaseCount(row));
            for (const std::uint64_t count : row)
                line += "," + std::to_string(count);
            out << line << '\n';
        }
    }
}

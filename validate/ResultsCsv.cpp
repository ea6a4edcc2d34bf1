#include "ResultsCsv.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::uint64_t TWholeCaseRow::*> WholeCaseFigures[] = {
    {"case_all", &TWholeCaseRow::Cases},
    {"case_more_male_type", &TWholeCaseRow::MoreMaleType},
    {"case_as_many", &TWholeCaseRow::AsMany},
    {"case_more_female_type", &TWholeCaseRow::MoreFemaleType},
    {"case_definite_against_sex", &TWholeCaseRow::DefiniteAgainstSex},
    {"case_window_error", &TWholeCaseRow::WindowFailed},
};

std::string_view SexCode(TSex sex)
{
    return sex == TSex::sxMale ? "M" : "F";
}

} // namespace

void WriteResultsCsv(const TVerdictTally& tally, const TWholeCaseTally& wholeCases, std::ostream& out)
{
    out << "measurement,sex,cases,dm,pm,u,df,pf,none\n";
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale}) {
            const TVerdictRow& row = tally.Row(n, sex);
            std::string line = std::to_string(n + 1) + "," + std::string(SexCode(sex)) + "," +
                               std::to_string(CaseCount(row));
            for (const std::uint64_t count : row)
                line += "," + std::to_string(count);
            out << line << '\n';
        }
    }
    for (const auto& [name, figure] : WholeCaseFigures) {
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale})
            out << std::string(name) + "," + std::string(SexCode(sex)) + "," +
                       std::to_string(wholeCases.Row(sex).*figure) + ",,,,,,\n";
    }
}

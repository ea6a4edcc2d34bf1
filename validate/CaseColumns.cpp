#include "CaseColumns.h"

#include "CellText.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace std::string_view_literals;

bool IsOneOf(std::string_view folded, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), folded) != words.end();
}

// The measurement (from 0) that a folded column name stands for: its number or its name.
std::optional<std::size_t> MeasurementOfName(std::string_view folded)
{
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        if (folded == std::to_string(n + 1) || folded == FoldCase(MeasurementNames[n]))
            return n;
    }
    return std::nullopt;
}

std::string ColumnNumber(std::size_t column)
{
    return std::to_string(column + 1);
}

// Places the column in `slot`, or says where the same role was named before.
void Assign(std::optional<std::size_t>& slot, std::size_t column, const std::string& role,
            std::vector<std::string>& errors)
{
    if (slot) {
        errors.push_back(role + " назван дважды: столбцы " + ColumnNumber(*slot) + " и " +
                         ColumnNumber(column));
        return;
    }
    slot = column;
}

} // namespace

std::optional<TSex> ReadSex(std::string_view utf8)
{
    const std::string folded = FoldCase(TrimBlanks(utf8));
    if (IsOneOf(folded, {"м"sv, "m"sv, "муж"sv, "мужской"sv, "male"sv}))
        return TSex::sxMale;
    if (IsOneOf(folded, {"ж"sv, "f"sv, "жен"sv, "женский"sv, "female"sv}))
        return TSex::sxFemale;
    return std::nullopt;
}

std::variant<TCaseColumns, std::string> ReadCaseColumns(const std::vector<std::string>& names,
                                                        bool sexRequired)
{
    TCaseColumns columns;
    std::vector<std::string> errors;
    for (std::size_t column = 0; column < names.size(); ++column) {
        const std::string folded = FoldCase(TrimBlanks(names[column]));
        if (IsOneOf(folded, {"sex"sv, "пол"sv})) {
            Assign(columns.Sex, column, "столбец пола", errors);
        } else if (IsOneOf(folded, {"id"sv, "№"sv, "номер"sv})) {
            Assign(columns.Id, column, "столбец номера случая", errors);
        } else if (const std::optional<std::size_t> n = MeasurementOfName(folded)) {
            Assign(columns.Measurements[*n], column,
                   "размер " + std::to_string(*n + 1) + " («" + std::string(MeasurementNames[*n]) + "»)",
                   errors);
        } else {
            columns.Ignored.push_back(column);
        }
    }
    if (!columns.Sex && sexRequired)
        errors.emplace_back("нет столбца пола: назовите его «пол» или «sex»");
    if (std::none_of(columns.Measurements.begin(), columns.Measurements.end(),
                     [](const std::optional<std::size_t>& c) { return c.has_value(); }))
        errors.emplace_back("нет ни одного столбца размеров: назовите их номерами от 1 до 11 или как в окне "
                            "программы («Высота», «Ширина», …)");
    if (!errors.empty()) {
        std::string explanation = errors.front();
        for (std::size_t i = 1; i < errors.size(); ++i)
            explanation += "; " + errors[i];
        return explanation;
    }
    return columns;
}

#include "SyntheticCases.h"

#include "../core/PublishedRanges.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> MaleWords{"М", "м", "M", "муж", "Мужской", "MALE"};
constexpr std::array<std::string_view, 6> FemaleWords{"Ж", "ж", "f", "ЖЕН", "женский", "Female"};
constexpr std::array<std::string_view, 4> WrongWords{"", "Н", "?", "мужчина"};

// The column of the sex, between measurements 5 and 6.
constexpr std::size_t SexColumn = 6;

std::string Decimal(std::int64_t tenths, char separator)
{
    const std::string sign = tenths < 0 ? "-" : "";
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(magnitude / 10) + separator + std::to_string(magnitude % 10);
}

} // namespace

std::vector<std::string> TSyntheticCases::Header()
{
    return {"№",
            "1",
            "ширина",
            "3",
            "Длина верхнего края",
            " 5 ",
            "ПОЛ",
            "Ширина надостной ямки",
            "7",
            "8",
            "9",
            "10",
            "проекционная ширина суставной впадины"};
}

TSyntheticCase TSyntheticCases::Next(std::vector<std::string>& cells)
{
    TSyntheticCase generated;
    cells.assign(Header().size(), std::string());
    cells[0] = std::to_string(++m_id);
    generated.Sex = DrawSex(cells[SexColumn]);
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        const std::size_t column = n + (n < 5 ? 1 : 2);
        generated.Tenths[n] = DrawMeasurement(n, generated, cells[column]);
    }
    return generated;
}

std::optional<TSex> TSyntheticCases::DrawSex(std::string& cell)
{
    const std::uint32_t draw = Below(100);
    if (draw < 3) {
        cell = WrongWords[Below(WrongWords.size())];
        return std::nullopt;
    }
    const bool male = draw % 2 == 0;
    cell = male ? MaleWords[Below(MaleWords.size())] : FemaleWords[Below(FemaleWords.size())];
    if (Below(10) == 0)
        cell = " " + cell + " ";
    return male ? TSex::sxMale : TSex::sxFemale;
}

std::optional<std::int64_t> TSyntheticCases::DrawMeasurement(std::size_t measurement,
                                                             TSyntheticCase& generated, std::string& cell)
{
    // Two cells in a thousand make the window fail, as a slip of the hand would.
    if (Below(1000) < 2) {
        const bool notANumber = Below(2) == 0;
        cell = notANumber ? "+NAN" : "2e4932";
        (notANumber ? generated.NotANumber : generated.Overflow) = true;
        return std::nullopt;
    }
    if (Below(100) < 8)
        return std::nullopt;
    const std::int64_t tenths = DrawTenths(measurement, generated.Sex);
    const std::string plain = tenths % 10 == 0 ? std::to_string(tenths / 10) : Decimal(tenths, '.');
    switch (Below(20)) {
    case 0:
    case 1:
        // The comma ends the number: the window reads the whole millimetres.
        cell = Decimal(tenths, ',');
        return tenths / 10 * 10;
    case 2:
        cell = "  " + plain;
        return tenths;
    case 3:
        cell = std::to_string(tenths) + "e-1";
        return tenths;
    case 4:
        cell = plain + " мм";
        return tenths;
    default:
        cell = plain;
        return tenths;
    }
}

std::int64_t TSyntheticCases::DrawTenths(std::size_t measurement, std::optional<TSex> sex)
{
    const std::array<double, 6>& points = BreakPoints[measurement];
    const auto tenthsOf = [](double millimetres) {
        return static_cast<std::int64_t>(millimetres) * 10;
    };
    const std::uint32_t kind = Below(100);
    if (kind < 4) {
        constexpr std::array<std::int64_t, 5> Outside{0, 5, 10000, 15000, -1500};
        return Outside[Below(Outside.size())];
    }
    if (kind < 14) {
        // On a bound, or a tenth below it.
        return tenthsOf(points[Below(points.size())]) - static_cast<std::int64_t>(Below(2));
    }
    // Around the table's middle ranges, males a little higher than females.
    const std::int64_t low = tenthsOf(points[1]) - (sex == TSex::sxMale ? 50 : 150);
    const std::int64_t high = tenthsOf(points[4]) + (sex == TSex::sxMale ? 150 : 50);
    return std::max<std::int64_t>(
        10, low + static_cast<std::int64_t>(Below(static_cast<std::size_t>(high - low))));
}

std::string CsvLine(const std::vector<std::string>& cells, char delimiter)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += delimiter;
        const std::string& cell = cells[i];
        if (cell.find_first_of(std::string{delimiter, '"', '\r', '\n', ' '}) == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (const char c : cell)
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

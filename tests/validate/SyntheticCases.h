#pragma once

#include "CaseColumns.h"
#include "ReferenceTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// One generated case as the main window would read its cells.
struct TSyntheticCase
{
    // nullopt: the sex cell names no sex (blank or a wrong word).
    std::optional<TSex> Sex;
    // The value the window reads from each measurement cell, in tenths of a millimetre (a whole
    // number, so the expected verdicts need no floating point); nullopt where the cell is empty or
    // makes the window fail.
    std::array<std::optional<std::int64_t>, MeasurementCount> Tenths{};
    // Some cell makes the window fail: an overflowing number (in conversion), a +NAN (in
    // classification).
    bool Overflow = false;
    bool NotANumber = false;
};

// A reproducible population of cases in the forms a spreadsheet export takes: sex spelt every
// accepted way and now and then wrongly, values around and on the bounds of the published ranges,
// written with a point, a comma, blanks, an exponent or a unit after them, empty cells, and cells
// that make the window fail. The column order (id, measurements 1 to 5 by number and name, sex,
// measurements 6 to 11) is fixed by Header(). std::mt19937 is the same on every platform, and only
// its raw output is used, so a seed gives the same cases everywhere.
class TSyntheticCases
{
public:
    explicit TSyntheticCases(std::uint32_t seed) : m_random(seed) {}

    static std::vector<std::string> Header();

    // The next case, and the texts of its cells in `cells`.
    TSyntheticCase Next(std::vector<std::string>& cells);

private:
    std::uint32_t Below(std::size_t bound) { return static_cast<std::uint32_t>(m_random() % bound); }
    std::optional<TSex> DrawSex(std::string& cell);
    std::optional<std::int64_t> DrawMeasurement(std::size_t measurement, TSyntheticCase& generated,
                                                std::string& cell);
    std::int64_t DrawTenths(std::size_t measurement, std::optional<TSex> sex);

    std::mt19937 m_random;
    std::uint64_t m_id = 0;
};

// One CSV line of the cells (no line end): a cell is quoted where it must be (it holds the
// delimiter, a quote or a line break) and also where it holds a blank, as spreadsheets quote text.
std::string CsvLine(const std::vector<std::string>& cells, char delimiter);

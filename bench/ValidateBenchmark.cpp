// ostrameda-validate's reading of a case file against a plain CSV split of the same file, for
// populations of growing size: the time must grow linearly (the target for one million cases is
// two seconds). The same reading with the case table written (--cases) is measured against the
// reading alone in the same run.
#include "CaseFile.h"
#include "CaseTable.h"
#include "SyntheticCases.h"
#include "ValidationReport.h"
#include "WholeFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A case file of `count` lines in one of two kinds, made once per kind and size and removed at
// exit: the generated population, or cases every measurement cell of which makes the window fail.
class TCaseFiles
{
public:
    enum class TKind
    {
        Population,
        Failing,
    };

    ~TCaseFiles()
    {
        std::error_code ignored;
        for (const auto& [key, path] : m_paths)
            fs::remove(path, ignored);
    }

    const fs::path& Of(TKind kind, std::int64_t count)
    {
        const std::pair key{kind, count};
        if (const auto found = m_paths.find(key); found != m_paths.end())
            return found->second;
        const fs::path path =
            fs::temp_directory_path() / ("ostrameda-bench-" + std::to_string(static_cast<int>(kind)) + "-" +
                                         std::to_string(count) + ".csv");
        std::ofstream out(path, std::ios::binary);
        out << CsvLine(TSyntheticCases::Header(), ';') << "\r\n";
        TSyntheticCases cases(1971);
        std::vector<std::string> cells;
        for (std::int64_t i = 0; i < count; ++i) {
            cases.Next(cells);
            if (kind == TKind::Failing) {
                // Id and sex stay; each measurement fails, in conversion or in classification.
                for (std::size_t column = 1; column < cells.size(); ++column)
                    cells[column] = column == 6 ? "м" : column % 2 == 0 ? "+NAN" : "2e4932";
            }
            out << CsvLine(cells, ';') << "\r\n";
        }
        return m_paths.emplace(key, path).first->second;
    }

private:
    std::map<std::pair<TKind, std::int64_t>, fs::path> m_paths;
};

TCaseFiles CaseFiles;

void Count(benchmark::State& state, const fs::path& path)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
    state.SetComplexityN(state.range(0));
}

// What the program does between opening the file and its last line of output; the report and the
// problems go nowhere.
void Validate(benchmark::State& state, const fs::path& path)
{
    std::ostream nowhere(nullptr);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        TCaseFile file = ReadCaseFile(in, "cases.csv", nowhere);
        WriteValidationReport(file, "cases.csv", nowhere);
        benchmark::DoNotOptimize(file.Lines.Used);
    }
    Count(state, path);
}

void ValidateCaseFile(benchmark::State& state)
{
    Validate(state, CaseFiles.Of(TCaseFiles::TKind::Population, state.range(0)));
}

// The same with the case table written as the program writes it: to a temporary file beside its
// name, which then takes the name; the table is removed after each run.
void ValidateWithCaseTable(benchmark::State& state)
{
    const fs::path& path = CaseFiles.Of(TCaseFiles::TKind::Population, state.range(0));
    const fs::path table = fs::path(path).replace_extension(".table.csv");
    std::ostream nowhere(nullptr);
    std::uint64_t tableBytes = 0;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        TWholeFile output(table);
        TCaseTableWriter caseRows(output.Stream());
        const TCaseFile file = ReadCaseFile(in, "cases.csv", nowhere, &caseRows);
        WriteValidationReport(file, "cases.csv", nowhere);
        if (!output.Commit())
            state.SkipWithError("the case table could not be written");
        state.PauseTiming();
        tableBytes = fs::file_size(table);
        fs::remove(table);
        state.ResumeTiming();
    }
    Count(state, path);
    state.counters["table_bytes"] = static_cast<double>(tableBytes);
}

// Eleven cells a case that make the window fail: most of the cost is the exception the core throws
// for each, which the program lets it throw rather than second-guess the window.
void ValidateFailingCells(benchmark::State& state)
{
    Validate(state, CaseFiles.Of(TCaseFiles::TKind::Failing, state.range(0)));
}

// The peer: each line by std::getline, split at every ';' into views, nothing interpreted.
void PlainCsvSplit(benchmark::State& state)
{
    const fs::path& path = CaseFiles.Of(TCaseFiles::TKind::Population, state.range(0));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::size_t fields = 0;
        for (std::string line; std::getline(in, line);) {
            std::string_view rest(line);
            for (std::size_t end; (end = rest.find(';')) != std::string_view::npos;
                 rest.remove_prefix(end + 1)) {
                benchmark::DoNotOptimize(rest.substr(0, end));
                ++fields;
            }
            ++fields;
        }
        benchmark::DoNotOptimize(fields);
    }
    Count(state, path);
}

void Populations(benchmark::internal::Benchmark* b)
{
    b->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(ValidateCaseFile)->Apply(Populations);
BENCHMARK(ValidateWithCaseTable)->Apply(Populations);
BENCHMARK(PlainCsvSplit)->Apply(Populations);
BENCHMARK(ValidateFailingCells)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

#include "CaseTable.h"

#include "InputFormat.h"
#include "Windows1251Text.h"

#include <algorithm>
#include <charconv>

namespace {

// Text of the program (UTF-8) in the output's encoding.
std::string Encoded(std::string_view utf8, TTextEncoding encoding)
{
    return encoding == TTextEncoding::teUtf8 ? std::string(utf8) : ToWindows1251(utf8);
}

} // namespace

void TCaseTableWriter::Begin(TTextEncoding encoding, char delimiter,
                             std::span<const std::string> otherHeadings)
{
    m_delimiter = delimiter;
    for (const char c : {delimiter, '"', '\r', '\n'})
        m_needsQuotes[static_cast<unsigned char>(c)] = true;
    for (std::size_t v = 0; v < m_letters.size(); ++v)
        m_letters[v] = Encoded(VerdictLetters(static_cast<TSexVerdict>(v)), encoding);

    if (encoding == TTextEncoding::teUtf8)
        m_out << Utf8ByteOrderMark;
    Field(Encoded("№", encoding));
    Field(Encoded("Пол", encoding));
    for (std::size_t n = 1; n <= MeasurementCount; ++n) {
        Field(Encoded("Размер " + std::to_string(n), encoding));
        Field(Encoded("Показатель " + std::to_string(n), encoding));
    }
    for (std::size_t v = 0; v < VerdictCategoryCount; ++v)
        Field(m_letters[v]);
    Field(Encoded("Примечание", encoding));
    for (const std::string& heading : otherHeadings)
        Field(heading);
    EndLine();
}

void TCaseTableWriter::Case(const TCaseRow& row)
{
    if (row.Id.empty())
        NumberField(row.Line);
    else
        Field(row.Id);
    Field(row.Sex);
    const bool complete = row.Sheet.Complete();
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        Field(row.Texts[n]);
        Field(complete ? std::string_view(m_letters[static_cast<std::size_t>(row.Sheet.Verdicts[n])])
                       : std::string_view());
    }
    for (std::size_t v = 0; v < VerdictCategoryCount; ++v) {
        if (complete)
            NumberField(static_cast<std::uint64_t>(row.Sheet.Counts.Counters[v]));
        else
            Field({});
    }
    Field(row.Sheet.Failure);
    for (const std::string_view cell : row.Others)
        Field(cell);
    EndLine();
    ++m_rows;
}

void TCaseTableWriter::Field(std::string_view text)
{
    if (m_lineStarted)
        m_line += m_delimiter;
    m_lineStarted = true;
    if (std::none_of(text.begin(), text.end(),
                     [&](char c) { return m_needsQuotes[static_cast<unsigned char>(c)]; })) {
        m_line += text;
        return;
    }
    m_line += '"';
    for (const char c : text) {
        m_line += c;
        if (c == '"')
            m_line += '"';
    }
    m_line += '"';
}

void TCaseTableWriter::NumberField(std::uint64_t number)
{
    char digits[24];
    Field(std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr));
}

void TCaseTableWriter::EndLine()
{
    m_line += "\r\n";
    m_out << m_line;
    m_line.clear();
    m_lineStarted = false;
}

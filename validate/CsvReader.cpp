#include "CsvReader.h"

#include <algorithm>
#include <cstring>

std::string_view TCsvRecord::Field(std::size_t index) const
{
    const std::size_t begin = index == 0 ? 0 : FieldEnds[index - 1] + 1;
    return std::string_view(Text).substr(begin, FieldEnds[index] - begin);
}

TCsvReader::TCsvReader(std::istream& in, char delimiter, std::size_t chunkBytes)
    : m_in(in), m_delimiter(delimiter), m_buffer(std::max<std::size_t>(chunkBytes, 1))
{
    for (const char c : {delimiter, '\r', '\n'})
        m_endsUnquotedRun[static_cast<unsigned char>(c)] = true;
    for (const char c : {'"', '\r', '\n'})
        m_endsQuotedRun[static_cast<unsigned char>(c)] = true;
}

bool TCsvReader::Fill()
{
    if (m_readFailed)
        return false;
    m_in.read(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_size = static_cast<std::size_t>(m_in.gcount());
    m_position = 0;
    if (m_in.bad())
        m_readFailed = true;
    return m_size > 0;
}

bool TCsvReader::TakeSimpleLine(TCsvRecord& record)
{
    // Most lines lie whole in the buffer, with no CR but at their end and each quoted field closed
    // by a quote right before a delimiter or the line end: such a line is split in place, to the
    // very fields the reading below gives. Anything else (a doubled quote, text after a closing
    // quote, a quote that runs on to a later line) is left to that reading.
    const char* const line = m_buffer.data() + m_position;
    const auto* const lineEnd = static_cast<const char*>(std::memchr(line, '\n', m_size - m_position));
    if (lineEnd == nullptr)
        return false;
    const auto length =
        static_cast<std::size_t>(lineEnd - line) - (lineEnd > line && lineEnd[-1] == '\r' ? 1 : 0);
    if (length > MaxRecordBytes || std::memchr(line, '\r', length) != nullptr)
        return false;
    const std::string_view text(line, length);
    for (std::size_t i = 0;; ++i) {
        std::size_t end = 0;
        if (i < length && text[i] == '"') {
            end = text.find('"', i + 1);
            if (end == std::string_view::npos || (end + 1 < length && text[end + 1] != m_delimiter))
                return false;
            record.Text.append(text.substr(i + 1, end - i - 1));
            ++end;
        } else {
            // Fields are short: a plain loop beats a call to memchr.
            for (end = i; end < length && text[end] != m_delimiter;)
                ++end;
            record.Text.append(text.substr(i, end - i));
        }
        record.FieldEnds.push_back(record.Text.size());
        if (end == length)
            break;
        record.Text += m_delimiter;
        i = end;
    }
    record.LastLine = m_line++;
    m_position += static_cast<std::size_t>(lineEnd - line) + 1;
    return true;
}

bool TCsvReader::Next(TCsvRecord& record)
{
    enum class TState
    {
        FieldStart,
        Unquoted,
        Quoted,
        QuoteInQuoted,
    };

    // An LF right after the CR that ended the previous record belongs to the same line end.
    if (m_afterCarriageReturn) {
        if (m_position == m_size && !Fill())
            return false;
        if (m_buffer[m_position] == '\n')
            ++m_position;
        m_afterCarriageReturn = false;
    }
    if (m_position == m_size && !Fill())
        return false;

    record.FirstLine = m_line;
    record.TooLong = false;
    record.QuoteLeftOpen = false;
    record.OpenQuoteField = 0;
    record.Text.clear();
    record.FieldEnds.clear();
    if (TakeSimpleLine(record))
        return true;
    record.Text.clear();
    record.FieldEnds.clear();

    // Fields are counted on after the record has grown too long, to name an open quote's field.
    std::size_t fieldIndex = 0;
    std::size_t recordBytes = 0;
    // The last byte taken was a line break inside quotes: the record ends on the line before.
    bool lineBreakLast = false;
    TState state = TState::FieldStart;

    const auto countBytes = [&](std::size_t count) {
        recordBytes += count;
        if (recordBytes > MaxRecordBytes && !record.TooLong) {
            record.TooLong = true;
            record.Text.clear();
            record.FieldEnds.clear();
        }
    };
    const auto append = [&](const char* begin, std::size_t count) {
        if (!record.TooLong)
            record.Text.append(begin, count);
    };
    const auto endField = [&] {
        if (!record.TooLong) {
            record.FieldEnds.push_back(record.Text.size());
            record.Text += m_delimiter;
        }
        ++fieldIndex;
    };
    // Takes the bytes up to the next one that `ends` marks into the field; returns how many.
    const auto takeRun = [&](const std::array<bool, 256>& ends) {
        const char* const data = m_buffer.data();
        std::size_t end = m_position;
        while (end < m_size && !ends[static_cast<unsigned char>(data[end])])
            ++end;
        const std::size_t count = end - m_position;
        countBytes(count);
        append(data + m_position, count);
        m_position = end;
        return count;
    };

    for (;;) {
        if (m_position == m_size && !Fill()) {
            // The end of the text ends the record, inside a quote or not.
            if (state == TState::Quoted) {
                record.QuoteLeftOpen = true;
                record.OpenQuoteField = fieldIndex;
            }
            endField();
            record.LastLine = lineBreakLast ? m_line - 1 : m_line;
            return true;
        }

        switch (state) {
        case TState::FieldStart:
        case TState::Unquoted: {
            if (state == TState::FieldStart && m_buffer[m_position] == '"') {
                ++m_position;
                countBytes(1);
                state = TState::Quoted;
                break;
            }
            if (takeRun(m_endsUnquotedRun) > 0)
                state = TState::Unquoted;
            if (m_position == m_size)
                break;
            const char c = m_buffer[m_position++];
            if (c == m_delimiter) {
                countBytes(1);
                endField();
                state = TState::FieldStart;
                break;
            }
            endField();
            record.LastLine = m_line;
            ++m_line;
            m_afterCarriageReturn = c == '\r';
            return true;
        }
        case TState::Quoted: {
            if (takeRun(m_endsQuotedRun) > 0) {
                m_afterCarriageReturn = false;
                lineBreakLast = false;
            }
            if (m_position == m_size)
                break;
            const char c = m_buffer[m_position++];
            countBytes(1);
            if (c == '"') {
                m_afterCarriageReturn = false;
                lineBreakLast = false;
                state = TState::QuoteInQuoted;
                break;
            }
            // A line break inside quotes is part of the field; CR LF counts as one line end.
            append(&c, 1);
            if (c == '\r' || !m_afterCarriageReturn)
                ++m_line;
            m_afterCarriageReturn = c == '\r';
            lineBreakLast = true;
            break;
        }
        case TState::QuoteInQuoted:
            // A doubled quote stands for one; anything else closed the quote, and is read as
            // unquoted text, a delimiter or a line end.
            if (m_buffer[m_position] == '"') {
                ++m_position;
                countBytes(1);
                append("\"", 1);
                state = TState::Quoted;
            } else {
                state = TState::Unquoted;
            }
            break;
        }
    }
}

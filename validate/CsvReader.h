#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Longest record that is held, in bytes of the file (delimiters and quotes included, line end
// excluded). A case of eleven measurements with an id and a note takes well under a kilobyte; a
// longer record is reported and passed over rather than held, so memory stays bounded whatever
// the file holds.
inline constexpr std::size_t MaxRecordBytes = 64 * 1024;

// How much of the file is read at a time.
inline constexpr std::size_t ReadChunkBytes = 64 * 1024;

// One record of a CSV text: its fields, unquoted, and the lines of the file it stands on.
struct TCsvRecord
{
    // Lines of the file, from 1, on which the record begins and ends (they differ when a quoted
    // field holds line breaks).
    std::uint64_t FirstLine = 0;
    std::uint64_t LastLine = 0;
    // Longer than MaxRecordBytes: no field is kept.
    bool TooLong = false;
    // A quote was opened and the file ended before it was closed; OpenQuoteField is its field,
    // from 0. The record then runs to the end of the file.
    bool QuoteLeftOpen = false;
    std::size_t OpenQuoteField = 0;
    // The fields, each but the last followed by one separating byte, and where each ends.
    std::string Text;
    std::vector<std::size_t> FieldEnds;

    std::size_t FieldCount() const { return FieldEnds.size(); }
    std::string_view Field(std::size_t index) const;
};

// Reads CSV records as spreadsheet programs write them: fields separated by one delimiter
// character; a field that begins with a double quote runs to the next lone quote, with doubled
// quotes standing for one and delimiters and line breaks inside kept; text after a closing quote
// is kept as it is. LF, CR LF and a lone CR end a record. The text is read in chunks, so memory
// does not grow with the file.
class TCsvReader
{
public:
    TCsvReader(std::istream& in, char delimiter, std::size_t chunkBytes = ReadChunkBytes);

    // The next record; false at the end of the text. A file that ends with a line end has no
    // empty record after it.
    bool Next(TCsvRecord& record);

    // The stream failed other than by ending: what was read so far is all there is.
    bool ReadFailed() const { return m_readFailed; }

private:
    bool Fill();
    bool TakeSimpleLine(TCsvRecord& record);

    std::istream& m_in;
    char m_delimiter;
    // Which bytes end a run of ordinary characters outside quotes and inside them.
    std::array<bool, 256> m_endsUnquotedRun{};
    std::array<bool, 256> m_endsQuotedRun{};
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    std::uint64_t m_line = 1;
    // The last byte was a CR, so an LF right after it belongs to the same line end.
    bool m_afterCarriageReturn = false;
    bool m_readFailed = false;
};

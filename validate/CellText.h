#pragma once

#include <string>
#include <string_view>

// How the bytes of a case file are to be read.
enum class TTextEncoding
{
    teUtf8,
    teWindows1251,
};

// A cell's text in UTF-8.
std::string CellToUtf8(std::string_view cell, TTextEncoding encoding);

// The text without the blanks around it: space, tab, line breaks, vertical tab, form feed and
// the no-break space that spreadsheets put into cells.
std::string_view TrimBlanks(std::string_view text, TTextEncoding encoding = TTextEncoding::teUtf8);

// The text in small letters, Latin and Cyrillic (А to Я and Ѐ to Џ), so that names and sex
// values match in any case; every other character stays as it is. UTF-8 in and out.
std::string FoldCase(std::string_view utf8);

// How a cell's text is quoted in a message: at most 40 characters (then "…"), control characters
// shown as '?', so that no message runs over lines or holds what a terminal would obey.
std::string DisplayText(std::string_view utf8);

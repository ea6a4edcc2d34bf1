#pragma once

#include <string>
#include <string_view>

// UTF-8 text as Windows-1251, the way Excel saves a CSV file on a Russian system; every character
// of the text must have a byte in that code page.
std::string ToWindows1251(std::string_view utf8);

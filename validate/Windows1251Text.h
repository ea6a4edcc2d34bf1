#pragma once

#include <string>
#include <string_view>

// UTF-8 text as Windows-1251, the way Excel saves a CSV file on a Russian system. Throws
// std::invalid_argument for a character that has no byte in that code page.
std::string ToWindows1251(std::string_view utf8);

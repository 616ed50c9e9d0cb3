#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Small operations on the UTF-8 texts a pupil types.

// The length of the blank at utf8[i], 0 if there is none: space, tab, line
// breaks and the no-break space.
std::size_t BlankLength(const std::string &utf8, std::size_t i);

// True when the text holds nothing but blanks.
bool IsBlank(const std::string &utf8);

// The text without its leading and trailing blanks.
std::string Trimmed(const std::string &utf8);

// The text with every "−" (U+2212) written as "-".
std::string AsciiMinus(std::string utf8);

// The text as a German voice should read its numbers: every decimal point
// (a "." before a digit, not after a letter) becomes the decimal comma, so
// that "2.000" is read as two, not as two thousand.
std::string DecimalCommas(std::string utf8);

// A number text without the minus of a negative zero: "-0.00" becomes "0.00";
// any other text stays as it is.
std::string NoMinusOnZero(std::string number);

// One line of a CSV file (RFC 4180) with ";" between the fields, as German
// spreadsheets read it, ending in CR LF: a field that holds ";", a double
// quote or a line break is quoted, its double quotes doubled. A field that a
// spreadsheet would take for a formula (beginning with =, +, -, −, @, a tab or
// a carriage return) is quoted with an apostrophe before it, so it stays text.
std::string CsvLine(const std::vector<std::string> &fields);
// Appends one field of such a line, without the ";" before it.
void AppendCsvField(std::string &line, std::string_view field);

// The key that presses a button with this caption: "&Neu" gives "Alt+N",
// "Lösungs&weg" "Alt+W", "&Übernehmen" "Alt+Ü"; a caption without an
// accelerator gives "".
std::string AltKey(const std::string &caption);

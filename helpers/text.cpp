/*
 * Edits UTF-8 strings byte by byte, without decoding them, for input checks, spoken numbers, CSV
 * output and button shortcuts. Multi-byte characters matter in only a few places, where their byte
 * sequences are matched whole. BlankLength() is the shared test for blanks: IsBlank() and
 * Trimmed() advance by the length it returns. CsvLine() builds a row by passing its fields in turn
 * to AppendCsvField(), which decides on quoting.
 */
#include "helpers/text.h"

#include <algorithm>

namespace {
const char kNoBreakSpace[] = "\xC2\xA0";
const char kLongMinus[] = "\xE2\x88\x92";
} // namespace

std::size_t BlankLength(const std::string &utf8, std::size_t i)
{
    switch (utf8[i]) {
    case ' ': case '\t': case '\n': case '\r': case '\v': case '\f':
        return 1;
    default:
        // compare() stops at the end of the text, so a lone first byte there counts as no blank.
        return utf8.compare(i, 2, kNoBreakSpace) == 0 ? 2 : 0;
    }
}

bool IsBlank(const std::string &utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = BlankLength(utf8, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string Trimmed(const std::string &utf8)
{
    // These start crossed, so a text of blanks alone leaves begin past end, or equal to it when
    // empty, and yields "".
    std::size_t begin = utf8.size(), end = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (const std::size_t blank = BlankLength(utf8, i)) {
            i += blank;
            continue;
        }
        begin = std::min(begin, i);
        // Moves on with each non-blank byte, so inner blanks stay: " a b " gives begin 1, end 4.
        end = ++i;
    }
    return begin < end ? utf8.substr(begin, end - begin) : std::string();
}

std::string AsciiMinus(std::string utf8)
{
    for (std::size_t at = utf8.find(kLongMinus); at != std::string::npos; at = utf8.find(kLongMinus, at))
        utf8.replace(at, 3, "-");
    return utf8;
}

std::string DecimalCommas(std::string utf8)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // One byte replaces one byte, so offsets stay valid, which SpokenSigns() relies on. ".5"
    // becomes ",5", while "..5" and "x.5" stay.
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i)
        if (utf8[i] == '.' && digit(utf8[i + 1]) && (i == 0 || (!letter(utf8[i - 1]) && utf8[i - 1] != '.')))
            utf8[i] = ',';
    return utf8;
}

std::string NoMinusOnZero(std::string number)
{
    // A lone "-" is kept, and so is "-0.05", because its 5 is neither a zero nor a point.
    if (number.size() > 1 && number[0] == '-' && number.find_first_not_of("0.", 1) == std::string::npos)
        number.erase(0, 1);
    return number;
}

void AppendCsvField(std::string &line, std::string_view field)
{
    // "\xE2\x88\x92" is the long minus in UTF-8.
    const bool formula = !field.empty() && (std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos
                                            || field.substr(0, 3) == "\xE2\x88\x92");
    if (!formula && field.find_first_of(";\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    // The apostrophe goes inside the quotes: -3 is written as "'-3".
    line += formula ? "\"'" : "\"";
    for (const char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::string CsvLine(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ';';
        AppendCsvField(line, fields[i]);
    }
    return line + "\r\n";
}

std::string AltKey(const std::string &caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        const char next = caption[i + 1];
        if (next == '&') {  // "&&" is an ampersand of the text
            // Skips the second "&" so that it cannot start an accelerator: "&&&Neu" still gives
            // "Alt+N".
            ++i;
            continue;
        }
        if (next >= 'a' && next <= 'z')
            return std::string("Alt+") + static_cast<char>(next - 'a' + 'A');
        if (static_cast<unsigned char>(next) < 0x80)
            return std::string("Alt+") + next;
        // A letter of two bytes in UTF-8; ä, ö and ü become capitals.
        if (i + 2 >= caption.size())
            return std::string();
        std::string letter = caption.substr(i + 1, 2);
        // Both cases share their first byte, and the capital's second byte is 0x20 lower: ä is C3
        // A4, Ä is C3 84.
        if (letter == "ä" || letter == "ö" || letter == "ü")
            letter[1] = static_cast<char>(letter[1] - 0x20);
        return "Alt+" + letter;
    }
    return std::string();
}

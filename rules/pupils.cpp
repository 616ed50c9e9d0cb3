/*
 * Checks a typed name against the rules and the names already kept. The name is trimmed first, and
 * its folded form serves only for comparing, so capitals stay as typed.
 */
#include "rules/pupils.h"

#include "helpers/text.h"

namespace {
// The characters of a UTF-8 text: every byte that does not continue one.
int Characters(const std::string &utf8)
{
    int count = 0;
    // Continuation bytes have the top bits 10, so "Ä" with its two bytes adds 1.
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

bool HasControl(const std::string &utf8)
{
    for (const char byte : utf8) {
        // Where char is signed, the bytes of an umlaut would be negative and pass for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

// Capitals as small letters, for comparing names: A–Z and Ä, Ö, Ü.
std::string Folded(std::string utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char &c = utf8[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\xC3' && i + 1 < utf8.size()) {
            char &next = utf8[i + 1];
            // In UTF-8 these capitals and their small letters share the first byte and differ by
            // 0x20 in the second: Ä is C3 84, ä is C3 A4.
            if (next == '\x84' || next == '\x96' || next == '\x9C')  // Ä Ö Ü
                next = static_cast<char>(next + 0x20);
        }
    }
    return utf8;
}
} // namespace

std::string PupilName(const std::string &typed) { return Trimmed(typed); }

NameProblem CheckPupilName(const std::string &typed, const std::vector<std::string> &kept, const std::string &except)
{
    const std::string name = PupilName(typed);
    if (name.empty())
        return NameProblem::Empty;
    if (HasControl(name))
        return NameProblem::Control;
    if (Characters(name) > kNameMostCharacters)
        return NameProblem::TooLong;
    const std::string folded = Folded(name);
    // Comes before the search, because the name being changed may itself be among the kept ones
    // and would be reported as taken.
    if (!except.empty() && folded == Folded(except))
        return NameProblem::None;
    for (const std::string &other : kept) {
        if (Folded(other) == folded)
            return NameProblem::Taken;
    }
    return NameProblem::None;
}

std::string NameProblemSentence(NameProblem problem, const std::string &typed)
{
    switch (problem) {
    case NameProblem::None:
        break;
    case NameProblem::Empty:
        return "Bitte gib einen Namen ein.";
    case NameProblem::TooLong:
        return "Ein Name hat höchstens " + std::to_string(kNameMostCharacters) + " Zeichen.";
    case NameProblem::Control:
        return "Ein Name steht in einer Zeile, ohne Tabulator.";
    case NameProblem::Taken:
        return "Den Namen „" + PupilName(typed) + "“ gibt es schon. Wähle ihn aus der Liste oder gib einen anderen ein.";
    }
    return {};
}

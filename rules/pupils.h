#pragma once

// The names of the pupils who share one record on a classroom computer.

#include <string>
#include <vector>

// The longest name, in characters.
inline constexpr int kNameMostCharacters = 40;

// What keeps a typed name from being taken, if anything.
enum class NameProblem {
    None,
    Empty,      // nothing but blanks
    TooLong,    // more than kNameMostCharacters characters
    Control,    // a line break, a tab or another control character
    Taken,      // another pupil has it already
};

// The name as it is kept: without the blanks before and after it.
std::string PupilName(const std::string &typed);

// Whether the name can be taken beside the names already kept (`kept`, each as
// PupilName gives it). Two names that differ only in capitals are the same
// name for a class ("anna" and "Anna"); `except` is a name that may be typed
// again, e.g. the one being renamed.
NameProblem CheckPupilName(const std::string &typed, const std::vector<std::string> &kept,
                           const std::string &except = {});

// The sentence that says what is wrong with the name; empty for None.
std::string NameProblemSentence(NameProblem problem, const std::string &typed);

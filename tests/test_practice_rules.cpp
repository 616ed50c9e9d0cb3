#include "helpers/text.h"
#include "rules/practice.h"

#include <gtest/gtest.h>

namespace {

// Plays a task's events: R a check with everything right, W one without,
// H a hint, S the worked solution.
TaskProgress Play(const std::string &events)
{
    TaskProgress task;
    for (const char event : events) {
        if (event == 'R' || event == 'W')
            task = AfterCheck(task, event == 'R');
        else if (event == 'H')
            task = AfterHint(task);
        else if (event == 'S')
            task = AfterWorkedSolution(task);
    }
    return task;
}

TEST(TaskResult, FollowsTheTasksEvents)
{
    struct Case {
        const char *events;
        bool counted;
        TaskResult result;
    };
    // The first right check or the solution, whichever comes first, settles the result: "RS" stays
    // RightAtOnce, "SR" stays WithSolution. A hint or a wrong check before the right one makes it
    // RightLater. Hints alone do not count a task, but a wrong check does, though its result is
    // still Open.
    const Case cases[] = {
        {"", false, TaskResult::Open},            {"H", false, TaskResult::Open},
        {"HH", false, TaskResult::Open},          {"R", true, TaskResult::RightAtOnce},
        {"RW", true, TaskResult::RightAtOnce},    {"RH", true, TaskResult::RightAtOnce},
        {"RS", true, TaskResult::RightAtOnce},    {"RR", true, TaskResult::RightAtOnce},
        {"WR", true, TaskResult::RightLater},     {"WWWR", true, TaskResult::RightLater},
        {"HR", true, TaskResult::RightLater},     {"WHR", true, TaskResult::RightLater},
        {"WRS", true, TaskResult::RightLater},    {"WRW", true, TaskResult::RightLater},
        {"S", true, TaskResult::WithSolution},    {"HS", true, TaskResult::WithSolution},
        {"WS", true, TaskResult::WithSolution},   {"SR", true, TaskResult::WithSolution},
        {"WSR", true, TaskResult::WithSolution},  {"HSWR", true, TaskResult::WithSolution},
        {"W", true, TaskResult::Open},            {"WW", true, TaskResult::Open},
        {"HW", true, TaskResult::Open},           {"WHW", true, TaskResult::Open},
    };
    for (const Case &c : cases) {
        const TaskProgress task = Play(c.events);
        EXPECT_EQ(task.counted(), c.counted) << c.events;
        EXPECT_EQ(task.result, c.result) << c.events;
    }
    const TaskProgress task = Play("HWHSR");
    EXPECT_EQ(task.checks, 2);
    EXPECT_EQ(task.hints, 2);
    EXPECT_TRUE(task.solutionShown);
}

TEST(TaskResult, KeepsTheFirstNamedMistake)
{
    TaskProgress task = AfterCheck({}, false);
    // The check before this one named no mistake, so the place is still free here; the mistake
    // named next comes too late.
    task = AfterCheck(task, false, "Vorzeichenfehler");
    task = AfterCheck(task, false, "Rechenfehler");
    task = AfterCheck(task, true);
    EXPECT_EQ(task.firstMistake, "Vorzeichenfehler");
    EXPECT_EQ(task.result, TaskResult::RightLater);
}

TEST(TaskResult, TextsReadBack)
{
    for (const TaskResult result : kTaskResults) {
        // For Open the comparison below would hold even if nothing were written, so the returned
        // value is tested as well.
        TaskResult read = TaskResult::Open;
        EXPECT_TRUE(ResultFromText(ResultText(result), read)) << ResultText(result);
        EXPECT_EQ(read, result);
    }
    // Starts at a value other than Open, so that a reset on failure would show: an unknown text
    // must leave the argument as it was.
    TaskResult read = TaskResult::RightLater;
    EXPECT_FALSE(ResultFromText("richtig", read));
    EXPECT_FALSE(ResultFromText("", read));
    EXPECT_EQ(read, TaskResult::RightLater);
}

TEST(TodaySummary, CountsEachResultAndTheTasks)
{
    const auto counts = [](int atOnce, int later, int solution, int open) {
        DayCounts day;
        day[TaskResult::RightAtOnce] = atOnce;
        day[TaskResult::RightLater] = later;
        day[TaskResult::WithSolution] = solution;
        day[TaskResult::Open] = open;
        return day;
    };
    EXPECT_EQ(TodaySummary({}), "Heute: noch keine Aufgabe");
    EXPECT_EQ(TodaySummary(counts(2, 1, 0, 0)),
              "Heute: 3 Aufgaben, 2 auf Anhieb richtig, 1 später richtig, 0 mit Lösungsweg, 0 offen");
    EXPECT_EQ(TodaySummary(counts(0, 0, 0, 1)),
              "Heute: 1 Aufgabe, 0 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 1 offen");
    EXPECT_EQ(TodaySummary(counts(0, 0, 1, 0)),
              "Heute: 1 Aufgabe, 0 auf Anhieb richtig, 0 später richtig, 1 mit Lösungsweg, 0 offen");
    EXPECT_EQ(TodaySummary(counts(10, 0, 2, 100)),
              "Heute: 112 Aufgaben, 10 auf Anhieb richtig, 0 später richtig, 2 mit Lösungsweg, 100 offen");

    EXPECT_EQ(TodayGlance({}), "Heute noch keine Aufgabe");
    EXPECT_EQ(TodayGlance(counts(3, 1, 1, 0)), "Heute 5 · 3 auf Anhieb");
    EXPECT_EQ(TodayGlance(counts(0, 0, 0, 1)), "Heute 1 · 0 auf Anhieb");
    EXPECT_EQ(TodayGlance(counts(10, 0, 2, 100)), "Heute 112 · 10 auf Anhieb");
}

TEST(CsvLine, QuotesWhatWouldBreakTheLine)
{
    struct Case {
        std::vector<std::string> fields;
        const char *line;
    };
    // A semicolon, quote, line feed or carriage return puts a field in quotes, and quotes inside
    // are doubled. A comma does not, as fields are parted by semicolons. No field and one empty
    // field give the same line.
    const Case cases[] = {
        {{}, "\r\n"},
        {{""}, "\r\n"},
        {{"", ""}, ";\r\n"},
        {{"3x + 7 = -2x", "offen"}, "3x + 7 = -2x;offen\r\n"},
        {{"a;b", "c"}, "\"a;b\";c\r\n"},
        {{"sagt \"nein\""}, "\"sagt \"\"nein\"\"\"\r\n"},
        {{"zwei\nZeilen", "x\r"}, "\"zwei\nZeilen\";\"x\r\"\r\n"},
        {{"Lösung, später", "1x³ +5(y+2)"}, "Lösung, später;1x³ +5(y+2)\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CsvLine(c.fields), c.line);
}

// A field a spreadsheet would take for a formula stays text: an apostrophe
// inside the quotes; anything else is as it was.
TEST(CsvLine, WritesFieldsThatLookLikeFormulasAsText)
{
    struct Case {
        const char *field;
        const char *written;
    };
    const Case cases[] = {
        {"=1+1", "\"'=1+1\""},
        {"+3x = 6", "\"'+3x = 6\""},
        {"-3x + 7 = 2x - 5", "\"'-3x + 7 = 2x - 5\""},
        {"−3x + 7 = 2x − 5", "\"'−3x + 7 = 2x − 5\""},
        {"@SUMME(A1)", "\"'@SUMME(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"=\"a\";b", "\"'=\"\"a\"\";b\""},
        {"-", "\"'-\""},
        // Elsewhere in the field, or another beginning: unchanged.
        {"3x = -6", "3x = -6"},
        {"x + 1 = 2", "x + 1 = 2"},
        {" -3", " -3"},
        {"'schon Text", "'schon Text"},
        {"–3 (Halbgeviertstrich)", "–3 (Halbgeviertstrich)"},
        {"2025-03-14T10:22:05+01:00", "2025-03-14T10:22:05+01:00"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(CsvLine({c.field, "offen"}), std::string(c.written) + ";offen\r\n");
        EXPECT_EQ(CsvLine({"offen", c.field}), "offen;" + std::string(c.written) + "\r\n");
    }
}

} // namespace

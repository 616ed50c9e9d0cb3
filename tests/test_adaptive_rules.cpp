/*
 * Checks the rules that work on plain values, without a window: calendar days, the repetition
 * plan, the mastery stage, pupil names and the text a task is kept as. The days are passed in as
 * numbers, so nothing depends on the clock of the machine. The repetition test is a chain: what
 * one call returns goes into the next, so its steps must stay in order. The other tests mostly
 * walk tables of cases, where a new rule or limit is one more line.
 */
#include "helpers/days.h"
#include "rules/mastery.h"
#include "rules/pupils.h"
#include "rules/repetition.h"
#include "rules/taskvalue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A task checked once with the given result. The one check matters: an Open task with a check
// comes back for repetition, one with no checks does not.
TaskProgress Done(TaskResult result)
{
    TaskProgress task;
    task.checks = 1;
    task.result = result;
    return task;
}

TEST(DayNumber, CountsCalendarDays)
{
    // Day 0 is 1 January 1970 and earlier days are negative. 2000 divides by 400 and has a 29
    // February, so 28 February to 1 March is 2 days; 2100 divides by 100 only and has none, so it
    // is 1.
    EXPECT_EQ(DayNumber(1970, 1, 1), 0);
    EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // a leap year
    EXPECT_EQ(DayNumber(2100, 3, 1) - DayNumber(2100, 2, 28), 1);  // none
    EXPECT_EQ(DayNumber(2027, 1, 1) - DayNumber(2026, 12, 31), 1);
    EXPECT_EQ(DayNumber(1969, 12, 31), -1);
}

// A pupil's days with one task, each line: the day it is done and how.
TEST(Repetition, ComesBackAfterOneThreeAndSevenDaysAndStartsAgainWhenMissed)
{
    // Europe's clocks go forward in the night to 28 March 2027: the day after
    // the 27th is still the 28th.
    const std::int64_t first = DayNumber(2027, 3, 27);
    // Not right at once, so the task enters at step 0 and is due one day later.
    std::optional<Repetition> r = FirstRepetition(Done(TaskResult::RightLater), first);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->dueDay, DayNumber(2027, 3, 28));
    EXPECT_FALSE(IsDue(*r, first));
    EXPECT_TRUE(IsDue(*r, DayNumber(2027, 3, 28)));

    // Not done on the 28th and 29th: still due on the 30th, and the next step
    // counts from the day it was done.
    EXPECT_TRUE(IsDue(*r, DayNumber(2027, 3, 30)));
    // Step 0 becomes step 1, which waits 3 days from the day of doing: 30 March + 3 = 2 April, not
    // 28 March + 3 = 31 March.
    r = AfterRepetition(*r, Done(TaskResult::RightAtOnce), DayNumber(2027, 3, 30));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->step, 1);
    EXPECT_EQ(r->dueDay, DayNumber(2027, 4, 2));

    // Missed at the 3-day step: back to one day.
    r = AfterRepetition(*r, Done(TaskResult::WithSolution), DayNumber(2027, 4, 2));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->step, 0);
    EXPECT_EQ(r->dueDay, DayNumber(2027, 4, 3));

    // Step 0 done on 3 April gives step 1, due on the 6th; done then, it gives step 2, due 7 days
    // later on the 13th.
    r = AfterRepetition(*r, Done(TaskResult::RightAtOnce), DayNumber(2027, 4, 3));
    r = AfterRepetition(*r, Done(TaskResult::RightAtOnce), DayNumber(2027, 4, 6));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->step, 2);
    EXPECT_EQ(r->dueDay, DayNumber(2027, 4, 13));
    // Right at once after the 7-day step: it leaves.
    EXPECT_FALSE(AfterRepetition(*r, Done(TaskResult::RightAtOnce), DayNumber(2027, 4, 13)));
}

TEST(Repetition, TakesEveryTaskThatWasNotRightAtOnce)
{
    struct Case {
        TaskResult result;
        // Tells the two Open cases apart: with a check the task was tried and comes back, without
        // one it does not.
        bool counted;
        bool comesBack;
    };
    const Case cases[] = {
        {TaskResult::RightAtOnce, true, false}, {TaskResult::RightLater, true, true},
        {TaskResult::WithSolution, true, true}, {TaskResult::Open, true, true},
        {TaskResult::Open, false, false},  // only looked at
    };
    for (const Case &c : cases) {
        TaskProgress task = Done(c.result);
        task.checks = c.counted ? 1 : 0;
        EXPECT_EQ(FirstRepetition(task, 100).has_value(), c.comesBack) << ResultText(c.result);
    }
    // A due task opened and left without a check stays as it was.
    const Repetition due{1, 100};
    // Day 104 is four days after the due day, yet step 1 and day 100 both stay: only a checked
    // task moves the plan.
    const std::optional<Repetition> left = AfterRepetition(due, TaskProgress{}, 104);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->step, 1);
    EXPECT_EQ(left->dueDay, 100);
}

TEST(Mastery, CountsTheLastTenTasksRightAtOnce)
{
    const TaskResult R = TaskResult::RightAtOnce, L = TaskResult::RightLater, S = TaskResult::WithSolution,
                     O = TaskResult::Open;
    struct Case {
        std::vector<TaskResult> results;
        Mastery mastery;
    };
    // Results run from oldest to newest. The cases fix the limits by number, not by share: 4 right
    // at once is still Practise, 5 of 5 is Almost, 7 of 10 is Almost, 8 of 10 is Secure. In the
    // last line ten right ones are followed by six open ones, so the last ten hold only 4 right
    // and the stage falls back to Practise.
    const Case cases[] = {
        {{}, Mastery::Practise},
        {{R, R, R, R}, Mastery::Practise},
        {{R, R, R, R, R}, Mastery::Almost},
        {{R, R, R, R, L, S, O, R, L, L}, Mastery::Almost},
        {{R, R, R, R, R, R, R, L, S, O}, Mastery::Almost},
        {{R, R, R, R, R, R, R, R, S, O}, Mastery::Secure},
        // Only the last ten count: four old misses are forgotten.
        {{O, O, O, O, R, R, R, R, R, R, R, R, L, L}, Mastery::Secure},
        {{R, R, R, R, R, R, R, R, R, R, O, O, O, O, O, O}, Mastery::Practise},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MasteryOf(c.results), c.mastery) << c.results.size();
    EXPECT_STREQ(MasteryText(Mastery::Secure), "sicher");
    EXPECT_STREQ(MasteryText(Mastery::Almost), "fast sicher");
    EXPECT_STREQ(MasteryText(Mastery::Practise), "üben");
    // Twelve results, of which the two oldest, both open, drop out: 7 + 1 + 1 + 1 = 10, with 1
    // open and not 3.
    EXPECT_EQ(LastTasksSentence({O, O, R, R, R, R, R, R, R, L, S, O}),
              "Die letzten 10 Aufgaben: 7 auf Anhieb richtig, 1 später richtig, 1 mit Lösungsweg, 1 offen. "
              "Stand: fast sicher.");
    // A single task takes the singular and no number in the opening words.
    EXPECT_EQ(LastTasksSentence({R}), "Die letzte Aufgabe: 1 auf Anhieb richtig, 0 später richtig, 0 mit "
                                      "Lösungsweg, 0 offen. Stand: üben.");
    EXPECT_EQ(LastTasksSentence({}), "Noch keine Aufgabe.");
}

TEST(PupilName, IsOneLineOfOneToFortyCharactersNotTakenYet)
{
    const std::vector<std::string> kept{"Ich", "Anna", "Özlem"};
    struct Case {
        std::string typed;
        NameProblem problem;
    };
    // Blanks at both ends go before anything is judged, so a tab between blanks is Empty while a
    // tab inside a name is Control. Taken ignores case, also beyond ASCII (ÖZLEM against Özlem).
    // The limit is 40 characters: ä with 39 x is 41 bytes in UTF-8 and still fits.
    const Case cases[] = {
        {"Ben", NameProblem::None},
        {"  Ben  ", NameProblem::None},
        {"Jean-Luc Ørsted", NameProblem::None},
        {"李小龍", NameProblem::None},
        {"Robert'); DROP TABLE pupils;--", NameProblem::None},  // a name like any other: bound, never spliced
        {std::string(40, 'x'), NameProblem::None},
        {std::string(41, 'x'), NameProblem::TooLong},
        {"ä" + std::string(39, 'x'), NameProblem::None},  // characters, not bytes
        {"", NameProblem::Empty},
        {" \t ", NameProblem::Empty},
        {"Ben\nBen", NameProblem::Control},
        {"Ben\tBen", NameProblem::Control},
        {"Anna", NameProblem::Taken},
        {" anna ", NameProblem::Taken},
        {"ÖZLEM", NameProblem::Taken},
        {"Anna B.", NameProblem::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckPupilName(c.typed, kept), c.problem) << c.typed;
    EXPECT_EQ(PupilName("  Ben "), "Ben");
    // Renaming Anna to anna is no clash with herself.
    EXPECT_EQ(CheckPupilName("anna", kept, "Anna"), NameProblem::None);
    // The third argument exempts only the pupil being renamed; another pupil's name stays taken.
    EXPECT_EQ(CheckPupilName("Ich", kept, "Anna"), NameProblem::Taken);

    // The sentence quotes the trimmed name, not the text as typed.
    EXPECT_EQ(NameProblemSentence(NameProblem::Taken, " anna "),
              "Den Namen „anna“ gibt es schon. Wähle ihn aus der Liste oder gib einen anderen ein.");
    EXPECT_EQ(NameProblemSentence(NameProblem::TooLong, ""), "Ein Name hat höchstens 40 Zeichen.");
    EXPECT_EQ(NameProblemSentence(NameProblem::None, "Ben"), "");
}

} // namespace

TEST(Mastery, SuggestsTheNextLevelOnceSure)
{
    const struct {
        Mastery mastery;
        const char *level;
        const char *suggestion;
    } cases[] = {
        {Mastery::Secure, "mittel", "Probiere »schwer«."},
        {Mastery::Secure, "leicht", "Probiere »mittel«."},
        {Mastery::Secure, "schwer", ""},
        {Mastery::Almost, "mittel", ""},
        {Mastery::Practise, "leicht", ""},
    };
    // Only Secure earns a suggestion, and schwer has no level above it, so the other cases expect
    // an empty text.
    for (const auto &c : cases)
        EXPECT_EQ(NextLevelSuggestion(c.mastery, c.level), c.suggestion) << c.level;
}

TEST(TaskValue, KeepsEveryTrainersTaskExactlyAndTakesNoTextAWindowCouldNotHaveSet)
{
    TableTask table;
    table.x = {-4, 0, 3};
    table.y = {2, -1, -4};
    table.A = -2;
    table.B = 9;
    table.C = 1;
    table.D = -10;
    // schwer's own terms, with its x and y in -5..5.
    TableTask wide = table;
    // These values need the Hard terms: x = 5 lies outside what the plain table shows, and the
    // text must then carry the level as one more number, the 2 at its end.
    wide.x = {5, 0, -5};
    wide.y = {4, 5, -5};
    wide.B = 5;
    wide.D = -9;
    wide.terms = Level::Hard;
    const struct {
        TrainerTask task;
        const char *text;
    } kept[] = {
        {EquationTask{-25, 7, 14, -50}, "gleichung -25 7 14 -50"},
        {table, "tabelle -4 0 3 2 -1 -4 -2 9 1 -10"},
        {wide, "tabelle 5 0 -5 4 5 -5 -2 5 1 -9 2"},
        {GraphTask{Rational(-5), 4}, "graph -5 4"},
        {ReadGraphTask{Rational(3), -5}, "ablesen 3 -5"},
        {TwoPointsTask{{-5, 2}, {4, -3}}, "zwei-punkte -5 2 4 -3"},
        {ProportionalTask{*Rational::Make(-3, 5), false}, "proportional -3 5 0"},
        {SlopeTask{{1, 1}, {-4, 4}}, "steigung 1 1 -4 4"},
        {InterceptTask{{0, -5}, {2, 5}}, "achsenabschnitt 0 -5 2 5"},
    };
    // Both directions are compared with the literal text, not just with each other. A change of
    // format made alike in writing and reading would pass a mere round trip but leave texts
    // already kept unreadable.
    for (const auto &k : kept) {
        EXPECT_EQ(TaskValue(k.task), k.text);
        const std::optional<TrainerTask> back = TaskFromValue(k.text);
        ASSERT_TRUE(back) << k.text;
        EXPECT_TRUE(*back == k.task) << k.text;
    }
    // Reading is strict: the exact word in lower case, the exact count of numbers, single spaces
    // and nothing after the last number. Values must also be ones a trainer can set, so these fail
    // as well: a leading 0 in an equation, a number too big for its type, two points with the same
    // x, 2/4 because it is not in lowest terms, a denominator or slope of 0, and a last number of
    // proportional other than 0 or 1.
    for (const char *text : {"", "gleichung", "gleichung 1 2 3", "gleichung 1 2 3 4 5", "gleichung 0 1 2 3",
                             "gleichung 1  2 3 4", "gleichung 1 2 3 x", "gleichung 1 2 3 4 ", "gleichung 1 2 3 999",
                             "gleichung 1 2 3 99999999999999999999", "Gleichung 1 2 3 4", "tafel 1 2 3 4",
                             "tabelle -4 0 3 2 -1 -4 2 9 1 -10",  // A = 2 is never drawn
                             "tabelle -4 0 6 2 -1 -4 -2 9 1 -10",  // x = 6 is drawn at no level
                             "graph 6 0",
                             "steigung 2 1 2 4",  // a vertical line: no slope
                             "zwei-punkte 1 1 1 -1", "proportional 2 4 1", "proportional 1 0 1", "proportional 0 1 1",
                             "proportional 1 2 2"})
        EXPECT_FALSE(TaskFromValue(text)) << text;
}

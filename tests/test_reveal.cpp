/*
 * Calls the rule functions directly, without opening a window, and compares the German sentences
 * they return with fixed ones. Covered are the hint ladder, the tip after a check, slope and
 * intercept verdicts, the judgement of an equation worksheet and the first hint of the value
 * table. Where a Reveal is passed, RightOrWrong has to keep the correct value out of the text,
 * while Solution may name it. The tests share no state: the one object with a memory, the
 * HintLadder, is made inside its own test.
 */
#include "helpers/exactnumber.h"
#include "helpers/numtext.h"
#include "rules/graph.h"
#include "rules/hints.h"
#include "rules/hints_table.h"
#include "rules/mistakes.h"
#include "rules/notation.h"
#include "rules/reveal.h"
#include "rules/slope.h"
#include "rules/wording.h"
#include "rules/worksheet.h"

#include <gtest/gtest.h>

namespace {

TEST(HintLadder, KeepsEveryHintGivenUntilItRestarts)
{
    HintLadder ladder;
    // The ladder does not own a list: each call to Next is handed the hints, and the ladder
    // supplies the position and the total, as in 1/3.
    const HintSteps hints = {"a", "b", "c"};
    EXPECT_EQ(ladder.Next(hints), "Hinweis 1/3: a");
    EXPECT_EQ(ladder.Lines(), (std::vector<std::string>{"Hinweis 1/3: a"}));
    // These calls move on to b and c. Their results are dropped because Lines() shows them below.
    ladder.Next(hints);
    ladder.Next(hints);
    // The third again stays one line.
    ladder.Next(hints);
    EXPECT_EQ(ladder.Lines(), (std::vector<std::string>{"Hinweis 1/3: a", "Hinweis 2/3: b", "Hinweis 3/3: c"}));
    ladder.Restart();
    EXPECT_TRUE(ladder.Lines().empty());
    // After Restart the count begins at 1 again, here even with a different list.
    EXPECT_EQ(ladder.Next({"x", "y", "z"}), "Hinweis 1/3: x");
    EXPECT_EQ(ladder.Lines(), (std::vector<std::string>{"Hinweis 1/3: x"}));
}

TEST(Wording, SolvedHintNamesTheWindowsNewTaskKey)
{
    // The letter after & becomes the key, so "Neue &Funktion" gives Alt+F. A caption without & has
    // no key and is quoted instead.
    const struct {
        const char *button, *sentence;
    } cases[] = {
        {"&Neu", "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit Alt+N."},
        {"Neue &Funktion", "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit Alt+F."},
        {"Neuer &Graph", "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit Alt+G."},
        {"Neue &Aufgabe", "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit Alt+A."},
        {"Neue Punkte", "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit „Neue Punkte“."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SolvedHint(c.button), c.sentence) << c.button;
}

TEST(Reveal, TheTipAfterACheck)
{
    // The mistake comes first and the offer of a hint follows on a line of its own. The offer
    // needs both RightOrWrong and an answer that is not all right; its key comes from the caption
    // "&Hinweis".
    const struct {
        const char *mistake;
        bool allRight;
        Reveal reveal;
        const char *tip;
    } cases[] = {
        {"", false, Reveal::Solution, ""},
        {"Zähler und Nenner sind vertauscht.", false, Reveal::Solution, "Zähler und Nenner sind vertauscht."},
        {"", false, Reveal::RightOrWrong, "Ein Hinweis hilft: Alt+H."},
        {"Zähler und Nenner sind vertauscht.", false, Reveal::RightOrWrong,
         "Zähler und Nenner sind vertauscht.\nEin Hinweis hilft: Alt+H."},
        {"", true, Reveal::RightOrWrong, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckTip(c.mistake, c.allRight, c.reveal, "&Hinweis"), c.tip) << c.mistake;
    // Solution allows it even with the flag false; RightOrWrong makes it wait until the flag is
    // true.
    EXPECT_TRUE(MayShowSolution(Reveal::Solution, false));
    EXPECT_FALSE(MayShowSolution(Reveal::RightOrWrong, false));
    EXPECT_TRUE(MayShowSolution(Reveal::RightOrWrong, true));
}

// Every task of the slope window, with wrong answers of several kinds: held
// back, no verdict names the slope or the intercept; shown, they do as before.
TEST(Reveal, SlopeAndInterceptVerdictsHoldTheValueBack)
{
    const std::vector<std::string> answers = {"", "7", "-1/9", "abc", "0"};
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -4; qx <= 4; ++qx)
                for (std::int32_t qy = -4; qy <= 4; ++qy) {
                    // Two points with the same x lie on a vertical line, which has neither a slope
                    // nor an intercept.
                    if (qx == px)
                        continue;
                    const TPoint P{px, py}, Q{qx, qy};
                    const Rational m = SlopeThrough(P, Q), c = LineThroughPoints(P, Q).b;
                    for (const std::string &answer : answers) {
                        const SlopeEntries entries{answer, "1", "1"};
                        const std::string held = SlopeVerdict(P, Q, entries, Reveal::RightOrWrong);
                        // Some answers happen to be right and are left out: 7 is the slope through
                        // (0, -5) and (1, 2), -1/9 the one through (-5, 0) and (4, -1).
                        if (ReadExactNumber(answer) != m) {
                            ASSERT_EQ(held.find("m="), std::string::npos) << held;
                            // The expected sentence has 24 characters, so this compares exactly
                            // the end of the verdict.
                            ASSERT_EQ(held.substr(held.size() - 24), "Die Steigung ist falsch.") << held;
                            // Without a Reveal argument the same wrong entry must still be
                            // answered with the correct slope.
                            ASSERT_NE(SlopeVerdict(P, Q, entries).find("m=" + SlopeCorrection(P, Q)), std::string::npos);
                        }
                        // The slope checks above have already run for this answer; only the
                        // intercept checks are skipped.
                        if (ReadExactNumber(answer) == c)
                            continue;
                        const std::string label = InterceptVerdict(P, Q, answer, Reveal::RightOrWrong);
                        const std::string tip = InterceptTip(P, Q, answer, Reveal::RightOrWrong);
                        for (const std::string &said : {label, tip}) {
                            ASSERT_EQ(said.find("c ="), std::string::npos) << said;
                            ASSERT_EQ(said.find(ExactText(c) + "."), std::string::npos) << said;
                        }
                        // The label begins with 17 spaces, which belong to the text. An empty
                        // entry is asked for, not called wrong.
                        ASSERT_EQ(label, std::string(17, ' ')
                                             + (answer.empty() ? "Trage den y-Achsenabschnitt c ein."
                                                               : "Der y-Achsenabschnitt ist falsch."));
                        ASSERT_EQ(InterceptVerdict(P, Q, answer, Reveal::Solution), InterceptVerdict(P, Q));
                    }
                    // The intercept as ExactText writes it must be read back as the right answer.
                    const std::string right = ExactText(c);
                    EXPECT_EQ(InterceptVerdict(P, Q, right, Reveal::RightOrWrong),
                              std::string(17, ' ') + "Der y-Achsenabschnitt ist richtig.");
                }
}

TEST(Reveal, ARoundedEquationRowIsNamedWithoutTheExactSolution)
{
    // 3x + 1 = 3: x = 2/3, written rounded.
    const std::vector<WorksheetRow> rows = {{"3x + 1", "0x + 3", ""}, {"x", "0,67", ""}, {}, {}};
    EXPECT_EQ(JudgeWorksheet(3, 1, 0, 3, rows).sentence, "In Zeile 2 ist der Wert gerundet. Die genaue Lösung ist x = 2/3.");
    const WorksheetVerdict held = JudgeWorksheet(3, 1, 0, 3, rows, Reveal::RightOrWrong);
    EXPECT_EQ(held.sentence, "In Zeile 2 ist der Wert gerundet. Rechne genau, zum Beispiel mit einem Bruch.");
    // Holding the solution back changes the sentence only; every row keeps the same mark.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(held.rows[i].mark, JudgeWorksheet(3, 1, 0, 3, rows).rows[i].mark);
}

// Hint 1 of the value table names only the row's x and y: the same for any terms.
TEST(TableHints, TheFirstHintNamesOnlyTheRowsValues)
{
    std::array<TableRow, 3> rows = {TableRow{"-2", "3", "", ""}, TableRow{"1", "0", "", ""}, TableRow{"0", "0", "", ""}};
    // Only the four numbers of the terms differ between the two calls, so equal texts show that
    // none of them gets into hint 1.
    const std::string first = TableHints({{}, {}, -2, 7, 1, -4}, rows)[0];
    EXPECT_EQ(TableHints({{}, {}, 1, -9, -1, 3}, rows)[0], first);
    // The row holds "-2" with a plain hyphen, the hint writes it with the typographic minus sign.
    // The bracket is y + 2, so y = 3 does not appear worked out.
    EXPECT_EQ(first, "Zeile 1, Term 1: Setze x = −2 und y = 3 ein, negative Zahlen in Klammern. Rechne zuerst x³ und "
                     "die Klammer (y + 2) aus.");
}

} // namespace

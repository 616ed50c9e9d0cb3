// Lines with fractional slopes (schwer) in the graph-drawing and the function-equation
// modes: every line the level draws, its worked solution and its hints judged right,
// the typical wrong answers judged wrong and named, its task kept exactly.
#include "helpers/chance.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/hints_graph.h"
#include "rules/levels.h"
#include "rules/mistakes.h"
#include "rules/notation.h"
#include "rules/taskvalue.h"
#include "rules/wording.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using plane::Pixel;

struct Line {
    Rational m;
    std::int32_t c;
};

// Every line schwer may draw: m = p/q in lowest terms with q from 2 to 4 and |p| up to
// 5, c from −4 to 4, the lattice point (q | c + p) inside the grid.
std::vector<Line> HardLines()
{
    std::vector<Line> lines;
    for (std::int64_t q = 2; q <= 4; ++q)
        for (std::int64_t p = -5; p <= 5; ++p)
            for (std::int32_t c = -4; c <= 4; ++c) {
                const Rational m = *Rational::Make(p, q);
                if (m.Num() == p && m.Den() == q && std::abs(c + p) <= 5)
                    lines.push_back({m, c});
            }
    return lines;
}

using Key = std::tuple<std::int64_t, std::int64_t, std::int32_t>;
Key KeyOf(Rational m, std::int32_t c) { return {m.Num(), m.Den(), c}; }

bool InGrid(TPoint p) { return p.X >= -5 && p.X <= 5 && p.Y >= -5 && p.Y <= 5; }

bool OnLineExactly(const Line &line, TPoint p)
{
    return *Add(*Mul(line.m, Rational(p.X)), Rational(line.c)) == Rational(p.Y);
}

// No "-2" or "0.5" in the program's own sentences.
bool SchoolNumbers(const std::string &text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i + 1] >= '0' && text[i + 1] <= '9' && (text[i] == '-' || text[i] == '.'))
            return false;
    return true;
}

TEST(HardLines, TheLevelDrawsTheseLinesInBothModes)
{
    std::set<Key> all, drawn, read;
    for (const Line &line : HardLines())
        all.insert(KeyOf(line.m, line.c));
    for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
        RandomSource random(seed);
        const LevelLine toDraw = DrawGraphToDrawAt(random, Level::Hard), toRead = DrawGraphToReadAt(random, Level::Hard);
        drawn.insert(KeyOf(toDraw.m, toDraw.c));
        read.insert(KeyOf(toRead.m, toRead.c));
    }
    EXPECT_EQ(drawn, all);
    EXPECT_EQ(read, all);
}

// Graph drawing: the worked solution's two points are lattice points of the line in
// the grid, judged right and named no mistake; the third hint names the same points.
// Function equation: the fields of the worked solution and the numbers of the third
// hint typed in are right. Every text writes numbers as the school does.
TEST(HardLines, WorkedSolutionsAndHintsAreJudgedRight)
{
    for (const Line &line : HardLines()) {
        const std::string name = RationalText(line.m) + " " + std::to_string(line.c);
        const GraphSolution drawing = DrawingSolution(line.m, line.c);
        ASSERT_EQ(drawing.sketch.points.size(), 2u) << name;
        const TPoint a = drawing.sketch.points[0], b = drawing.sketch.points[1];
        ASSERT_TRUE(InGrid(a) && InGrid(b) && OnLineExactly(line, a) && OnLineExactly(line, b)) << name;
        EXPECT_EQ(a, (TPoint{0, line.c})) << name;
        EXPECT_EQ(b.X, line.m.Den()) << name;
        ASSERT_TRUE(ClickedPointsRight(line.m, line.c, 2, Pixel(a), Pixel(b))) << name;
        EXPECT_EQ(GraphMistake(line.m, line.c, 2, Pixel(a), Pixel(b)), "") << name;
        const GraphHints drawingHints = DrawingHints(line.m, line.c);
        EXPECT_EQ(drawingHints.text[2], "Klicke zum Beispiel " + PointText(a) + " und " + PointText(b) + " an.") << name;
        EXPECT_EQ(drawingHints.sketch[2].points, drawing.sketch.points) << name;
        const SlopeTriangle walk = *drawingHints.sketch[1].triangle;
        EXPECT_TRUE(walk.from == a && walk.to == b && walk.dx == line.m.Den() && walk.dy == line.m.Num()) << name;

        const GraphSolution reading = ReadingSolution(line.m, line.c);
        ASSERT_TRUE(EquationRight(reading.slope, reading.intercept, line.m, line.c)) << name;
        EXPECT_EQ(EquationTip(reading.slope, reading.intercept, line.m, line.c), "") << name;
        // "m = Δy : Δx = 3 : 4 = 3/4, c = 2": the slope and the intercept typed in.
        const GraphHints readingHints = ReadingHints(line.m, line.c);
        const std::string third = readingHints.text[2];
        const std::size_t comma = third.find(", c = ");
        const std::size_t value = third.rfind(" = ", comma) + 3;
        ASSERT_TRUE(EquationRight(third.substr(value, comma - value), third.substr(comma + 6), line.m, line.c))
            << third;
        const SlopeTriangle t = *readingHints.sketch[1].triangle;
        EXPECT_TRUE(OnLineExactly(line, t.from) && OnLineExactly(line, t.to) && t.dx == line.m.Den()) << name;
        EXPECT_TRUE(readingHints.sketch[1].riseToCount) << name;

        std::vector<std::string> texts(drawingHints.text.begin(), drawingHints.text.end());
        texts.insert(texts.end(), readingHints.text.begin(), readingHints.text.end());
        texts.insert(texts.end(), drawing.lines.begin(), drawing.lines.end());
        texts.insert(texts.end(), reading.lines.begin(), reading.lines.end());
        for (const std::string &text : texts)
            EXPECT_TRUE(SchoolNumbers(text)) << text;
        EXPECT_EQ(SpokenEquation(line.m, line.c), GraphTaskText({line.m, line.c}));
    }
}

// The typical wrong answers of every line are wrong and named: clicks on the line
// with the steps upside down, without the denominator or with the other sign; the
// slope typed upside down, of the other sign or rounded.
TEST(HardLines, TypicalWrongAnswersAreWrongAndNamed)
{
    for (const Line &line : HardLines()) {
        const std::string name = RationalText(line.m) + " " + std::to_string(line.c);
        const std::int32_t p = static_cast<std::int32_t>(line.m.Num()), q = static_cast<std::int32_t>(line.m.Den());
        const TPoint start = Pixel({0, line.c});
        for (const TPoint wrong : {TPoint{p < 0 ? -p : p, line.c + (p < 0 ? -q : q)}, TPoint{1, line.c + p},
                                   TPoint{q, line.c - p}}) {
            ASSERT_FALSE(ClickedPointsRight(line.m, line.c, 2, start, Pixel(wrong))) << name;
            EXPECT_NE(PointsVerdict(line.m, line.c, start, Pixel(wrong)), "Der 1. Punkt ist richtig und 2. Punkt ist richtig");
            EXPECT_NE(GraphMistake(line.m, line.c, 2, start, Pixel(wrong)), "") << name << " " << wrong.X << " " << wrong.Y;
        }
        const std::string c = std::to_string(line.c);
        for (const std::string &slope : {RationalText(*Div(Rational(1), line.m)), RationalText(Neg(line.m))}) {
            ASSERT_FALSE(EquationRight(slope, c, line.m, line.c)) << name << " " << slope;
            EXPECT_NE(EquationMistake(slope, c, line.m, line.c), "") << name << " " << slope;
        }
        // Two decimals, cut off: exact for halves and quarters, rounded for thirds.
        const std::int64_t hundredths = p * 100 / q;
        const std::string decimal = (hundredths < 0 ? "-" : "") + std::to_string(std::abs(hundredths) / 100) + ","
                                    + std::to_string(std::abs(hundredths) % 100 / 10)
                                    + std::to_string(std::abs(hundredths) % 10);
        EXPECT_EQ(EquationRight(decimal, c, line.m, line.c), q != 3) << decimal;
        EXPECT_EQ(EquationMistake(decimal, c, line.m, line.c).empty(), q != 3) << decimal;
    }
}

TEST(HardLines, ExactTexts)
{
    const Rational threeQuarters = *Rational::Make(3, 4);
    EXPECT_EQ(GraphTaskText({threeQuarters, -2}), "y(x) = 3/4 x - 2");
    EXPECT_EQ(GraphTaskText({Neg(threeQuarters), 0}), "y(x) = -3/4 x");
    // mittel's text as ever.
    EXPECT_EQ(GraphTaskText({Rational(0), 3}), "y(x) =  + 3");
    EXPECT_EQ(SpokenEquation(*Rational::Make(-5, 3), 4), "y(x) = -5/3 x + 4");

    const GraphHints hints = DrawingHints(threeQuarters, -2);
    EXPECT_EQ(hints.text[0], DrawingHints(Rational(2), 1).text[0]);
    EXPECT_EQ(hints.text[1],
              "Die Gerade schneidet die y-Achse im Punkt (0 | −2). m = 3/4: Gehe von dort 4 nach rechts und 3 nach oben.");
    EXPECT_EQ(hints.text[2], "Klicke zum Beispiel (0 | −2) und (4 | 1) an.");
    EXPECT_EQ(DrawingSolution(threeQuarters, -2).lines,
              (std::vector<std::string>{"Die Gerade schneidet die y-Achse in (0 | −2).",
                                        "m = 3/4: von (0 | −2) aus 4 nach rechts und 3 nach oben zu (4 | 1).",
                                        "y(x) = 3/4 x − 2 geht durch (0 | −2) und (4 | 1)."}));
    EXPECT_EQ(DrawingHints(*Rational::Make(-5, 3), 4).text[1],
              "Die Gerade schneidet die y-Achse im Punkt (0 | 4). m = −5/3: Gehe von dort 3 nach rechts und 5 nach unten.");
    // No room to the right: as far to the left.
    EXPECT_EQ(DrawingHints(*Rational::Make(3, 2), 4).text[1],
              "Die Gerade schneidet die y-Achse im Punkt (0 | 4). m = 3/2: Gehe von dort 2 nach links und 3 nach unten.");
    EXPECT_EQ(DrawingSolution(*Rational::Make(3, 2), 4).sketch.points, (std::vector<TPoint>{{0, 4}, {-2, 1}}));

    const Rational minusTwoThirds = *Rational::Make(-2, 3);
    EXPECT_EQ(ReadingHints(minusTwoThirds, 1).text,
              (HintSteps{"Wo schneidet die Gerade die y-Achse? Zähle vom Ursprung aus. Suche dann den nächsten "
                         "Gitterpunkt, durch den die Gerade genau geht.",
                         "Zeichne ein Steigungsdreieck zwischen zwei Gitterpunkten der Geraden: Δx = 3. Zähle Δy ab.",
                         "m = Δy : Δx = −2 : 3 = −2/3, c = 1"}));
    const GraphSolution reading = ReadingSolution(minusTwoThirds, 1);
    EXPECT_EQ(reading.lines, (std::vector<std::string>{"Die Gerade schneidet die y-Achse in (0 | 1): c = 1.",
                                                       "Steigungsdreieck: Δx = 3, Δy = −2, also m = Δy : Δx = −2 : 3 = −2/3.",
                                                       "y(x) = −2/3 x + 1"}));
    EXPECT_EQ(reading.slope, "-2/3");
    EXPECT_EQ(reading.intercept, "1");
}

// The task's value names the fraction; a whole slope is written as the record always
// kept it, and no text sets a line a window could not have drawn.
TEST(HardLines, TheTaskValueKeepsTheFractionAndReadsOldTexts)
{
    const struct {
        TrainerTask task;
        const char *text;
    } kept[] = {
        {GraphTask{*Rational::Make(3, 4), -2}, "graph 3 4 -2"},
        {ReadGraphTask{*Rational::Make(-5, 3), 4}, "ablesen -5 3 4"},
        {GraphTask{Rational(-5), 4}, "graph -5 4"},
        {ReadGraphTask{Rational(0), 0}, "ablesen 0 0"},
    };
    for (const auto &k : kept) {
        EXPECT_EQ(TaskValue(k.task), k.text);
        const std::optional<TrainerTask> back = TaskFromValue(k.text);
        ASSERT_TRUE(back) << k.text;
        EXPECT_TRUE(*back == k.task) << k.text;
    }
    for (const Line &line : HardLines())
        for (const TrainerTask &task : {TrainerTask{GraphTask{line.m, line.c}}, TrainerTask{ReadGraphTask{line.m, line.c}}})
            ASSERT_TRUE(TaskFromValue(TaskValue(task)) == task) << TaskValue(task);
    for (const char *text : {"graph 2 4 1",    // not in lowest terms
                             "graph 3 1 1",    // a whole slope written as a fraction
                             "graph 1 5 0",    // a denominator the level never draws
                             "graph 3 4 3",    // (4 | 6) lies outside the grid
                             "ablesen -5 2 -1", "graph 1 0 1", "graph 1 2 3 4", "graph 1 -2 0", "ablesen 7 2 0"})
        EXPECT_FALSE(TaskFromValue(text)) << text;
}

} // namespace

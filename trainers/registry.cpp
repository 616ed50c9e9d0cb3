/*
 * Holds the one table that ties each trainer's id to its texts, its window and the functions that
 * work it. Callers look up an entry and go through its function pointers, so they need not know
 * which window class stands behind it. The four graph trainers share Form4 and the two slope
 * trainers share Form5, so an entry's open has to run before its newTask or setTask: it enters the
 * mode that these then meet. The worksheet functions touch no window and draw from the random
 * source they are given.
 */
#include "trainers/registry.h"

#include "helpers/chance.h"
#include "trainers/briefing.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"

#include <cstdlib>
#include <cstring>

namespace {
// The mode is a template argument so that each instance is a plain function without parameters, as
// TrainerEntry::open requires; a lambda that captured the mode would not convert to that pointer.
template <unit4::Mode mode> Form *OpenGraphWindow()
{
    Form4->enterMode(mode);
    return Form4;
}

template <unit5::Mode mode> Form *OpenSlopeWindow()
{
    Form5->enterMode(mode);
    return Form5;
}

// Two kinds of task belong to this trainer, and only the first passes the level on. std::get_if
// gives null for a kind that does not match, so a task of another trainer reaches the last branch
// with the window untouched.
bool GiveEquation(const TrainerTask &task, Level level)
{
    if (const auto *equation = std::get_if<EquationTask>(&task))
        Form2->setTask(*equation, level);
    else if (const auto *written = std::get_if<WrittenEquationTask>(&task))
        Form2->setTask(*written);  // schwer by its kind
    else
        return false;
    return true;
}

bool GiveTable(const TrainerTask &task, Level level)
{
    const auto *table = std::get_if<TableTask>(&task);
    if (table)
        Form3->setTask(*table, level);
    return table != nullptr;
}

// One function for each shared window, not for each trainer: the mode entered last decides what
// kind of task the press brings.
void PressGraphNewTask() { Form4->Button3->click(); }
void PressSlopeNewTask() { Form5->Button3->click(); }

bool GiveGraphWindow(const TrainerTask &task, Level level) { return Form4->setTask(task, level); }
bool GiveSlopeWindow(const TrainerTask &task, Level level) { return Form5->setTask(task, level); }

// A sheet's tasks are drawn as the trainer's window draws them at the level; at
// mittel that is each trainer's own draw, call for call.
TrainerTask SheetEquation(RandomSource &random, int, bool wholeSolutionsOnly, Level level)
{
    if (level == Level::Medium)
        return DrawEquation(random, wholeSolutionsOnly);
    const WrittenEquation e = DrawEquationAt(random, level, wholeSolutionsOnly).equation;
    // The written form is kept whole here, since an EquationTask has room for four whole numbers
    // only.
    if (level == Level::Hard)
        return WrittenEquationTask{e};
    // leicht: a·x + b = d, whole and without brackets.
    const auto whole = [](Rational r) { return static_cast<std::int32_t>(r.Num()); };
    // Only the rest of each side is carried over, and Num() leaves out the denominator: 6/1
    // becomes 6, but 3/2 would become 3. This relies on the easy draw giving whole numbers and no
    // brackets; a change there has to be matched here.
    return EquationTask{whole(e.left.rest.a), whole(e.left.rest.b), whole(e.right.rest.a), whole(e.right.rest.b)};
}
TrainerTask SheetTable(RandomSource &random, int, bool, Level level) { return DrawTableAt(random, level); }
TrainerTask SheetGraph(RandomSource &random, int, bool, Level level)
{
    const LevelLine line = DrawGraphToDrawAt(random, level);
    return GraphTask{line.m, line.c};
}
TrainerTask SheetReadGraph(RandomSource &random, int, bool, Level level)
{
    // The task carries the same two numbers as in SheetGraph; its type alone marks the line as one
    // to read off.
    const LevelLine line = DrawGraphToReadAt(random, level);
    return ReadGraphTask{line.m, line.c};
}
TrainerTask SheetTwoPoints(RandomSource &random, int, bool, Level level) { return DrawTwoPointsAt(random, level); }
// Drawing and reading off take turns, beginning with drawing, as in the trainer.
TrainerTask SheetProportional(RandomSource &random, int index, bool, Level level)
{
    // Index 0, 2 and 4 give drawing tasks, 1, 3 and 5 reading off. The turn follows from the
    // index, so the sheet neither uses nor disturbs the turn of the window.
    return DrawProportionalAt(random, level, index % 2 == 0);
}
TrainerTask SheetSlope(RandomSource &random, int, bool, Level level) { return DrawSlopePointsAt(random, level); }
TrainerTask SheetIntercept(RandomSource &random, int, bool, Level level) { return DrawInterceptPointsAt(random, level); }
} // namespace

const std::vector<TrainerEntry> &Trainers()
{
    // Built at the first call and kept until the program ends, so references and pointers to
    // entries stay valid. Rows are filled by position, and many neighbouring fields are strings,
    // so a swapped pair would compile unnoticed. The lambdas read the window pointers when they
    // are called, not when the table is built.
    static const std::vector<TrainerEntry> trainers = {
        {trainer::kEquations, "Gleichungen", "Gleichungen", 7, "equationsTile",
         [] { return static_cast<Form *>(Form2); }, [] { Form2->Button2->click(); }, &GiveEquation, "Gleichungen",
         "Löse die Gleichungen. Schreibe jede Umformung in eine neue Zeile und den Schritt hinter den senkrechten "
         "Strich.",
         &SheetEquation, &EquationTaskBriefing},
        {trainer::kSubstitution, "Einsetzungsgleichheit", "Einsetzungsgleichheit", 7, "substitutionTile",
         [] {
             // Every opening seeds the random source anew.
             Reseed();
             // The cast fixes the lambda's return type: without it the lambda would return the
             // derived window's pointer and no longer convert to the function pointer type of
             // open.
             return static_cast<Form *>(Form3);
         },
         [] { Form3->Button2->click(); }, &GiveTable, "Einsetzungsgleichheit",
         "Setze x und y jeder Zeile in beide Terme ein und trage die Werte in die Tabelle ein.", &SheetTable,
         &SubstitutionTaskBriefing},
        {trainer::kGraph, "Graph Zeichnen", "Graph einer lineare Funktion zeichnen", 8, "graphTile",
         &OpenGraphWindow<unit4::Mode::Graph>, &PressGraphNewTask, &GiveGraphWindow, "Graph zeichnen",
         "Zeichne den Graphen jeder Funktion in das Koordinatensystem.", &SheetGraph, &GraphTaskBriefing},
        {trainer::kFunctionEquation, "Funktionsgleichung", "Funktionsgleichung linearer Funktionen", 8,
         "functionEquationTile", &OpenGraphWindow<unit4::Mode::Equation>, &PressGraphNewTask, &GiveGraphWindow, "Funktionsgleichung",
         "Lies die Steigung und den y-Achsenabschnitt jeder Geraden ab und gib ihre Funktionsgleichung an.",
         &SheetReadGraph, &ReadGraphTaskBriefing},
        {trainer::kTwoPoints, "Funktionsgleichung aus zwei Punkten", "Von zwei Punkten zu linearen Funktionen", 8,
         "twoPointsTile", &OpenGraphWindow<unit4::Mode::TwoPoints>, &PressGraphNewTask, &GiveGraphWindow, "Funktionsgleichung aus zwei Punkten",
         "Gib die Funktionsgleichung der Geraden durch die Punkte P und Q an.", &SheetTwoPoints,
         &TwoPointsTaskBriefing},
        {trainer::kProportional, "Proportionale Funktionen", "Proportionale Funktionen", 8, "proportionalTile",
         &OpenGraphWindow<unit4::Mode::Proportional>, &PressGraphNewTask, &GiveGraphWindow, "Proportionale Funktionen",
         "Zeichne den Graphen, wo die Funktionsgleichung gegeben ist; lies die Steigung m ab, wo die "
         "Ursprungsgerade gezeichnet ist.",
         &SheetProportional, &ProportionalTaskBriefing},
        {trainer::kSlope, "Steigung ausrechnen", "Steigung berechnen", 8, "slopeTile",
         &OpenSlopeWindow<unit5::Mode::Slope>, &PressSlopeNewTask, &GiveSlopeWindow, "Steigung ausrechnen",
         "Berechne die Steigung m der Geraden durch P und Q: erst den Differenzenquotienten, dann seinen Wert.",
         &SheetSlope, &SlopeTaskBriefing},
        {trainer::kIntercept, "Y-Achsenabschnitt", "y-Achsenabschnitt berechnen", 8, "interceptTile",
         &OpenSlopeWindow<unit5::Mode::Intercept>, &PressSlopeNewTask, &GiveSlopeWindow, "y-Achsenabschnitt",
         "Berechne den y-Achsenabschnitt c der Geraden durch P und Q.", &SheetIntercept, &InterceptTaskBriefing},
    };
    return trainers;
}

const TrainerEntry *FindTrainer(const QString &id)
{
    // Ids are compared whole and with case; an empty or unknown one matches no entry and gives
    // null, which the caller has to test for.
    for (const TrainerEntry &entry : Trainers())
        if (id == QLatin1String(entry.id))
            return &entry;
    return nullptr;
}

const TrainerEntry &Trainer(const char *id)
{
    // Compares the characters, not the addresses, so a copy of an id is found as well; id must not
    // be null. An id without an entry ends the program, so one that may be unknown belongs in
    // FindTrainer.
    for (const TrainerEntry &entry : Trainers())
        if (std::strcmp(entry.id, id) == 0)
            return entry;
    // Only the ids above are ever asked for.
    std::abort();
}

#pragma once

#include "helpers/point.h"
#include "rules/levels.h"
#include "rules/reveal.h"
#include "trainers/practice.h"
#include "trainers/slopemode.h"
#include "widgets/form.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Button;
class CloseButton;
class Edit;
class Label;
class Panel;
class HintHelp;
class LevelChoice;
struct TrainerEntry;

namespace unit5 {
// The trainer modes. The window title names the mode; each mode is a part of
// its own (trainers/slopemode.h).
enum class Mode { Slope, Intercept };
QString Title(Mode mode);

// Where the answer field stands in each mode: after "m=" or after the equation.
constexpr int kAnswerTop = 15;
constexpr int kSlopeAnswerLeft = 48, kInterceptAnswerLeft = 88;
// The least room between the equation and the answer field after it.
constexpr int kAnswerGap = 4;

using ::TPoint;
} // namespace unit5

// The slope and intercept trainer: two random lattice points P and Q; the pupil
// computes the slope of the line through them, or reads its y-intercept.
class TForm5 : public Form
{
    Q_OBJECT
public:
    TForm5();
    // The client area's size, known before the window is made.
    static constexpr QSize kClientSize{842, 480};

    CloseButton *BitBtn1;  // "&Schließen"
    Button *Button1;       // "Alle Eingaben &löschen"
    Button *Button2;       // "&Prüfen"
    Button *Button3;       // "&Neue Punkte"
    Edit *Edit1;           // the answer
    Edit *Edit2, *Edit3;   // numerator and denominator of the difference quotient
    Edit *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;  // work fields, never read
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    Panel *Panel1, *Panel2, *Panel3;
    // "&Hinweis", "Lösungs&weg" and the label Tipp, right of the worksheet.
    HintHelp *help;
    // "Stufe": the level of the next new task, per mode.
    LevelChoice *levelChoice;

    unit5::TPoint P, Q;
    // The task on screen in the record of practice.
    PracticeLog practice;
    // What a verdict may say of the value before everything is right.
    Reveal reveal = Reveal::Solution;

    void reset();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Sets the given points of that level as "&Neue Punkte" sets drawn ones;
    // false, and nothing changes, when they are not a task of the mode entered.
    bool setTask(const TrainerTask &task, Level level);
    void FormCreate();
    void HinweisClick();
    void LoesungswegClick();

    // Sets the window up for a mode before it is shown; sets no task.
    void enterMode(unit5::Mode mode);
    bool titleSays(unit5::Mode mode) const;
    // The trainer of the mode entered last; null before the first.
    const TrainerEntry *trainer() const { return m_trainer; }

    // For the modes: the answer field's place and name, and the two points as
    // a screen reader announces them: "P( −2 | 1 ) und Q( 3 | 4 )".
    void placeAnswer(int left, const QString &name);
    QString pointsInWords() const;
    // Whether there is a task: before the first, P and Q are the same point.
    bool hasTask() const { return P.X != Q.X; }

private:
    void showPoints();

    // The part of the mode entered last; none before the first.
    SlopeMode *m_mode = nullptr;
    const TrainerEntry *m_trainer = nullptr;
    std::vector<std::unique_ptr<SlopeMode>> m_parts;
};

extern TForm5 *Form5;

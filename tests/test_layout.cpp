/*
 * Brings the trainer windows into many states by clicking their buttons and checks that no control
 * lies over a visible character of a label. Character boxes are worked out from the font and
 * compared with the geometry of the label's siblings; the faults come back as text, so an empty
 * string means a clean window. The first test goes through scenes with hints, worked solutions and
 * verdicts and also looks at the place of the hint and the width of the fields. The second draws
 * many tasks in each mode. Both work on the same shared windows, so what one scene leaves behind
 * is there for the next.
 */
#include "support.h"

#include "app/unit1.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <functional>

namespace {

using LayoutTest = ProgramTest;

// Where the visible characters of a label stand, in its parent's coordinates:
// blanks carry no ink, so controls may stand over them by design.
QList<QRect> InkedCharacters(const Label *label)
{
    QList<QRect> boxes;
    const QString text = label->caption();
    // contentsRect counts from the label's own corner; moving it by pos gives the parent's
    // coordinates, in which the siblings' geometry is given as well.
    const QRect content = label->contentsRect().translated(label->pos());
    // Where a wrapped text breaks is not worked out, so its whole content area counts as ink,
    // unless the text is blank.
    if (label->wordWrap()) {
        if (!text.trimmed().isEmpty())
            boxes << content;
        return boxes;
    }
    // The label is as high as its line, so the baseline lies an ascent below its top.
    const QFontMetrics metrics(label->font());
    // Half the spare height is added for a label higher than its line: at 20 high with a line of
    // 16 and an ascent of 12, the baseline lies 2 + 12 = 14 below the top.
    const int baseline = content.top() + (content.height() - metrics.height()) / 2 + metrics.ascent();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        // The width of the text before a character gives its left edge, which holds for text that
        // starts at the left of the label.
        const int left = content.left() + metrics.horizontalAdvance(text.left(i));
        // boundingRect counts from a point on the baseline, so most of the box has a negative y
        // until it is moved there.
        boxes << metrics.boundingRect(text.at(i)).translated(left, baseline);
    }
    return boxes;
}

// Every visible sibling control that covers an inked character of a visible label.
QStringList Covered(QWidget *window)
{
    QStringList faults;
    for (Label *label : window->findChildren<Label *>()) {
        // isVisibleTo asks whether the label would show if the window did, so labels switched off
        // in the present mode are left out.
        if (!label->isVisibleTo(window))
            continue;
        // Direct children of the same parent share one coordinate system; deeper ones would need
        // their geometry converted first.
        for (QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Other labels, pointer surfaces and task texts may overlap a label without counting
            // as a fault.
            if (sibling == label || !sibling->isVisibleTo(window) || qobject_cast<Label *>(sibling)
                || qobject_cast<PointerSurface *>(sibling) || qobject_cast<TaskText *>(sibling))
                continue;
            for (const QRect &box : InkedCharacters(label))
                if (box.intersects(sibling->geometry())) {
                    // Only the areas are compared, not which widget lies on top, so a control
                    // beneath the label is reported too.
                    faults << QStringLiteral("%1 \"%2\" under %3").arg(label->objectName(), label->caption(),
                                                                       sibling->objectName());
                    // One covered character is enough: each pair of label and control is reported
                    // once at most.
                    break;
                }
        }
    }
    return faults;
}

TEST_F(LayoutTest, NoControlCoversAnyCharacterOfALabelInAnyWindowOrMode)
{
    struct Scene {
        const char *what;
        // Brings a window into the state to be looked at and returns it. It runs in the loop at
        // the end, not when the list is built.
        std::function<QWidget *()> setUp;
    };
    const Scene scenes[] = {
        {"Form5, Prüfung vor der ersten Aufgabe",
         [] {
             // Button2 is clicked here with no Button3 before it. The scene has to stay ahead of
             // those that click Button3 in Form5, or a task would already have been drawn.
             Form5->enterMode(unit5::Mode::Intercept);
             Click(Form5, "Button2");
             return Form5;
         }},
        {"Gleichungen", [] { return Form2; }},
        {"Gleichungen, Aufgabe und Bewertung",
         [] {
             Click(Form2, "Button2");
             Click(Form2, "Button1");
             return Form2;
         }},
        {"Einsetzungsgleichheit, Aufgabe und Bewertung",
         [] {
             Click(Form3, "Button2");
             Click(Form3, "Button1");
             return Form3;
         }},
        {"Gleichungen, dritter Hinweis",
         [] {
             // The hints need a task first, and three clicks bring up the last and longest stage.
             Click(Form2, "Button2");
             for (int i = 0; i < 3; ++i)
                 Click(Form2, "Hinweis");
             return Form2;
         }},
        {"Gleichungen, Lösungsweg und Bewertung",
         [] {
             Click(Form2, "Button2");
             Click(Form2, "Loesungsweg");
             Click(Form2, "Button1");
             return Form2;
         }},
        {"Einsetzungsgleichheit, dritter Hinweis",
         [] {
             Click(Form3, "Button2");
             for (int i = 0; i < 3; ++i)
                 Click(Form3, "Hinweis");
             return Form3;
         }},
        {"Einsetzungsgleichheit, Lösungsweg und Bewertung",
         [] {
             Click(Form3, "Button2");
             Click(Form3, "Loesungsweg");
             Click(Form3, "Button1");
             return Form3;
         }},
    };
    // Copied into a vector so that the scenes made for each mode can be added.
    std::vector<Scene> all(std::begin(scenes), std::end(scenes));
    for (const unit4::Mode mode :
         {unit4::Mode::TwoPoints, unit4::Mode::Graph, unit4::Mode::Equation, unit4::Mode::Proportional})
        all.push_back({"Form4, Modus betreten", [mode] {
                           // mode is captured by value: the scene runs long after this loop has
                           // ended, when a reference to its variable would be dangling.
                           Form4->enterMode(mode);
                           return Form4;
                       }});
    // Three hints with their drawing, then a worked solution of several lines and its check.
    for (const unit4::Mode mode :
         {unit4::Mode::Graph, unit4::Mode::Equation, unit4::Mode::TwoPoints, unit4::Mode::Proportional}) {
        all.push_back({"Form4, dritter Hinweis", [mode] {
                           Form4->enterMode(mode);
                           Click(Form4, "Button3");
                           for (int i = 0; i < 3; ++i)
                               Click(Form4, "Hinweis");
                           return Form4;
                       }});
        all.push_back({"Form4, Lösungsweg und Prüfung", [mode] {
                           Form4->enterMode(mode);
                           Click(Form4, "Button3");
                           Click(Form4, "Loesungsweg");
                           Click(Form4, "Button2");
                           // Loesungsweg is clicked before the check and once more after it, so
                           // the window is measured with the verdict of the check already given.
                           Click(Form4, "Loesungsweg");
                           return Form4;
                       }});
    }
    for (const unit5::Mode mode : {unit5::Mode::Slope, unit5::Mode::Intercept}) {
        all.push_back({"Form5, Modus betreten", [mode] {
                           Form5->enterMode(mode);
                           return Form5;
                       }});
        all.push_back({"Form5, Prüfung", [mode] {
                           Form5->enterMode(mode);
                           // An answer is typed and checked straight after entering the mode,
                           // without asking for a new task.
                           Type(Form5, "Edit1", "1");
                           Click(Form5, "Button2");
                           return Form5;
                       }});
    }
    for (const unit5::Mode mode : {unit5::Mode::Slope, unit5::Mode::Intercept}) {
        all.push_back({"Form5, dritter Hinweis", [mode] {
                           Form5->enterMode(mode);
                           Click(Form5, "Button3");
                           for (int i = 0; i < 3; ++i)
                               Click(Form5, "Hinweis");
                           return Form5;
                       }});
        all.push_back({"Form5, Lösungsweg und Prüfung", [mode] {
                           Form5->enterMode(mode);
                           Click(Form5, "Button3");
                           Click(Form5, "Loesungsweg");
                           Click(Form5, "Button2");
                           Click(Form5, "Loesungsweg");
                           return Form5;
                       }});
    }
    for (const Scene &scene : all) {
        QWidget *window = scene.setUp();
        // Shown before measuring, so that the geometry is the one the user would see.
        window->show();
        // The joined text is empty when nothing is covered; otherwise the failure itself lists
        // each label and the control over it. EXPECT lets the remaining scenes run.
        EXPECT_EQ(Covered(window).join(QStringLiteral("; ")).toStdString(), "")
            << scene.what << ": " << window->windowTitle().toStdString();
        // Hints and worked solutions stand wholly inside the window, and beside the drawing.
        if (const auto *tipp = window->findChild<Label *>(QStringLiteral("Tipp"))) {
            EXPECT_TRUE(window->rect().contains(tipp->geometry())) << scene.what;
            if (window == Form4) {
                // The hint's left edge may touch the right border of the drawing area but not lie
                // inside it.
                EXPECT_GE(tipp->x(), unit4::kAreaRight) << scene.what;
            }
        }
        // Every field of the graph and slope windows shows the whole of its text, the
        // program's worked solution too.
        if (window == Form4 || window == Form5)
            for (const QLineEdit *field : window->findChildren<QLineEdit *>())
                if (field->isVisibleTo(window)) {
                    // Fields that the mode hides are skipped, since their text is not seen.
                    EXPECT_TRUE(ShowsWholeText(field)) << scene.what << ": " << field->objectName().toStdString()
                                                       << " \"" << field->text().toStdString() << "\"";
                }
        // The windows are shared by the scenes, so each is put away before the next is set up.
        window->hide();
    }
}

// Every mode with many tasks in turn, each shown with its verdict: a text's
// length changes from task to task ("-1/3 x +", "-5x - 4").
TEST_F(LayoutTest, NoControlCoversAnyCharacterForManyTasksOfEachMode)
{
    constexpr int kTasks = 60;
    struct Mode {
        const char *what;
        Form *window;
        std::function<void()> enter;
        // The buttons are given by object name, because they differ: Form2 and Form3 draw with
        // Button2 and check with Button1, Form4 and Form5 draw with Button3 and check with
        // Button2.
        const char *newTask;
        const char *check;
    };
    // The window pointers are copied when this array is built, so the windows must exist by then.
    // Form2 and Form3 have no mode to enter, hence the empty functions.
    const Mode modes[] = {
        {"Gleichungen", Form2, [] {}, "Button2", "Button1"},
        {"Einsetzungsgleichheit", Form3, [] {}, "Button2", "Button1"},
        {"Graph zeichnen", Form4, [] { Form4->enterMode(unit4::Mode::Graph); }, "Button3", "Button2"},
        {"Funktionsgleichung", Form4, [] { Form4->enterMode(unit4::Mode::Equation); }, "Button3", "Button2"},
        {"zwei Punkte", Form4, [] { Form4->enterMode(unit4::Mode::TwoPoints); }, "Button3", "Button2"},
        {"proportional", Form4, [] { Form4->enterMode(unit4::Mode::Proportional); }, "Button3", "Button2"},
        {"Steigung", Form5, [] { Form5->enterMode(unit5::Mode::Slope); }, "Button3", "Button2"},
        {"y-Achsenabschnitt", Form5, [] { Form5->enterMode(unit5::Mode::Intercept); }, "Button3", "Button2"},
    };
    for (const Mode &mode : modes) {
        // Entered once per mode; the tasks then follow one another in the open window, as they do
        // in use.
        mode.enter();
        mode.window->show();
        // The clock is set to 1007, 2007 and so on up to 60007, so the same tasks come up on each
        // run.
        for (int task = 1; task <= kTasks; ++task) {
            // Each task from a clock value of its own: some modes seed anew with every task.
            setTick(static_cast<std::uint32_t>(1000 * task + 7));
            Click(mode.window, mode.newTask);
            // Measured before the check as well as after it, since the verdict changes what the
            // window shows.
            const QString beforeCheck = Covered(mode.window).join(QStringLiteral("; "));
            Click(mode.window, mode.check);
            const QString afterCheck = Covered(mode.window).join(QStringLiteral("; "));
            EXPECT_EQ(beforeCheck.toStdString(), "") << mode.what << ", Aufgabe " << task;
            EXPECT_EQ(afterCheck.toStdString(), "") << mode.what << ", Aufgabe " << task << ", geprüft";
            // The first task with a fault ends its mode, so one fault is not reported up to 60
            // times; the other modes still run.
            if (!beforeCheck.isEmpty() || !afterCheck.isEmpty())
                break;
        }
        mode.window->hide();
    }
}

} // namespace

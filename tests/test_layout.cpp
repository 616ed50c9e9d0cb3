#include "support.h"

#include "app/unit1.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

#include <QFontMetrics>

#include <functional>

namespace {

using LayoutTest = ProgramTest;

// Where the visible characters of a label stand, in its parent's coordinates:
// blanks carry no ink, so controls may stand over them by design.
QList<QRect> InkedCharacters(const Label *label)
{
    QList<QRect> boxes;
    const QString text = label->caption();
    const QRect content = label->contentsRect().translated(label->pos());
    if (label->wordWrap()) {
        if (!text.trimmed().isEmpty())
            boxes << content;
        return boxes;
    }
    // The label is as high as its line, so the baseline lies an ascent below its top.
    const QFontMetrics metrics(label->font());
    const int baseline = content.top() + (content.height() - metrics.height()) / 2 + metrics.ascent();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        const int left = content.left() + metrics.horizontalAdvance(text.left(i));
        boxes << metrics.boundingRect(text.at(i)).translated(left, baseline);
    }
    return boxes;
}

// Every visible sibling control that covers an inked character of a visible label.
QStringList Covered(QWidget *window)
{
    QStringList faults;
    for (Label *label : window->findChildren<Label *>()) {
        if (!label->isVisibleTo(window))
            continue;
        for (QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling == label || !sibling->isVisibleTo(window) || qobject_cast<Label *>(sibling)
                || qobject_cast<PointerSurface *>(sibling))
                continue;
            for (const QRect &box : InkedCharacters(label))
                if (box.intersects(sibling->geometry())) {
                    faults << QStringLiteral("%1 \"%2\" under %3").arg(label->objectName(), label->caption(),
                                                                       sibling->objectName());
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
        std::function<QWidget *()> setUp;
    };
    const Scene scenes[] = {
        {"Form5, Prüfung vor der ersten Aufgabe",
         [] {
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
        {"Einsetzungsgleichheit, Hinweis",
         [] {
             Click(Form3, "Button2");
             Click(Form3, "Hinweis");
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
    std::vector<Scene> all(std::begin(scenes), std::end(scenes));
    // Two-points mode first: its first entry shows the equation's first caption.
    for (const unit4::Mode mode :
         {unit4::Mode::TwoPoints, unit4::Mode::Graph, unit4::Mode::Equation, unit4::Mode::Proportional}) {
        all.push_back({"Form4, Modus betreten", [mode] {
                           Form4->enterMode(mode);
                           return Form4;
                       }});
        all.push_back({"Form4, Aufgabe und Prüfung", [mode] {
                           Form4->enterMode(mode);
                           Click(Form4, "Button3");
                           Click(Form4, "Button2");
                           return Form4;
                       }});
    }
    // Proportional tasks take turns: drawing, then reading off.
    all.push_back({"Form4, proportional, zweite Aufgabe", [] {
                       Form4->enterMode(unit4::Mode::Proportional);
                       Click(Form4, "Button3");
                       Click(Form4, "Button3");
                       Click(Form4, "Button2");
                       return Form4;
                   }});
    for (const unit5::Mode mode : {unit5::Mode::Slope, unit5::Mode::Intercept}) {
        all.push_back({"Form5, Modus betreten", [mode] {
                           Form5->enterMode(mode);
                           return Form5;
                       }});
        all.push_back({"Form5, Aufgabe", [mode] {
                           Form5->enterMode(mode);
                           Click(Form5, "Button3");
                           return Form5;
                       }});
        all.push_back({"Form5, Prüfung", [mode] {
                           Form5->enterMode(mode);
                           Type(Form5, "Edit1", "1");
                           Click(Form5, "Button2");
                           return Form5;
                       }});
    }
    for (const Scene &scene : all) {
        QWidget *window = scene.setUp();
        window->show();
        EXPECT_EQ(Covered(window).join(QStringLiteral("; ")).toStdString(), "")
            << scene.what << ": " << window->windowTitle().toStdString();
        // Hints and worked solutions stand wholly inside the window.
        if (const auto *tipp = window->findChild<Label *>(QStringLiteral("Tipp"))) {
            EXPECT_TRUE(window->rect().contains(tipp->geometry())) << scene.what;
        }
        window->hide();
    }
}

} // namespace

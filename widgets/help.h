#pragma once

#include <QObject>
#include <QPoint>

#include <string>
#include <vector>

class Button;
class Edit;
class Label;
class QWidget;

// What every trainer window offers a pupil who is stuck: the buttons
// "&Hinweis" and "Lösungs&weg" and the label `Tipp` for hints and worked
// solutions, each text announced once to a screen reader. The window computes
// the texts with its rules and hands them over; which hint comes next is the
// trainer's (HintHelp), told here when an answer changes.
class TrainerHelp : public QObject
{
    Q_OBJECT
public:
    // The two buttons side by side from `buttons` (75 and 90 pixels wide, 25
    // high); the label at `tipp`, wrapped to `tippWidth`.
    TrainerHelp(QWidget *parent, QPoint buttons, QPoint tipp, int tippWidth);

    Button *hintButton() const { return m_hint; }
    Button *solutionButton() const { return m_solution; }
    Label *tipp() const { return m_tipp; }

    // A worked solution, one line of school notation per line.
    void showSolution(const std::vector<std::string> &lines);
    // Lines given one at a time, such as the hints so far: all of them shown,
    // the newest last; a screen reader hears only the newest.
    void showGrowing(const std::vector<std::string> &lines);
    // Any other sentence, e.g. that there is no task yet.
    void say(const std::string &sentence);
    // A new task: the label empties and the next hint is the first.
    virtual void newTask();
    // An answer changed: the next hint is the first again, for the new state.
    virtual void restartHints() {}
    // Every change the pupil makes in the field restarts the hints.
    void watch(Edit *field);

private:
    Button *m_hint;
    Button *m_solution;
    Label *m_tipp;
};

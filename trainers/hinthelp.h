#pragma once

#include "rules/hints.h"
#include "widgets/help.h"

// A trainer's "&Hinweis" and "Lösungs&weg" with the hint ladder: which of the
// three hints for where the pupil is now comes next.
class HintHelp : public TrainerHelp
{
public:
    using TrainerHelp::TrainerHelp;

    // The next hint of these for where the pupil is now, "Hinweis 2/3: …",
    // under the ones given before it.
    void showHint(const HintSteps &hints)
    {
        m_ladder.Next(hints);
        showGrowing(m_ladder.Lines());
    }
    // Which of the three hints was shown last: 1 to 3, 0 before the first.
    int shownHint() const { return m_ladder.Shown(); }

    void newTask() override
    {
        m_ladder.Restart();
        TrainerHelp::newTask();
    }
    void restartHints() override { m_ladder.Restart(); }

private:
    HintLadder m_ladder;
};

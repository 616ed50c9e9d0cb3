#pragma once

#include "widgets/form.h"

class TForm2;
class TForm3;
class TForm4;
class TForm5;

// What each trainer window tells a screen reader of itself when it opens and
// on F1 (Form::Briefing): its task in words, the instruction or verdict on
// display, and the keys that move about it.
Form::Briefing EquationBriefing(const TForm2 &form);
Form::Briefing SubstitutionBriefing(const TForm3 &form);
Form::Briefing GraphBriefing(const TForm4 &form);
Form::Briefing SlopeBriefing(const TForm5 &form);

// Each trainer's task on display in words, for its briefing (TrainerEntry::briefing);
// empty before the first task.
QString EquationTaskBriefing();
QString SubstitutionTaskBriefing();
QString GraphTaskBriefing();
QString ReadGraphTaskBriefing();
QString TwoPointsTaskBriefing();
QString ProportionalTaskBriefing();
QString SlopeTaskBriefing();
QString InterceptTaskBriefing();

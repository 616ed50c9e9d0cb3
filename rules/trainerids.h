#pragma once

// The trainers' stable ids: the key of the record of practice, the command
// line's --trainer and the settings.
namespace trainer {
inline constexpr char kEquations[] = "gleichungen";
inline constexpr char kSubstitution[] = "einsetzen";
inline constexpr char kGraph[] = "graph-zeichnen";
inline constexpr char kFunctionEquation[] = "funktionsgleichung";
inline constexpr char kTwoPoints[] = "zwei-punkte";
inline constexpr char kProportional[] = "proportional";
inline constexpr char kSlope[] = "steigung";
inline constexpr char kIntercept[] = "achsenabschnitt";
} // namespace trainer

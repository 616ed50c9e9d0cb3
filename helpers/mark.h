#pragma once

// How a verdict marks one answer of the pupil. FollowUp: wrong, but worked out rightly
// from an earlier wrong answer (a Folgefehler), so not the pupil's new mistake.
enum class Mark { None, Right, Wrong, FollowUp };

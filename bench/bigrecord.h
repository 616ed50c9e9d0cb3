#pragma once

#include <QString>

// Fills the record at `path` (made if missing) with `tasks` tasks of `pupils`
// pupils, spread over the last year and over every trainer, and `due` tasks
// of the first pupil due again today.
void FillRecord(const QString &path, int tasks, int pupils, int due);

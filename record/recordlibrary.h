#pragma once

// The record of practice, with Qt SQL, lives in a library of its own
// (libquadrilo-record.so) that the program loads when it opens the record,
// after the first paint, so that the program's start does not load Qt SQL.
// This is the library's one entry, found by name; it uses nothing of the
// program's windows, so what it needs of the trainers is handed to it.

#include <string>
#include <vector>

class ProgressStore;
class QString;

// A trainer as the record knows it: its id, the record's key, and its name
// (UTF-8), the CSV file's and the key of the first release's files.
struct RecordTrainer {
    std::string id, name;
};

// Opens the record kept at `path` (see OpenProgressStore); the caller owns it.
using OpenRecordEntry = ProgressStore *(*)(const QString &path, const std::vector<RecordTrainer> &trainers);
inline constexpr char kOpenRecordEntry[] = "quadrilo_open_record";

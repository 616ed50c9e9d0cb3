#pragma once

#include <QString>

class ProgressStore;
class QWidget;

enum class CsvExport { Written, Cancelled, Failed };

// Writes the record to a CSV file (ProgressStore::writeCsv) while a progress
// dialog over `parent` shows how far it is and lets the pupil cancel; a
// cancelled export leaves no file.
CsvExport ExportCsvWithProgress(QWidget *parent, ProgressStore &store, const QString &path);

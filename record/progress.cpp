/*
 * Owns the single practice record of this run and connects it to the trainers. OpenProgress closes
 * any earlier record, opens the new one through the separately loaded library and registers it;
 * CloseProgress undoes this. If loading fails, g_progress stays null and g_missing holds the
 * sentence ProgressNotice returns.
 */
#include "record/progress.h"

#include "record/recordlibrary.h"
#include "trainers/registry.h"
#include "widgets/library.h"

#include <QStandardPaths>

namespace {
constexpr char kRecordLibrary[] = "libquadrilo-record.so";

std::unique_ptr<ProgressStore> g_progress;
// Why the record of this run could not be opened.
QString g_missing;
} // namespace

std::unique_ptr<ProgressStore> OpenProgressStore(const QString &path)
{
    const auto open = reinterpret_cast<OpenRecordEntry>(ProgramLibraryEntry(kRecordLibrary, kOpenRecordEntry));
    if (!open)
        return nullptr;
    // The store needs the names too: to rekey records of version 0 and to fill the CSV file.
    std::vector<RecordTrainer> trainers;
    for (const TrainerEntry &entry : Trainers())
        trainers.push_back({entry.id, entry.name});
    return std::unique_ptr<ProgressStore>(open(path, trainers));
}

QString UserProgressPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Quadrilo/fortschritt.sqlite");
}

ProgressStore *Progress() { return g_progress.get(); }

void OpenProgress(const QString &path)
{
    // Closed first, so the old store writes its waiting tasks before the new one reads the file.
    CloseProgress();
    g_progress = OpenProgressStore(path);
    // Without its library the practice goes on, counted nowhere.
    if (!g_progress)
        g_missing = QStringLiteral("Quadrilo kann den Fortschritt nicht speichern: Ein Teil des Programms "
                                   "(%1) fehlt oder lässt sich nicht laden.")
                        .arg(QLatin1String(kRecordLibrary));
    SetPracticeRecord(g_progress.get());
}

QString ProgressNotice() { return g_progress ? g_progress->notice() : g_missing; }

void CloseProgress()
{
    // Unregistered before the reset, so the trainers hold no pointer to a destroyed store.
    SetPracticeRecord(nullptr);
    g_progress.reset();
    g_missing.clear();
}

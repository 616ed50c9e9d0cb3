#include "record/exportdialog.h"

#include "record/progress.h"

#include <QProgressDialog>

namespace {
// A record this large takes long enough to write that the dialog shows at
// once; a smaller one shows it only if it takes longer than kShowAfterMs.
constexpr qint64 kRowsShownAtOnce = 10000;
constexpr int kShowAfterMs = 300;
constexpr int kSteps = 1000;
} // namespace

CsvExport ExportCsvWithProgress(QWidget *parent, ProgressStore &store, const QString &path)
{
    QProgressDialog dialog(QStringLiteral("Der Fortschritt wird als CSV gespeichert …"), QStringLiteral("&Abbrechen"),
                           0, kSteps, parent);
    dialog.setObjectName(QStringLiteral("csvProgressDialog"));
    dialog.setWindowTitle(QStringLiteral("Fortschritt als CSV speichern"));
    // Modal, so that setValue() lets the pupil reach the cancel button.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kShowAfterMs);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Starts the dialog's clock; it shows once the export looks long.
    dialog.setValue(0);
    bool cancelled = false;
    const bool written = store.writeCsv(path, [&](qint64 done, qint64 total) {
        if (total >= kRowsShownAtOnce && dialog.minimumDuration() != 0)
            dialog.setMinimumDuration(0);
        dialog.setValue(total > 0 ? static_cast<int>(done * kSteps / total) : kSteps);
        cancelled = dialog.wasCanceled();
        return !cancelled;
    });
    if (written)
        return CsvExport::Written;
    return cancelled ? CsvExport::Cancelled : CsvExport::Failed;
}

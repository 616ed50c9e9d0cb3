#pragma once

#include "widgets/daychart.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <vector>

class ProgressStore;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

// What "Fortschritt" shows of the record, on the screen and on paper.
struct ProgressReport {
    QDate today;
    DayBars days;  // the last kReportDays days, today last
    struct TrainerRow {
        QString id;  // the trainer's
        QString trainer, level;
        int tasks = 0, rightAtOnce = 0;
        QString mastery;  // "sicher" …, empty before the first task
    };
    // Every trainer, in the order of the menu, a row per level practised.
    std::vector<TrainerRow> trainers;
    struct MistakeRow {
        QString mistake;
        int times = 0;
        QString trainer, task;  // the latest task it was named for
    };
    std::vector<MistakeRow> mistakes;  // the most frequent first
};

inline constexpr int kReportDays = 30;
inline constexpr int kReportMistakes = 5;

ProgressReport MakeProgressReport(ProgressStore &store, QDate today);
// The report on A4 pages: the chart, the table per trainer and the mistakes.
void PaintProgressReport(const ProgressReport &report, QPagedPaintDevice &device);

// "Fortschritt": the chart of the last days with its table of days (the
// chart's text for a screen reader), the table per trainer and level, and
// the mistakes named most often; printed or saved as PDF.
class ProgressWindow : public QDialog
{
    Q_OBJECT
public:
    ProgressWindow(QWidget *parent, const ProgressReport &report);

    const ProgressReport &report() const { return m_report; }
    // Writes the report as a PDF file at `path`; whether it was written.
    bool saveAs(const QString &path);

    DayChart *chart;
    QTableWidget *daysTable;      // the chart's numbers, a day a row, today first
    QTableWidget *trainersTable;  // a trainer and level a row
    QTableWidget *mistakesTable;  // a mistake a row
    QPushButton *saveButton;      // "&PDF speichern …"
    QPushButton *printButton;     // "&Drucken …"
    QPushButton *closeButton;     // "&Schließen"

private:
    void askAndSave();
    void print();

    ProgressReport m_report;
};

// Shows the window for the record of this run until it is closed.
void ShowProgressWindow(QWidget *parent);

/*
 * Turns the practice record into one ProgressReport and presents it in a dialog, on printed pages
 * or as a PDF file. ShowProgressWindow has MakeProgressReport read the store once; the window
 * keeps a copy, so a later printout shows the same numbers as the screen even if the record has
 * changed since. The heads and most cell texts come from helpers that the window and
 * PaintProgressReport both use, which keeps the tables alike. The painter works down the page with
 * a running y position and starts a new page when the next heading or row would not fit.
 */
#include "app/progresswindow.h"

#include "record/progress.h"
#include "rules/levels.h"
#include "rules/mastery.h"
#include "trainers/registry.h"
#include "worksheets/sheetpaint.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// The order of kTaskResults becomes the order of the chart's legend and of the result columns.
// DayCells prints the counts by position, so the counts have to follow the same order.
QStringList Legend()
{
    QStringList legend;
    for (const TaskResult result : kTaskResults)
        legend << Text(ResultText(result));
    return legend;
}

// Makes a read-only table with its heads and no rows yet; AddRow appends them. The parent owns it.
QTableWidget *Table(QWidget *parent, const char *name, const QString &title, const QStringList &heads)
{
    auto *table = new QTableWidget(0, static_cast<int>(heads.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(title);
    table->setHorizontalHeaderLabels(heads);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table instead of walking through its cells, so the buttons stay
    // reachable from the keyboard.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Appends at the end, so the caller's order is the order shown.
void AddRow(QTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        // A cell counts as a number if its first character is a digit: "12" goes to the right, "–"
        // and words stay on the left. The first column keeps to the left in any case, and the
        // empty check keeps at(0) within the text.
        if (column > 0 && !cells[column].isEmpty() && cells[column].at(0).isDigit())
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // From here on the table owns the item.
        table->setItem(row, column, item);
    }
}

// Two fixed heads followed by one per result; DayCells has to yield its cells in this order.
QStringList DayHeads()
{
    QStringList heads = {QStringLiteral("Tag"), QStringLiteral("Aufgaben")};
    heads << Legend();
    return heads;
}

// Five columns, matched by position with TrainerCells and with the width shares in
// PaintProgressReport.
QStringList TrainerHeads()
{
    return {QStringLiteral("Trainer"), QStringLiteral("Stufe"), QStringLiteral("Aufgaben"),
            QStringLiteral("auf Anhieb richtig"), QStringLiteral("Stand")};
}

QStringList MistakeHeads() { return {QStringLiteral("Fehler"), QStringLiteral("wie oft"), QStringLiteral("Beispiel")}; }

// Here d counts days from the start of the period, 0 being the oldest, and must lie within the
// counts. A day with 5, 2, 1 and 0 gives its date, the sum 8 and then the four numbers themselves.
QStringList DayCells(const ProgressReport &report, int d)
{
    const auto &day = report.days.counts[static_cast<std::size_t>(d)];
    QStringList cells = {report.days.first.addDays(d).toString(QStringLiteral("ddd, d.M.yyyy")),
                         QString::number(day[0] + day[1] + day[2] + day[3])};
    for (const int count : day)
        cells << QString::number(count);
    return cells;
}

// An empty mastery, as a trainer without tasks has it, is shown as a dash so that the cell does
// not look forgotten.
QStringList TrainerCells(const ProgressReport::TrainerRow &row)
{
    return {row.trainer, row.level, QString::number(row.tasks), QString::number(row.rightAtOnce),
            row.mastery.isEmpty() ? QStringLiteral("–") : row.mastery};
}

QString Example(const ProgressReport::MistakeRow &row) { return row.trainer + QStringLiteral(": ") + row.task; }

} // namespace

// Gathers everything the window and the paper need, so that neither has to ask the store again.
// Passing the day in keeps the period independent of the clock.
ProgressReport MakeProgressReport(ProgressStore &store, QDate today)
{
    ProgressReport report;
    report.today = today;
    // The period includes today, hence the 1: with 30 days and today the 30th of a month, it
    // begins on the 1st.
    report.days.first = today.addDays(1 - kReportDays);
    report.days.legend = Legend();
    // DayCells works out a date from an entry's position, so the store has to give one entry per
    // day, oldest first and with the empty days included.
    for (const DayCounts &day : store.countsByDay(report.days.first, kReportDays))
        report.days.counts.push_back(day.byResult);
    const std::vector<ProgressStore::TrainerTotals> totals = store.totalsByTrainer(kMasteryTasks);
    // A row per level practised, from leicht to schwer; a trainer not practised
    // yet keeps one row, at the level every trainer begins with.
    for (const TrainerEntry &entry : Trainers()) {
        // The outer loop fixes the order of the trainers, while the levels of one trainer keep the
        // order the store gives. Totals whose id is not in the registry match no entry and are
        // left out.
        const QString id = QString::fromLatin1(entry.id);
        bool practised = false;
        for (const auto &total : totals)
            if (total.trainer == id) {
                practised = true;
                report.trainers.push_back({id, Text(entry.name), total.level, total.tasks, total.rightAtOnce,
                                           Text(MasteryText(MasteryOf(total.latest)))});
            }
        // The empty mastery at the end becomes the dash in TrainerCells.
        if (!practised)
            report.trainers.push_back({id, Text(entry.name), Text(LevelName(kDefaultLevel)), 0, 0, {}});
    }
    for (const auto &mistake : store.commonMistakes(kReportMistakes)) {
        // A mistake recorded for an id the registry does not know still appears, with the bare id
        // in place of the name.
        const TrainerEntry *entry = FindTrainer(mistake.trainer);
        report.mistakes.push_back({mistake.mistake, mistake.times, entry ? Text(entry->name) : mistake.trainer,
                                   mistake.task});
    }
    return report;
}

// Lays the report out from top to bottom. The lambdas below share p, page and y, so the order of
// the calls is the order on the paper.
void PaintProgressReport(const ProgressReport &report, QPagedPaintDevice &device)
{
    QPainter p(&device);
    // Device units per millimetre: at 300 dpi about 11.8. All lengths below are built on it.
    const double mm = device.logicalDpiX() / 25.4;
    // A4 is assumed, whatever paper the device has: 16 mm are left at each side and 14 mm at the
    // top. The area is 178 x 267 mm and ends 281 mm down, 16 mm above the edge.
    const QRectF page(16 * mm, 14 * mm, (210 - 32) * mm, (297 - 30) * mm);
    double y = page.top();
    // Measured for the device and not for the screen, as a font's points cover a different number
    // of units on each.
    const auto line = [&](const QFont &font) { return QFontMetricsF(font, &device).lineSpacing(); };
    const auto newPageIfBelow = [&](double needed) {
        if (y + needed > page.bottom()) {
            device.newPage();
            y = page.top();
        }
    };
    const auto heading = [&](const QString &text, double points) {
        const QFont font = PaperFont(points, true);
        // Asks for three lines although it draws one, so that a heading is not left alone at the
        // foot of a page.
        newPageIfBelow(line(font) * 3);
        p.setFont(font);
        p.drawText(QRectF(page.left(), y, page.width(), line(font)), Qt::AlignLeft | Qt::AlignTop, text);
        y += line(font) * 1.4;
    };
    // A table: the columns' shares of the width, a head line in bold, then the rows; long cells wrap.
    const auto table = [&](const QStringList &heads, const std::vector<QStringList> &rows,
                           const std::vector<double> &shares) {
        const QFont body = PaperFont(10), bold = PaperFont(10, true);
        // Measures every cell before drawing any, because the row is as high as its tallest
        // wrapped cell and at least one line high.
        const auto drawRow = [&](const QStringList &cells, const QFont &font) {
            p.setFont(font);
            const QFontMetricsF metrics(font, &device);
            double height = line(font);
            // Each cell needs a share at the same index, which is not checked. The 2 mm keep
            // neighbouring columns apart, and the huge height lets the text wrap as far as it
            // must.
            for (int c = 0; c < cells.size(); ++c)
                height = std::max(height, metrics
                                              .boundingRect(QRectF(0, 0, page.width() * shares[c] - 2 * mm, 1e9),
                                                            Qt::TextWordWrap, cells[c])
                                              .height());
            // Done once for the whole row, so a row is not split between two pages.
            newPageIfBelow(height + mm);
            double x = page.left();
            for (int c = 0; c < cells.size(); ++c) {
                p.drawText(QRectF(x, y, page.width() * shares[c] - 2 * mm, height), Qt::TextWordWrap, cells[c]);
                x += page.width() * shares[c];
            }
            y += height + mm;
            // The grey line runs through the middle of the 1 mm gap below the row; the pen then
            // goes back to black for the next text.
            p.setPen(QColor(170, 170, 170));
            p.drawLine(QPointF(page.left(), y - mm / 2), QPointF(page.right(), y - mm / 2));
            p.setPen(Qt::black);
        };
        drawRow(heads, bold);
        for (const QStringList &cells : rows)
            drawRow(cells, body);
        y += line(body);
    };

    heading(QStringLiteral("Quadrilo – Fortschritt"), 15);
    p.setFont(PaperFont(10));
    p.drawText(QRectF(page.left(), y, page.width(), line(PaperFont(10))), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Stand: %1").arg(report.today.toString(QStringLiteral("d.M.yyyy"))));
    y += line(PaperFont(10)) * 2;

    heading(QStringLiteral("Aufgaben der letzten %1 Tage").arg(kReportDays), 12);
    p.setFont(PaperFont(9));
    const double chartHeight = 70 * mm;
    // The chart asks for no page break of its own: only the title, the date and one heading stand
    // above it on the first page.
    PaintDayBars(p, QRectF(page.left(), y, page.width(), chartHeight), report.days);
    y += chartHeight + line(PaperFont(9));

    heading(QStringLiteral("Nach Trainer und Stufe"), 12);
    std::vector<QStringList> trainers;
    for (const auto &row : report.trainers)
        trainers.push_back(TrainerCells(row));
    // The shares add up to 1. The first column gets 0.42 of 178 mm, about 75 mm, of which 73 mm
    // can hold text.
    table(TrainerHeads(), trainers, {0.42, 0.12, 0.14, 0.18, 0.14});

    heading(QStringLiteral("Die häufigsten Fehler"), 12);
    std::vector<QStringList> mistakes;
    for (const auto &row : report.mistakes)
        mistakes.push_back({row.mistake, QString::number(row.times), Example(row)});
    // Without mistakes one row says so, with two empty cells to match the three columns. The table
    // in the window stays empty instead.
    if (mistakes.empty())
        mistakes.push_back({QStringLiteral("Noch kein Fehler benannt."), QString(), QString()});
    table(MistakeHeads(), mistakes, {0.5, 0.1, 0.4});

    heading(QStringLiteral("Die Tage"), 12);
    std::vector<QStringList> days;
    // Runs backwards to put today first. The index is signed because the loop ends at -1, which an
    // unsigned one would not reach.
    for (int d = static_cast<int>(report.days.counts.size()) - 1; d >= 0; --d)
        days.push_back(DayCells(report, d));
    // Six shares for date, total and four results; a further result in kTaskResults would need a
    // share as well.
    table(DayHeads(), days, {0.25, 0.12, 0.17, 0.16, 0.17, 0.13});
}

ProgressWindow::ProgressWindow(QWidget *parent, const ProgressReport &report) : QDialog(parent), m_report(report)
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(QStringLiteral("Fortschritt"));
    auto *layout = new QVBoxLayout(this);

    auto *chartTitle = new QLabel(QStringLiteral("Aufgaben der letzten %1 Tage").arg(kReportDays), this);
    layout->addWidget(chartTitle);
    chart = new DayChart(this, "dayChart");
    chart->setBars(report.days);
    chart->setAccessibleName(chartTitle->text());
    // A screen reader cannot read the bars, so the description points to the tab with the same
    // numbers.
    chart->setAccessibleDescription(
        QStringLiteral("Säulen je Tag, nach Ergebnis gestapelt. Dieselben Zahlen stehen in der Tabelle „Tage“."));
    // With 3 against 2 for the tabs, the chart gets the larger part of the height.
    layout->addWidget(chart, 3);

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("progressTabs"));
    trainersTable = Table(tabs, "trainersTable", QStringLiteral("Nach Trainer und Stufe"), TrainerHeads());
    for (const auto &row : report.trainers)
        AddRow(trainersTable, TrainerCells(row));
    mistakesTable = Table(tabs, "mistakesTable", QStringLiteral("Die häufigsten Fehler"), MistakeHeads());
    for (const auto &row : report.mistakes)
        AddRow(mistakesTable, {row.mistake, QString::number(row.times), Example(row)});
    mistakesTable->setWordWrap(true);
    daysTable = Table(tabs, "daysTable", QStringLiteral("Tage"), DayHeads());
    for (int d = static_cast<int>(report.days.counts.size()) - 1; d >= 0; --d)
        AddRow(daysTable, DayCells(report, d));
    // Only after the rows are in, since the widths are taken from their contents.
    for (QTableWidget *table : {trainersTable, mistakesTable, daysTable})
        table->resizeColumnsToContents();
    // Follows the column widths, because the number of wrapped lines depends on them.
    mistakesTable->resizeRowsToContents();
    tabs->addTab(trainersTable, QStringLiteral("Nach &Trainer"));
    tabs->addTab(mistakesTable, QStringLiteral("Häufigste F&ehler"));
    tabs->addTab(daysTable, QStringLiteral("T&age"));
    layout->addWidget(tabs, 2);

    saveButton = new QPushButton(QStringLiteral("&PDF speichern …"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    printButton = new QPushButton(QStringLiteral("&Drucken …"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton = new QPushButton(QStringLiteral("&Schließen"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Otherwise Enter anywhere in the dialog could press one of these buttons.
    for (QPushButton *button : {saveButton, printButton, closeButton})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &ProgressWindow::askAndSave);
    connect(printButton, &QPushButton::clicked, this, &ProgressWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    const int em = fontMetrics().height();
    // Tied to the font's height, so the window grows with larger text: a height of 20 gives 1000 x
    // 760.
    resize(em * 50, em * 38);
    tabs->setFocus();
}

// Paints through the same function as printing, from the window's own copy of the report.
bool ProgressWindow::saveAs(const QString &path)
{
    return WritePdf(path, QStringLiteral("Quadrilo – Fortschritt"),
                    [this](QPagedPaintDevice &device) { PaintProgressReport(m_report, device); });
}

void ProgressWindow::askAndSave()
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("Fortschritt-%1.pdf").arg(m_report.today.toString(Qt::ISODate)));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Fortschritt als PDF speichern"), suggested,
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    // An empty path means that the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // "bericht" becomes "bericht.pdf", while "Bericht.PDF" stays as typed.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!saveAs(path))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.")
                                 .arg(QDir::toNativeSeparators(path)));
}

void ProgressWindow::print()
{
    PrintWithDialog(this, QStringLiteral("Fortschritt"), QString(), 0, [this](QPrinter &printer) {
        PrintPages(printer, [this](QPagedPaintDevice &device) { PaintProgressReport(m_report, device); });
    });
}

void ShowProgressWindow(QWidget *parent)
{
    // Without an open record there is nothing to show, and the call returns without a message.
    ProgressStore *store = Progress();
    if (!store)
        return;
    ProgressWindow window(parent, MakeProgressReport(*store, QDate::currentDate()));
    window.exec();
}

#include "worksheets/sheetpaint.h"

#include "helpers/plane.h"
#include "trainers/captions.h"
#include "trainers/registry.h"
#include "worksheets/sheet.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace {
// The page, in millimetres.
constexpr double kPageWidth = 210, kPageHeight = 297;
constexpr double kSide = 16, kTop = 14, kBottom = 16;
constexpr double kFooter = 8;  // from the page's bottom edge to the footer's base line
constexpr double kColumnGap = 8;
constexpr double kNumberWidth = 9;  // the task's number left of its text
constexpr double kTaskGap = 7;      // below each task
constexpr double kRuled = 8;        // one line to write on
constexpr double kTableX = 16;      // the x and y columns of a value table
constexpr double kTaskPicture = 60, kSolutionPicture = 50;
constexpr double kFractionHalf = 10;  // from a fraction's bar to its numerator's base line
constexpr double kFractionBar = 24;

// Point sizes.
constexpr double kTitleSize = 15, kTextSize = 11, kSmallSize = 9, kSolutionSize = 10;

const QColor kBlack(0, 0, 0);
const QColor kGrey(110, 110, 110);
const QColor kRule(150, 150, 150);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The coordinate system: the grid from -5 to 5 and, around it, room for the
// arrows and the axes' names, in units of the grid.
constexpr double kGridUnits = plane::kHighest - plane::kLowest;
constexpr double kAround = 0.8;

// A line as it is drawn: a bracket is never broken across lines ("(−3 − 5)"),
// so its blanks do not break.
QString KeepBracketsTogether(QString line)
{
    int depth = 0;
    for (QChar &c : line) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = std::max(0, depth - 1);
        else if (depth > 0 && c == QLatin1Char(' '))
            c = QChar(0x00A0);
    }
    return line;
}

QFont Font(double points, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: the PDF's text reads back letter for letter ("ff", not "ﬀ").
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Paints one sheet: measures every block first, lays them out on pages, then draws.
class SheetPainter
{
public:
    SheetPainter(const Sheet &sheet, QPagedPaintDevice &device) : m_sheet(sheet), m_device(device)
    {
        m_mm = device.logicalDpiX() / 25.4;
    }

    void paint();

private:
    // A task or its solution, `height` millimetres tall in its column.
    struct Block {
        const SheetTask *task;
        int number;
        bool solution;
        double height;
    };
    struct Placed {
        const Block *block;
        QPointF at;  // in millimetres
        double width;
    };
    struct Page {
        bool first = false;      // the sheet's head
        bool solutions = false;  // the solutions' head
        std::vector<Placed> blocks;
    };

    double mm(double millimetres) const { return millimetres * m_mm; }
    QRectF mmRect(double x, double y, double w, double h) const { return QRectF(mm(x), mm(y), mm(w), mm(h)); }
    double textHeight(const QFont &font, double width, const QString &text) const;
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).lineSpacing() / m_mm; }
    int columns() const;

    // A task or its solution at `at` (millimetres): drawn when given a painter,
    // measured either way; its height.
    double layTask(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const;
    double laySolution(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const;
    // Places the blocks in rows of `columns`, a new page where a row no longer fits.
    void place(const std::vector<Block> &blocks, int columns, double firstTop, bool solutions);

    double headHeight() const;
    double solutionsHeadHeight() const;
    void drawHead(QPainter &p) const;
    void drawSolutionsHead(QPainter &p) const;
    void drawRunningHead(QPainter &p) const;
    void drawFooter(QPainter &p, int page, int pages) const;
    void drawNumber(QPainter &p, QPointF at, int number) const;
    // Text lines from `top` on, wrapped to the width, drawn when given a painter; where they end.
    double layLines(QPainter *p, const QFont &font, double left, double top, double width,
                    const QStringList &lines) const;
    void drawTable(QPainter &p, double left, double top, double width, const TableTask &table) const;
    void drawPicture(QPainter &p, double left, double top, double side, const SheetPicture &picture,
                     const QColor &lineColor) const;
    void drawFraction(QPainter &p, double left, double top) const;
    void drawWorkLines(QPainter &p, double left, double top, double width, int lines, bool stepColumn,
                       double stepTop) const;

    const Sheet &m_sheet;
    QPagedPaintDevice &m_device;
    double m_mm = 1;  // device units per millimetre
    std::vector<Block> m_tasks, m_solutions;
    std::vector<Page> m_pages;
};

double SheetPainter::textHeight(const QFont &font, double width, const QString &text) const
{
    const QFontMetricsF metrics(font, &m_device);
    return metrics.boundingRect(QRectF(0, 0, mm(width), 1e9), Qt::TextWordWrap, text).height() / m_mm;
}

int SheetPainter::columns() const
{
    // A value table needs the page's whole width; so do its substitutions.
    return m_sheet.trainer == &Trainer(trainer::kSubstitution) ? 1 : 2;
}

double SheetPainter::layTask(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const
{
    const QFont text = Font(kTextSize);
    const double inner = width - kNumberWidth;
    const double left = at.x() + kNumberWidth, top = at.y();
    // An equation sits on the rule of its worksheet's first row, as handwriting below it will.
    const double down = task.stepColumn ? kRuled - lineHeight(text) - 0.5 : 0;
    if (p)
        drawNumber(*p, QPointF(at.x(), top + down), number);
    double y = layLines(p, text, left, top + down, inner, task.text);
    if (task.stepColumn)
        y = top + kRuled;
    if (task.table) {
        if (p)
            drawTable(*p, left, y, inner, *task.table);
        y += 4 * kRuled;
    }
    if (task.picture) {
        const double side = std::min(inner, kTaskPicture);
        if (p)
            drawPicture(*p, left, y + 2, side, *task.picture, kBlack);
        y += 2 + side;
    }
    if (task.workLines > 0) {
        if (p)
            drawWorkLines(*p, left, y, inner, task.workLines, task.stepColumn, top);
        y += task.workLines * kRuled;
    }
    if (task.fraction) {
        if (p)
            drawFraction(*p, left, y + 2);
        y += 2 * kFractionHalf + 4;
    }
    if (!task.answer.isEmpty()) {
        if (p) {
            p->setFont(text);
            p->setPen(kBlack);
            p->drawText(QPointF(mm(left), mm(y + 1.5 * lineHeight(text))), task.answer);
        }
        y += 1.8 * lineHeight(text);
    }
    return y - top + kTaskGap;
}

double SheetPainter::laySolution(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const
{
    const double inner = width - kNumberWidth;
    const double left = at.x() + kNumberWidth;
    if (p)
        drawNumber(*p, at, number);
    double y = layLines(p, Font(kSolutionSize), left, at.y(), inner, task.solution);
    if (task.solutionPicture) {
        const double side = std::min(inner, kSolutionPicture);
        if (p)
            drawPicture(*p, left, y + 2, side, *task.solutionPicture, kGreen);
        y += 2 + side;
    }
    return y - at.y() + kTaskGap;
}

double SheetPainter::headHeight() const
{
    const double inner = kPageWidth - 2 * kSide;
    return lineHeight(Font(kTitleSize, true)) + 4 + 2 * lineHeight(Font(kTextSize)) + 2
           + textHeight(Font(kTextSize), inner, m_sheet.instruction) + 6;
}

double SheetPainter::solutionsHeadHeight() const { return lineHeight(Font(kTitleSize, true)) + 6; }

void SheetPainter::place(const std::vector<Block> &blocks, int columnCount, double firstTop, bool solutions)
{
    const double width = (kPageWidth - 2 * kSide - (columnCount - 1) * kColumnGap) / columnCount;
    const double bottom = kPageHeight - kBottom;
    const double runningTop = kTop + lineHeight(Font(kSmallSize)) + 4;
    m_pages.push_back(Page{m_pages.empty(), solutions, {}});
    double top = firstTop;
    for (std::size_t first = 0; first < blocks.size(); first += columnCount) {
        const std::size_t end = std::min(blocks.size(), first + columnCount);
        double rowHeight = 0;
        for (std::size_t i = first; i < end; ++i)
            rowHeight = std::max(rowHeight, blocks[i].height);
        // A row that does not fit goes on to the next page, unless the page is still empty.
        if (top + rowHeight > bottom && !m_pages.back().blocks.empty()) {
            m_pages.push_back(Page{});
            top = runningTop;
        }
        for (std::size_t i = first; i < end; ++i) {
            const double left = kSide + static_cast<double>(i - first) * (width + kColumnGap);
            m_pages.back().blocks.push_back({&blocks[i], QPointF(left, top), width});
        }
        top += rowHeight;
    }
}

void SheetPainter::drawNumber(QPainter &p, QPointF at, int number) const
{
    p.setFont(Font(kTextSize, true));
    p.setPen(kBlack);
    p.drawText(mmRect(at.x(), at.y(), kNumberWidth, 20), Qt::AlignLeft | Qt::AlignTop,
               QString::number(number) + QLatin1Char('.'));
}

double SheetPainter::layLines(QPainter *p, const QFont &font, double left, double top, double width,
                              const QStringList &lines) const
{
    for (const QString &given : lines) {
        const QString line = KeepBracketsTogether(given);
        const double height = textHeight(font, width, line);
        if (p) {
            p->setFont(font);
            p->setPen(kBlack);
            p->drawText(mmRect(left, top, width, height), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line);
        }
        top += height;
    }
    return top;
}

void SheetPainter::drawHead(QPainter &p) const
{
    const double inner = kPageWidth - 2 * kSide;
    const QFont title = Font(kTitleSize, true), text = Font(kTextSize);
    p.setPen(kBlack);
    p.setFont(title);
    const double titleHeight = lineHeight(title);
    p.drawText(mmRect(kSide, kTop, inner, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, m_sheet.title);
    p.setFont(text);
    p.drawText(mmRect(kSide, kTop, inner, titleHeight), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Version %1").arg(m_sheet.version));

    // Name, class and date, each with a line to write on.
    const double base = kTop + titleHeight + 4 + 1.5 * lineHeight(text);
    const QFontMetricsF metrics(text, &m_device);
    struct Field {
        QString label;
        double from, to;  // the field's extent, from the left margin
    };
    const Field fields[] = {{QStringLiteral("Name:"), 0, 92}, {QStringLiteral("Klasse:"), 98, 136},
                            {QStringLiteral("Datum:"), 142, inner}};
    for (const Field &field : fields) {
        p.setPen(kBlack);
        p.drawText(QPointF(mm(kSide + field.from), mm(base)), field.label);
        const double start = kSide + field.from + metrics.horizontalAdvance(field.label) / m_mm + 2;
        p.setPen(QPen(kBlack, mm(0.2)));
        p.drawLine(QPointF(mm(start), mm(base + 0.8)), QPointF(mm(kSide + field.to), mm(base + 0.8)));
    }
    p.setPen(kBlack);
    const double instructionTop = base + 0.5 * lineHeight(text) + 2;
    p.drawText(mmRect(kSide, instructionTop, inner, textHeight(text, inner, m_sheet.instruction)),
               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_sheet.instruction);
}

void SheetPainter::drawSolutionsHead(QPainter &p) const
{
    const double inner = kPageWidth - 2 * kSide;
    const QFont title = Font(kTitleSize, true);
    p.setPen(kBlack);
    p.setFont(title);
    p.drawText(mmRect(kSide, kTop, inner, lineHeight(title)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Lösungen"));
    p.setFont(Font(kTextSize));
    p.drawText(mmRect(kSide, kTop, inner, lineHeight(title)), Qt::AlignRight | Qt::AlignVCenter,
               m_sheet.title + QStringLiteral(", Version %1").arg(m_sheet.version));
}

void SheetPainter::drawRunningHead(QPainter &p) const
{
    const double inner = kPageWidth - 2 * kSide;
    const QFont small = Font(kSmallSize);
    p.setFont(small);
    p.setPen(kGrey);
    p.drawText(mmRect(kSide, kTop, inner, lineHeight(small)), Qt::AlignRight | Qt::AlignVCenter,
               m_sheet.title + QStringLiteral(", Version %1").arg(m_sheet.version));
}

void SheetPainter::drawFooter(QPainter &p, int page, int pages) const
{
    p.setFont(Font(kSmallSize));
    p.setPen(kGrey);
    p.drawText(mmRect(kSide, kPageHeight - kFooter - 5, kPageWidth - 2 * kSide, 5), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

void SheetPainter::drawTable(QPainter &p, double left, double top, double width, const TableTask &table) const
{
    const double term = (width - 2 * kTableX) / 2;
    const double columnLeft[] = {left, left + kTableX, left + 2 * kTableX, left + 2 * kTableX + term};
    const double columnWidth[] = {kTableX, kTableX, term, term};
    const QString head[] = {QStringLiteral("x"), QStringLiteral("y"), Caption(FirstTermText(table.A, table.B)),
                            Caption(SecondTermText(table.C, table.D))};
    p.setFont(Font(kTextSize));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRectF cell = mmRect(columnLeft[col], top + row * kRuled, columnWidth[col], kRuled);
            // The given cells are shaded, as in the trainer's grid.
            const bool given = row == 0 || col < 2;
            p.setPen(QPen(kBlack, mm(0.25)));
            p.setBrush(given ? QColor(235, 235, 235) : QColor(Qt::white));
            p.drawRect(cell);
            QString value;
            if (row == 0)
                value = head[col];
            else if (col < 2)
                value = IntegerCaption(col == 0 ? table.x[row - 1] : table.y[row - 1]);
            p.setPen(kBlack);
            p.drawText(cell, Qt::AlignCenter, value);
        }
    }
    p.setBrush(Qt::NoBrush);
}

void SheetPainter::drawPicture(QPainter &p, double left, double top, double side, const SheetPicture &picture,
                               const QColor &lineColor) const
{
    using plane::kHighest;
    using plane::kLowest;
    const double unit = side / (kGridUnits + 2 * kAround);
    const double originX = left + (kAround - kLowest) * unit;
    const double originY = top + (kAround + kHighest) * unit;
    const auto at = [&](double x, double y) { return QPointF(mm(originX + x * unit), mm(originY - y * unit)); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-unit grid dotted, the whole-unit grid solid, as in the trainer.
    for (int i = 2 * kLowest + 1; i < 2 * kHighest; i += 2) {
        p.setPen(QPen(kRed, mm(0.12), Qt::DotLine));
        p.drawLine(at(i / 2.0, kLowest), at(i / 2.0, kHighest));
        p.drawLine(at(kLowest, i / 2.0), at(kHighest, i / 2.0));
    }
    p.setPen(QPen(kRed, mm(0.2)));
    for (int i = kLowest; i <= kHighest; ++i) {
        if (i == 0)
            continue;
        p.drawLine(at(i, kLowest), at(i, kHighest));
        p.drawLine(at(kLowest, i), at(kHighest, i));
    }

    // The axes with arrows, names and numbers.
    const double reach = kHighest + kAround * 0.75;
    p.setPen(QPen(kBlack, mm(0.3)));
    p.drawLine(at(kLowest - kAround * 0.5, 0), at(reach, 0));
    p.drawLine(at(0, kLowest - kAround * 0.5), at(0, reach));
    const double head = 0.3;
    p.setBrush(kBlack);
    p.drawPolygon(QPolygonF{at(reach + head, 0), at(reach - head, head * 0.6), at(reach - head, -head * 0.6)});
    p.drawPolygon(QPolygonF{at(0, reach + head), at(head * 0.6, reach - head), at(-head * 0.6, reach - head)});
    p.setBrush(Qt::NoBrush);

    QFont numbers = Font(kSmallSize);
    numbers.setPixelSize(std::max(1, static_cast<int>(mm(unit * 0.42))));
    p.setFont(numbers);
    const double box = unit * 0.9;
    for (int i = kLowest; i <= kHighest; ++i) {
        if (i == 0)
            continue;
        p.setPen(QPen(kBlack, mm(0.25)));
        p.drawLine(at(i, -0.12), at(i, 0.12));
        p.drawLine(at(-0.12, i), at(0.12, i));
        const QString text = IntegerCaption(i);
        const QPointF below = at(i, -0.15);
        p.drawText(QRectF(below.x() - mm(box / 2), below.y(), mm(box), mm(unit * 0.5)), Qt::AlignHCenter | Qt::AlignTop,
                   text);
        const QPointF beside = at(-0.15, i);
        p.drawText(QRectF(beside.x() - mm(box), beside.y() - mm(unit * 0.25), mm(box), mm(unit * 0.5)),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    }
    const QPointF xName = at(reach + head, -0.2), yName = at(0.3, reach + head);
    p.drawText(QRectF(xName.x() - mm(unit * 0.5), xName.y(), mm(unit * 0.5), mm(unit * 0.6)),
               Qt::AlignRight | Qt::AlignTop, QStringLiteral("x"));
    p.drawText(QRectF(yName.x(), yName.y(), mm(unit * 0.6), mm(unit * 0.6)), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("y"));

    // The line, cut off at the grid's edge.
    if (picture.line) {
        const auto value = [](const Rational &r) { return static_cast<double>(r.Num()) / static_cast<double>(r.Den()); };
        const double a = value(picture.line->a), b = value(picture.line->b);
        p.save();
        p.setClipRect(QRectF(at(kLowest, kHighest), at(kHighest, kLowest)));
        p.setPen(QPen(lineColor, mm(0.45)));
        p.drawLine(at(kLowest, a * kLowest + b), at(kHighest, a * kHighest + b));
        p.restore();
    }

    // Named points on top.
    QFont names = Font(kTextSize, true);
    names.setPixelSize(std::max(1, static_cast<int>(mm(unit * 0.55))));
    for (const auto &[name, point] : picture.points) {
        const QPointF centre = at(point.X, point.Y);
        p.setPen(Qt::NoPen);
        // The task's named points in black, the solution's own in its line's colour.
        p.setBrush(name.isEmpty() ? lineColor : kBlack);
        p.drawEllipse(centre, mm(unit * 0.13), mm(unit * 0.13));
        p.setBrush(Qt::NoBrush);
        p.setPen(kBlack);
        p.setFont(names);
        p.drawText(QRectF(centre.x() + mm(unit * 0.15), centre.y() - mm(unit * 0.75), mm(unit), mm(unit * 0.7)),
                   Qt::AlignLeft | Qt::AlignBottom, name);
    }
    p.restore();
}

void SheetPainter::drawFraction(QPainter &p, double left, double top) const
{
    const QFont text = Font(kTextSize);
    const QFontMetricsF metrics(text, &m_device);
    const double bar = top + kFractionHalf;
    const double middle = bar + 0.35 * metrics.xHeight() / m_mm;
    p.setFont(text);
    p.setPen(kBlack);
    const QString m = QStringLiteral("m =");
    p.drawText(QPointF(mm(left), mm(middle)), m);
    const double barLeft = left + metrics.horizontalAdvance(m) / m_mm + 3;
    p.setPen(QPen(kBlack, mm(0.3)));
    p.drawLine(QPointF(mm(barLeft), mm(bar)), QPointF(mm(barLeft + kFractionBar), mm(bar)));
    p.setPen(kBlack);
    p.drawText(QPointF(mm(barLeft + kFractionBar + 3), mm(middle)), QStringLiteral("= ") + QString(8, QLatin1Char('_')));
}

void SheetPainter::drawWorkLines(QPainter &p, double left, double top, double width, int lines, bool stepColumn,
                                 double stepTop) const
{
    p.setPen(QPen(kRule, mm(0.2)));
    if (stepColumn)  // under the equation
        p.drawLine(QPointF(mm(left), mm(top)), QPointF(mm(left + width), mm(top)));
    for (int i = 1; i <= lines; ++i)
        p.drawLine(QPointF(mm(left), mm(top + i * kRuled)), QPointF(mm(left + width), mm(top + i * kRuled)));
    if (stepColumn) {
        // The step of each row stands right of this line, as "| −3x" in the trainer.
        const double x = left + width * 0.72;
        p.setPen(QPen(kBlack, mm(0.25)));
        p.drawLine(QPointF(mm(x), mm(stepTop)), QPointF(mm(x), mm(top + lines * kRuled)));
    }
}

void SheetPainter::paint()
{
    for (bool solutions : {false, true}) {
        const int columnCount = columns();
        const double width = (kPageWidth - 2 * kSide - (columnCount - 1) * kColumnGap) / columnCount;
        std::vector<Block> &blocks = solutions ? m_solutions : m_tasks;
        for (std::size_t i = 0; i < m_sheet.tasks.size(); ++i) {
            const SheetTask &task = m_sheet.tasks[i];
            const int number = static_cast<int>(i) + 1;
            const double height = solutions ? laySolution(nullptr, task, number, QPointF(), width)
                                            : layTask(nullptr, task, number, QPointF(), width);
            blocks.push_back({&task, number, solutions, height});
        }
    }
    place(m_tasks, columns(), kTop + headHeight(), false);
    place(m_solutions, columns(), kTop + solutionsHeadHeight(), true);

    QPainter p(&m_device);
    const int pages = static_cast<int>(m_pages.size());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            m_device.newPage();
        const Page &page = m_pages[i];
        if (page.first)
            drawHead(p);
        else if (page.solutions)
            drawSolutionsHead(p);
        else
            drawRunningHead(p);
        for (const Placed &placed : page.blocks) {
            const Block &block = *placed.block;
            if (block.solution)
                laySolution(&p, *block.task, block.number, placed.at, placed.width);
            else
                layTask(&p, *block.task, block.number, placed.at, placed.width);
        }
        drawFooter(p, i + 1, pages);
    }
}

void UseA4(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}
} // namespace

void PaintSheet(const Sheet &sheet, QPagedPaintDevice &device)
{
    SheetPainter(sheet, device).paint();
}

bool WritePdf(const QString &path, const QString &title, const PaintPages &paint)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quadrilo"));
        writer.setTitle(title);
        UseA4(writer);
        paint(writer);
    }
    return file.error() == QFileDevice::NoError && file.flush();
}

void PrintPages(QPrinter &printer, const PaintPages &paint)
{
    printer.setFullPage(true);
    UseA4(printer);
    paint(printer);
}

bool WriteSheetPdf(const Sheet &sheet, const QString &path)
{
    return WritePdf(path, sheet.title + QStringLiteral(", Version %1").arg(sheet.version),
                    [&sheet](QPagedPaintDevice &device) { PaintSheet(sheet, device); });
}

void PrintSheet(const Sheet &sheet, QPrinter &printer)
{
    PrintPages(printer, [&sheet](QPagedPaintDevice &device) { PaintSheet(sheet, device); });
}

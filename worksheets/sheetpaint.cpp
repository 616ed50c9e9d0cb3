#include "worksheets/sheetpaint.h"

#include "helpers/plane.h"
#include "rules/notation.h"
#include "rules/table.h"
#include "trainers/captions.h"
#include "trainers/registry.h"
#include "widgets/library.h"
#include "widgets/picturepainter.h"
#include "worksheets/printing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace {
// The page, in millimetres.
constexpr double kPageWidth = 210, kPageHeight = 297;
constexpr double kSide = 16, kTop = 14, kBottom = 16;
constexpr double kFooter = 8;  // from the page's bottom edge to the footer's base line
constexpr double kColumnGap = 8;
constexpr double kNumberWidth = 9;  // the task's number left of its text
constexpr double kTaskGap = 7;      // below each task
constexpr double kResultGap = 1.5;  // below each line of the results
constexpr double kRuled = 8;        // one line to write on
constexpr double kTableX = 16;      // the x and y columns of a value table
constexpr double kKeyTableRow = 4.6, kKeyTableX = 9, kKeyTableGap = 3.5;  // a value table in the results
constexpr double kFractionHalf = 10;  // from a fraction's bar to its numerator's base line
constexpr double kFractionBar = 24;
constexpr double kContinued = 4;      // a wrapped line's indent

// Point sizes.
constexpr double kTitleSize = 15, kTextSize = 11, kSmallSize = 9, kSolutionSize = 10;
// The smallest a value table's head is set, and the room either side of a cell's text (mm).
constexpr double kSmallestSize = 7, kCellPadding = 1;

const QColor kBlack(0, 0, 0);
const QColor kGrey(110, 110, 110);
const QColor kRule(150, 150, 150);
const QColor kShade(235, 235, 235);

// The look of a coordinate system on paper. Everything drawPicture draws takes
// its colour, pen and size from here, chosen to survive a black-and-white
// copier: a light grid, the task black, the solution dark and dashed.
struct PaperStyle {
    double unit;  // millimetres per unit; 5 is a square of school paper
    QColor grid;
    double gridPen;
    QColor axis;
    double axisPen;
    QColor taskLine;
    double taskLinePen;
    // A task line on an axis or on the grid's border, which it would hide.
    QColor edgeLine;
    double edgeLinePen;
    QColor solutionLine;
    double solutionLinePen;
    Qt::PenStyle solutionLineStyle;
    QColor triangle;
    double trianglePen;
    QColor point;  // points are filled
    double pointRadius;
    QColor numbers;
    double numberHeight;  // the axis numbers' height, and their gap to the lines they stand beside
    double numberGap;
    double around;  // room around the grid for arrows and names, in units
};

// Pen widths and sizes in millimetres.
constexpr PaperStyle kPupilPaper{5.0,
                                 QColor(175, 175, 175), 0.25,
                                 QColor(0, 0, 0), 0.35,
                                 QColor(0, 0, 0), 0.5,
                                 QColor(0, 0, 140), 1.1,
                                 QColor(0, 110, 0), 0.5, Qt::DashLine,
                                 QColor(0, 110, 0), 0.3,
                                 QColor(0, 0, 0), 0.7,
                                 QColor(0, 0, 0), 2.2, 0.4,
                                 0.8};

// The key's systems are smaller: the teacher compares, the pupil drew.
constexpr PaperStyle KeyPaper()
{
    PaperStyle style = kPupilPaper;
    style.unit = 4.0;
    style.pointRadius = 0.6;
    style.numberHeight = 1.9;
    return style;
}
constexpr PaperStyle kKeyPaper = KeyPaper();

// The painter's style for a paper style, `mm` device units to a millimetre:
// no half grid, every number below and left of where its line meets the axis,
// so that no line runs through it.
PictureStyle PictureStyleOf(const PaperStyle &paper, double mm)
{
    const double unit = paper.unit * mm;
    PictureStyle s;
    s.area = Qt::white;
    s.frame = Qt::transparent;
    s.grid = paper.grid;
    s.axis = s.text = paper.numbers;
    s.task = paper.taskLine;
    s.solution = paper.solutionLine;
    s.hint = paper.triangle;
    s.pupil = paper.taskLine;
    s.gridWidth = paper.gridPen * mm;
    s.halfGrid = Qt::NoPen;
    s.axisWidth = paper.axisPen * mm;
    s.tickWidth = 0.7 * paper.axisPen * mm;
    s.lineWidth = paper.taskLinePen * mm;
    s.solutionWidth = paper.solutionLinePen * mm;
    s.solutionStroke = paper.solutionLineStyle;
    s.triangleWidth = paper.trianglePen * mm;
    s.edge = paper.edgeLine;
    s.edgeWidth = paper.edgeLinePen * mm;
    s.realMinus = true;
    s.margins = QMarginsF(paper.around * unit, paper.around * unit, paper.around * unit, paper.around * unit);
    s.linesInGrid = true;
    s.axisBefore = 0.5 * paper.around * unit;
    s.axisAfterX = s.axisAfterY = 0.75 * paper.around * unit;
    s.tick = 0.12 * unit;
    s.head = 0.3 * unit;
    s.xName = {QPointF(s.head, 0.2 * unit), Qt::AlignRight | Qt::AlignTop};
    s.yName = {QPointF(0.3 * unit, -s.head), Qt::AlignLeft | Qt::AlignTop};
    s.xNumber = s.yNumber = {QPointF(-paper.numberGap * mm, paper.numberGap * mm), Qt::AlignRight | Qt::AlignTop};
    s.pointName = {QPointF(0.15 * unit, -0.05 * unit), Qt::AlignLeft | Qt::AlignBottom};
    s.mark = {QPointF(), Qt::AlignHCenter | Qt::AlignVCenter};
    s.pointRadius = s.hintRadius = paper.pointRadius * mm;
    s.legGap = 0.4 * mm;
    s.legendPadding = s.legendGap = s.legendRight = 0.1 * unit;
    s.legendStroke = 0.5 * unit;
    s.legendSpacing = 0.3 * unit;
    s.legendBottom = 0.05 * unit;
    return s;
}

constexpr double PictureSide(const PaperStyle &style)
{
    return style.unit * (plane::kHighest - plane::kLowest + 2 * style.around);
}

// The pieces of a line that stay together: a line breaks only at a blank that
// is outside brackets, comes neither after ":" or "=" nor after a sign or
// operator, and not before "=": "(0 | 5)", "m = −3" and "− 5" never fall apart.
QStringList Unbreakable(const QString &line)
{
    static const QStringList kOperators = {QStringLiteral("+"), QStringLiteral("\u2212"), QStringLiteral("-"),
                                           QStringLiteral("\u00B7"), QStringLiteral("|"), QStringLiteral(":"),
                                           QStringLiteral("=")};
    QStringList pieces;
    QString piece;
    int depth = 0;
    const QStringList words = line.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        if (!piece.isNull())
            piece += QLatin1Char(' ');
        piece += word;
        for (const QChar c : word) {
            if (c == QLatin1Char('(') || c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char(')') || c == QLatin1Char('}'))
                depth = std::max(0, depth - 1);
        }
        const bool glued = depth > 0 || word.endsWith(QLatin1Char(':')) || word.endsWith(QLatin1Char('='))
                           || kOperators.contains(word) || (i + 1 < words.size() && words[i + 1] == QLatin1String("="));
        if (!glued) {
            pieces << piece;
            piece = QString();
        }
    }
    if (!piece.isNull())
        pieces << piece;
    return pieces;
}

// Paints one sheet: measures every block first, lays them out on pages, then draws.
class SheetPainter
{
public:
    SheetPainter(const Sheet &sheet, QPagedPaintDevice &device, SheetSolutions solutions)
        : m_sheet(sheet), m_device(device), m_solutions(solutions)
    {
        m_mm = device.logicalDpiX() / 25.4;
    }

    // Lays out the pages; draws those in the device's range when `draw`.
    SheetPages run(bool draw);

private:
    enum class Kind { Task, Result, Solution };
    // A task, its result or its solution, `height` millimetres tall in its column.
    struct Block {
        const SheetTask *task;
        int number;
        double height;
    };
    struct Placed {
        const Block *block;
        QPointF at;  // in millimetres
        double width;
    };
    // The pages of one group's tasks, results or solutions.
    struct Section {
        Kind kind;
        const SheetGroup *group;
        std::vector<Block> blocks;
    };
    struct Page {
        const Section *section;
        bool first = false;  // the section's head
        std::vector<Placed> blocks;
    };

    double mm(double millimetres) const { return millimetres * m_mm; }
    QRectF mmRect(double x, double y, double w, double h) const { return QRectF(mm(x), mm(y), mm(w), mm(h)); }
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).lineSpacing() / m_mm; }
    int columns(Kind kind) const;
    double columnWidth(Kind kind) const;

    // A block at `at` (millimetres): drawn when given a painter, measured
    // either way; its height.
    double layBlock(QPainter *p, Kind kind, const Block &block, QPointF at, double width) const;
    double layTask(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const;
    double layResult(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const;
    double laySolution(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const;
    // Places a section's blocks in rows, a new page where a row no longer fits.
    void place(const Section &section);

    double headHeight(const Section &section) const;
    void drawHead(QPainter &p, const Section &section) const;
    void drawRunningHead(QPainter &p, const Section &section) const;
    void drawFooter(QPainter &p, int page, int pages) const;
    void drawNumber(QPainter &p, QPointF at, int number) const;
    // "Quadrilo – Gleichungen, Version 7" and the group
    QString sheetName(const Section &section) const;
    // Text lines from `top` on, wrapped to the width, drawn when given a painter; where they end.
    double layLines(QPainter *p, const QFont &font, double left, double top, double width,
                    const QStringList &lines, double continued = 0) const;
    void drawTable(QPainter &p, double left, double top, double width, double row, double xColumn,
                   const SheetTask &task, bool filled) const;
    void drawPicture(QPainter &p, double left, double top, const picture::Picture &picture,
                     const PaperStyle &style) const;
    void drawFraction(QPainter &p, double left, double top) const;
    void drawWorkLines(QPainter &p, double left, double top, double width, int lines, bool stepColumn,
                       double stepTop) const;

    const Sheet &m_sheet;
    QPagedPaintDevice &m_device;
    SheetSolutions m_solutions;
    double m_mm = 1;  // device units per millimetre
    std::vector<Section> m_sections;
    std::vector<Page> m_pages;
};

int SheetPainter::columns(Kind kind) const
{
    // A value table needs the page's whole width; so do its substitutions. A
    // result is one line, but a value table's result is a small table.
    if (kind == Kind::Result)
        return m_sheet.trainer == &Trainer(trainer::kSubstitution) ? 2 : 1;
    return m_sheet.trainer == &Trainer(trainer::kSubstitution) ? 1 : 2;
}

double SheetPainter::columnWidth(Kind kind) const
{
    const int count = columns(kind);
    return (kPageWidth - 2 * kSide - (count - 1) * kColumnGap) / count;
}

double SheetPainter::layBlock(QPainter *p, Kind kind, const Block &block, QPointF at, double width) const
{
    switch (kind) {
    case Kind::Task:
        return layTask(p, *block.task, block.number, at, width);
    case Kind::Result:
        return layResult(p, *block.task, block.number, at, width);
    case Kind::Solution:
        return laySolution(p, *block.task, block.number, at, width);
    }
    return 0;
}

double SheetPainter::layTask(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const
{
    const QFont text = PaperFont(kTextSize);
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
            drawTable(*p, left, y, inner, kRuled, kTableX, task, false);
        y += 4 * kRuled;
    }
    if (task.picture) {
        if (p)
            drawPicture(*p, left, y + 2, *task.picture, kPupilPaper);
        y += 2 + PictureSide(kPupilPaper);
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

double SheetPainter::layResult(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const
{
    const double inner = width - kNumberWidth;
    const double left = at.x() + kNumberWidth;
    if (p)
        drawNumber(*p, at, number);
    if (task.table) {
        if (p)
            drawTable(*p, left, at.y(), inner, kKeyTableRow, kKeyTableX, task, true);
        return 4 * kKeyTableRow + kKeyTableGap;
    }
    return layLines(p, PaperFont(kTextSize), left, at.y(), inner, {task.result}, kContinued) - at.y() + kResultGap;
}

double SheetPainter::laySolution(QPainter *p, const SheetTask &task, int number, QPointF at, double width) const
{
    const double inner = width - kNumberWidth;
    const double left = at.x() + kNumberWidth;
    if (p)
        drawNumber(*p, at, number);
    double y = layLines(p, PaperFont(kSolutionSize), left, at.y(), inner, task.solution, kContinued);
    if (task.solutionPicture) {
        if (p)
            drawPicture(*p, left, y + 2, *task.solutionPicture, kKeyPaper);
        y += 2 + PictureSide(kKeyPaper);
    }
    return y - at.y() + kTaskGap;
}

QString SheetPainter::sheetName(const Section &section) const
{
    QString name = m_sheet.title + QStringLiteral(", Version %1").arg(m_sheet.version);
    if (!section.group->name.isEmpty())
        name += QStringLiteral(", ") + section.group->name;
    return name;
}

double SheetPainter::headHeight(const Section &section) const
{
    const double titleHeight = lineHeight(PaperFont(kTitleSize, true));
    if (section.kind != Kind::Task)
        return titleHeight + 6;
    const double inner = kPageWidth - 2 * kSide;
    const double fields = 4 + 2 * lineHeight(PaperFont(kTextSize)) + 2;
    const double instruction = layLines(nullptr, PaperFont(kTextSize), 0, 0, inner, {m_sheet.instruction});
    const double shaping = layLines(nullptr, PaperFont(kSmallSize), 0, 0, inner, m_sheet.shaping);
    return titleHeight + fields + instruction + shaping + 6;
}

void SheetPainter::place(const Section &section)
{
    const int columnCount = columns(section.kind);
    const double width = columnWidth(section.kind);
    const double bottom = kPageHeight - kBottom;
    const double runningTop = kTop + lineHeight(PaperFont(kSmallSize)) + 4;
    m_pages.push_back(Page{&section, true, {}});
    double top = kTop + headHeight(section);
    const std::vector<Block> &blocks = section.blocks;
    for (std::size_t first = 0; first < blocks.size(); first += columnCount) {
        const std::size_t end = std::min(blocks.size(), first + columnCount);
        double rowHeight = 0;
        for (std::size_t i = first; i < end; ++i)
            rowHeight = std::max(rowHeight, blocks[i].height);
        // A row that does not fit goes on to the next page, unless the page is still empty.
        if (top + rowHeight > bottom && !m_pages.back().blocks.empty()) {
            m_pages.push_back(Page{&section, false, {}});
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
    const QFont font = PaperFont(kTextSize, true);
    p.setFont(font);
    p.setPen(kBlack);
    p.drawText(QPointF(mm(at.x()), mm(at.y()) + QFontMetricsF(font, &m_device).ascent()),
               QString::number(number) + QLatin1Char('.'));
}

double SheetPainter::layLines(QPainter *p, const QFont &font, double left, double top, double width,
                              const QStringList &lines, double continued) const
{
    const QFontMetricsF metrics(font, &m_device);
    const double step = metrics.lineSpacing() / m_mm;
    const QString blank = QStringLiteral(" ");
    if (p) {
        p->setFont(font);
        p->setPen(kBlack);
    }
    const auto out = [&](const QString &text, double indent) {
        if (p)
            p->drawText(QPointF(mm(left + indent), mm(top) + metrics.ascent()), text);
        top += step;
    };
    for (const QString &line : lines) {
        // Greedy, piece by piece; a piece wider than the column is broken at its blanks.
        QString now;
        double indent = 0;
        for (const QString &piece : Unbreakable(line)) {
            const QString joined = now.isEmpty() ? piece : now + blank + piece;
            if (now.isEmpty() || metrics.horizontalAdvance(joined) / m_mm <= width - indent) {
                now = joined;
                continue;
            }
            out(now, indent);
            indent = continued;
            now = piece;
            while (metrics.horizontalAdvance(now) / m_mm > width - indent && now.contains(QLatin1Char(' '))) {
                QString head = now;
                while (metrics.horizontalAdvance(head) / m_mm > width - indent && head.contains(QLatin1Char(' ')))
                    head = head.left(head.lastIndexOf(QLatin1Char(' ')));
                out(head, indent);
                now = now.mid(head.size() + 1);
            }
        }
        if (!now.isEmpty() || line.isEmpty())
            out(now, indent);
    }
    return top;
}

void SheetPainter::drawHead(QPainter &p, const Section &section) const
{
    const double inner = kPageWidth - 2 * kSide;
    const QFont title = PaperFont(kTitleSize, true), text = PaperFont(kTextSize);
    const double titleHeight = lineHeight(title);
    p.setPen(kBlack);
    p.setFont(title);
    const bool tasks = section.kind == Kind::Task;
    const QString heading = tasks                              ? m_sheet.title
                            : section.kind == Kind::Result ? QStringLiteral("Ergebnisse")
                                                               : QStringLiteral("Lösungen");
    p.drawText(mmRect(kSide, kTop, inner, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
    p.setFont(text);
    QString right = tasks ? QStringLiteral("Version %1").arg(m_sheet.version) : sheetName(section);
    if (tasks && !section.group->name.isEmpty())
        right = section.group->name + QStringLiteral(" · ") + right;
    p.drawText(mmRect(kSide, kTop, inner, titleHeight), Qt::AlignRight | Qt::AlignVCenter, right);
    if (!tasks)
        return;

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
    const double instructionTop = base + 0.5 * lineHeight(text) + 2;
    const double shapingTop = layLines(&p, text, kSide, instructionTop, inner, {m_sheet.instruction});
    layLines(&p, PaperFont(kSmallSize), kSide, shapingTop, inner, m_sheet.shaping);
}

void SheetPainter::drawRunningHead(QPainter &p, const Section &section) const
{
    const double inner = kPageWidth - 2 * kSide;
    const QFont small = PaperFont(kSmallSize);
    p.setFont(small);
    p.setPen(kGrey);
    QString head = sheetName(section);
    if (section.kind == Kind::Result)
        head = QStringLiteral("Ergebnisse: ") + head;
    else if (section.kind == Kind::Solution)
        head = QStringLiteral("Lösungen: ") + head;
    p.drawText(mmRect(kSide, kTop, inner, lineHeight(small)), Qt::AlignRight | Qt::AlignVCenter, head);
}

void SheetPainter::drawFooter(QPainter &p, int page, int pages) const
{
    p.setFont(PaperFont(kSmallSize));
    p.setPen(kGrey);
    p.drawText(mmRect(kSide, kPageHeight - kFooter - 5, kPageWidth - 2 * kSide, 5), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

void SheetPainter::drawTable(QPainter &p, double left, double top, double width, double row, double xColumn,
                             const SheetTask &task, bool filled) const
{
    const TableTask &table = *task.table;
    const QString head[] = {QStringLiteral("x"), QStringLiteral("y"), Caption(TermNotation(table, 0)),
                            Caption(TermNotation(table, 1))};
    QFont font = PaperFont(filled ? kSmallSize : kTextSize);
    // A term too long for its column takes room from the x and y columns, down to
    // what "−5" needs with a margin, and only then is set smaller: no term is cut.
    const auto across = [&](const QFont &f, const QString &text) {
        return QFontMetricsF(f, &m_device).horizontalAdvance(text) / m_mm + 2 * kCellPadding;
    };
    const double widest = std::max(across(font, head[2]), across(font, head[3]));
    if ((width - 2 * xColumn) / 2 < widest)
        xColumn = std::max(std::min(xColumn, across(font, QStringLiteral("\u22125")) + 2 * kCellPadding),
                           width / 2 - widest);
    const double term = (width - 2 * xColumn) / 2;
    QFont headFont = font;
    while (headFont.pointSizeF() > kSmallestSize
           && std::max(across(headFont, head[2]), across(headFont, head[3])) > term)
        headFont.setPointSizeF(headFont.pointSizeF() - 0.5);
    const double columnLeft[] = {left, left + xColumn, left + 2 * xColumn, left + 2 * xColumn + term};
    const double columnWidth[] = {xColumn, xColumn, term, term};
    p.setFont(font);
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            const QRectF cell = mmRect(columnLeft[col], top + r * row, columnWidth[col], row);
            // The given cells are shaded, as in the trainer's grid.
            const bool given = r == 0 || col < 2;
            p.setPen(QPen(kBlack, mm(0.25)));
            p.setBrush(given ? kShade : QColor(Qt::white));
            p.drawRect(cell);
            QString value;
            if (r == 0)
                value = head[col];
            else if (col < 2)
                value = Caption(NumberText(std::int64_t{col == 0 ? table.x[r - 1] : table.y[r - 1]}));
            else if (filled)
                value = task.tableValues[r - 1][col - 2];
            font.setBold(filled && r > 0 && col >= 2);
            p.setFont(r == 0 ? headFont : font);
            p.setPen(kBlack);
            p.drawText(cell, Qt::AlignCenter, value);
        }
    }
    p.setBrush(Qt::NoBrush);
}

void SheetPainter::drawPicture(QPainter &p, double left, double top, const picture::Picture &picture,
                               const PaperStyle &style) const
{
    using plane::kHighest;
    using plane::kLowest;
    const double unit = style.unit;
    const PictureTransform transform{
        QPointF(mm(left + (style.around - kLowest) * unit), mm(top + (style.around + kHighest) * unit)), mm(unit)};
    QFont numbers = PaperFont(kSmallSize);
    numbers.setPixelSize(std::max(1, static_cast<int>(mm(style.numberHeight))));
    QFont legs = numbers;
    legs.setBold(true);
    QFont names = PaperFont(kTextSize, true);
    names.setPixelSize(std::max(1, static_cast<int>(mm(unit * 0.55))));
    PainterTarget target(p, numbers, numbers, names, legs);
    PaintPicture(picture, target, PictureStyleOf(style, m_mm), transform);
}

void SheetPainter::drawFraction(QPainter &p, double left, double top) const
{
    const QFont text = PaperFont(kTextSize);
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

SheetPages SheetPainter::run(bool draw)
{
    std::vector<Kind> kinds;
    const bool tasks = m_solutions != SheetSolutions::Only, key = m_solutions != SheetSolutions::Without;
    m_sections.reserve(3 * m_sheet.groups.size());
    if (tasks)
        for (const SheetGroup &group : m_sheet.groups)
            m_sections.push_back({Kind::Task, &group, {}});
    if (key)
        for (const SheetGroup &group : m_sheet.groups) {
            m_sections.push_back({Kind::Result, &group, {}});
            m_sections.push_back({Kind::Solution, &group, {}});
        }
    SheetPages pages;
    for (Section &section : m_sections) {
        const double width = columnWidth(section.kind);
        for (std::size_t i = 0; i < section.group->tasks.size(); ++i) {
            Block block{&section.group->tasks[i], static_cast<int>(i) + 1, 0};
            block.height = layBlock(nullptr, section.kind, block, QPointF(), width);
            section.blocks.push_back(block);
        }
        if (section.kind == Kind::Result && !pages.keyFrom)
            pages.keyFrom = static_cast<int>(m_pages.size()) + 1;
        place(section);
    }
    pages.count = static_cast<int>(m_pages.size());
    if (!draw)
        return pages;

    const QPageRanges range = m_device.pageRanges();
    QPainter p(&m_device);
    bool drawn = false;
    for (int i = 0; i < pages.count; ++i) {
        if (!range.isEmpty() && !range.contains(i + 1))
            continue;
        if (drawn)
            m_device.newPage();
        drawn = true;
        const Page &page = m_pages[i];
        if (page.first)
            drawHead(p, *page.section);
        else
            drawRunningHead(p, *page.section);
        for (const Placed &placed : page.blocks)
            layBlock(&p, page.section->kind, *placed.block, placed.at, placed.width);
        drawFooter(p, i + 1, pages.count);
    }
    return pages;
}

void UseA4(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// A writer of A4 pages.
void PrepareWriter(QPdfWriter &writer, const QString &title)
{
    writer.setCreator(QStringLiteral("Quadrilo"));
    writer.setTitle(title);
    UseA4(writer);
}

QString SheetTitle(const Sheet &sheet) { return sheet.title + QStringLiteral(", Version %1").arg(sheet.version); }

// Takes the time of the run out of a PDF: the entry goes, and the offsets
// of the cross-reference table and of its start move by its length.
void RemoveCreationDate(QByteArray &pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9+\\-Z']*\\)"));
    // The entry stands in the document's information near its start.
    const QRegularExpressionMatch match = date.match(QString::fromLatin1(pdf.left(4096)));
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype start = pdf.lastIndexOf("\nstartxref\n");
    if (!match.hasMatch() || xref < 0 || start < xref)
        return;
    const qsizetype at = match.capturedStart(), length = match.capturedLength();
    const auto moved = [&](qsizetype offset) { return offset > at ? offset - length : offset; };

    QByteArray table;
    const QList<QByteArray> lines = pdf.mid(xref + 1, start - xref).split('\n');
    for (const QByteArray &line : lines) {
        // An entry: ten digits of offset, a blank, the generation, "n" or "f".
        bool number = false;
        const qsizetype offset = line.left(10).toLongLong(&number);
        if (number && line.size() >= 18 && line.at(10) == ' ' && line.endsWith("n "))
            table += QByteArray::number(moved(offset)).rightJustified(10, '0') + line.mid(10);
        else
            table += line;
        table += '\n';
    }
    table.chop(1);
    const qsizetype startNumber = start + static_cast<qsizetype>(sizeof("\nstartxref\n")) - 1;
    const qsizetype startEnd = pdf.indexOf('\n', startNumber);
    const qsizetype tableStart = pdf.mid(startNumber, startEnd - startNumber).trimmed().toLongLong();
    pdf = pdf.left(xref + 1) + table + "\nstartxref\n" + QByteArray::number(moved(tableStart)) + pdf.mid(startEnd);
    pdf.remove(at, length);
}
} // namespace

SheetPages PaintSheet(const Sheet &sheet, QPagedPaintDevice &device, SheetSolutions solutions)
{
    return SheetPainter(sheet, device, solutions).run(true);
}

SheetPages CountSheetPages(const Sheet &sheet, SheetSolutions solutions)
{
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    PrepareWriter(writer, SheetTitle(sheet));
    return SheetPainter(sheet, writer, solutions).run(false);
}

QByteArray PdfBytes(const QString &title, const PaintPages &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        PrepareWriter(writer, title);
        paint(writer);
    }
    QByteArray pdf = buffer.data();
    RemoveCreationDate(pdf);
    return pdf;
}

bool WritePdf(const QString &path, const QString &title, const PaintPages &paint, QString *why)
{
    const QByteArray pdf = PdfBytes(title, paint);
    // Written beside the old file and put in its place only when whole.
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        if (why)
            *why = QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben: %2").arg(path, reason);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Den Ordner gibt es nicht, oder er ist schreibgeschützt."));
    if (file.write(pdf) != pdf.size() || !file.commit())
        return fail(QStringLiteral("Der Speicherplatz reicht nicht, oder das Schreiben ist gescheitert. "
                                   "Eine ältere Datei dieses Namens bleibt, wie sie war."));
    return true;
}

namespace {
constexpr char kPrintingLibrary[] = "libquadrilo-print.so";
} // namespace

bool PrintWithDialog(QWidget *parent, const QString &document, const QString &title, int pages,
                     const std::function<void(QPrinter &)> &print)
{
    const auto ask =
        reinterpret_cast<PrintWithDialogEntry>(ProgramLibraryEntry(kPrintingLibrary, kPrintWithDialogEntry));
    if (!ask) {
        QMessageBox::warning(parent, title.isEmpty() ? QStringLiteral("Drucken") : title,
                             QStringLiteral("Quadrilo kann nicht drucken: Ein Teil des Programms "
                                            "(libquadrilo-print.so) fehlt oder lässt sich nicht laden."));
        return false;
    }
    return ask(parent, document, title, pages, print);
}

void PrintPages(QPrinter &printer, const PaintPages &paint)
{
    // A printer is made by the printing library only, which is loaded then.
    const auto fullPage = reinterpret_cast<FullPageEntry>(ProgramLibraryEntry(kPrintingLibrary, kFullPageEntry));
    if (!fullPage)
        qFatal("libquadrilo-print.so fehlt");
    QPagedPaintDevice &device = fullPage(printer);
    UseA4(device);
    paint(device);
}

QByteArray SheetPdf(const Sheet &sheet, SheetSolutions solutions)
{
    return PdfBytes(SheetTitle(sheet), [&](QPagedPaintDevice &device) { PaintSheet(sheet, device, solutions); });
}

bool WriteSheetPdf(const Sheet &sheet, const QString &path, SheetSolutions solutions, QString *why)
{
    return WritePdf(path, SheetTitle(sheet), [&](QPagedPaintDevice &device) { PaintSheet(sheet, device, solutions); },
                    why);
}

void PrintSheet(const Sheet &sheet, QPrinter &printer, SheetSolutions solutions)
{
    PrintPages(printer, [&](QPagedPaintDevice &device) { PaintSheet(sheet, device, solutions); });
}

QFont PaperFont(double points, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: the PDF's text reads back letter for letter ("ff", not "ﬀ").
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

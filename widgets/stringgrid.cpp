/*
 * Shows a table whose callers count rows with the fixed row included, while Qt's model holds only
 * the body: the fixed row is the horizontal header, and bodyItem translates between the two. A
 * cell's mark, its closed state and whether the program wrote it are stored as item data roles
 * beside the text, from which the delegate paints and updateSpokenText builds the screen reader's
 * words. A text change in the model becomes cellTextChanged, whose first handler clears the mark
 * and the program's flag, so marks and flags must be set after the text. Column widths pass
 * through keepReadable, which enforces a minimum.
 */
#include "widgets/stringgrid.h"

#include "widgets/access.h"
#include "widgets/controls.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// The widest number a column must still show whole.
const QString kWidestNumber = QStringLiteral("-8888");

// The blank a cell or a header section leaves left and right of its text.
int TextMargin(const QWidget *widget)
{
    // The same sum Qt's common style leaves beside an item's text, so that header terms, mark
    // signs and minimumColWidth agree with the cells.
    return widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The fixed top row: header sections that write their text with the same
// margin as the cells below, so that a term fills its column as far as a
// cell's text would.
class FixedRow : public QHeaderView
{
public:
    explicit FixedRow(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        // Draws only the section's background and border; CE_Header would add the label with the
        // style's own margin.
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        const int margin = TextMargin(this);
        // The header paints its sections with one painter, so clip and pen must not leak into the
        // next one. The clip cuts a long term at its own section's edge.
        painter->save();
        painter->setClipRect(rect);
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(margin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          model()->headerData(logicalIndex, orientation()).toString());
        painter->restore();
    }
};

// The mark of a cell, as an int of Mark.
constexpr int kMarkRole = Qt::UserRole;
// Set on a cell that belongs to no task (closeCell).
constexpr int kClosedRole = Qt::UserRole + 1;

// Cells with the sign of their mark at the right edge, and cell editors named
// by their cell's place, so that a screen reader says more than "text" for
// the field being typed into.
class NamedEditors : public QStyledItemDelegate
{
public:
    NamedEditors(QObject *parent, std::function<QString(const QModelIndex &)> name)
        : QStyledItemDelegate(parent), m_name(std::move(name))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Text and background first, so that the sign lies on top of them.
        QStyledItemDelegate::paint(painter, option, index);
        const int margin = option.widget ? TextMargin(option.widget) : 0;
        DrawMarkSign(*painter, option.rect.adjusted(0, 0, -margin, 0), Mark(index.data(kMarkRole).toInt()));
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The base class may return no editor for a cell's value, hence the test before naming it.
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            editor->setAccessibleName(m_name(index));
        return editor;
    }

private:
    std::function<QString(const QModelIndex &)> m_name;
};

// Whether the program wrote the cell's text.
constexpr int kByProgramRole = Qt::UserRole + 2;
} // namespace

// The row count includes the fixed row: 5 rows with 1 fixed give 4 model rows. Fixed columns, in
// contrast, are ordinary model columns whose items are disabled.
StringGrid::StringGrid(QWidget *parent, const char *name, int left, int top, int width, int height, int colCount,
                       int rowCount, int fixedCols, int fixedRows)
    : QTableWidget(rowCount - fixedRows, colCount, parent), m_fixedCols(fixedCols), m_fixedRows(fixedRows)
{
    // The header can stand for one row at most.
    Q_ASSERT(fixedRows == 0 || fixedRows == 1);
    setObjectName(QString::fromLatin1(name));
    setGeometry(left, top, width, height);

    verticalHeader()->hide();
    // Replaces the header the table came with, so this has to precede fetching the pointer and
    // configuring it.
    setHorizontalHeader(new FixedRow(this));
    QHeaderView *header = horizontalHeader();
    header->setVisible(fixedRows == 1);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Without this, the style's own minimum section size could override small sizes asked for;
    // readable column widths are the task of keepReadable.
    header->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);

    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No editing on a click into the selected cell: while the view waited to
    // tell that click from a double click, it would drop the keys typed.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab leaves the grid for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);

    // Fixed cells are disabled, so that neither mouse nor cursor keys reach
    // them, but keep the ordinary text colour.
    const QBrush buttonFace = palette().brush(QPalette::Button);
    const QBrush text = palette().brush(QPalette::Active, QPalette::Text);
    for (int col = 0; col < colCount; ++col) {
        if (fixedRows == 1) {
            // The header item must exist before updateSpokenHead, which returns when it finds
            // none.
            setHorizontalHeaderItem(col, new QTableWidgetItem);
            updateSpokenHead(col);
        }
        for (int row = 0; row < rowCount - fixedRows; ++row) {
            auto *item = new QTableWidgetItem;
            if (col < fixedCols) {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(buttonFace);
                item->setForeground(text);
            }
            // The item has to be in the table first: updateSpokenText asks it for its row and
            // column, which a free item does not know.
            setItem(row, col, item);
            updateSpokenText(item);
        }
    }
    // The delegate knows model rows, cellName wants rows counted with the fixed one, hence the
    // shift.
    setItemDelegate(new NamedEditors(this, [this](const QModelIndex &index) {
        return cellName(index.column(), index.row() + m_fixedRows);
    }));
    // Starts on the first cell right of the fixed columns, given in model rows; a grid with no
    // such cell gets no current cell.
    if (fixedCols < colCount && fixedRows < rowCount)
        setCurrentCell(0, fixedCols);

    // Only text changes of editable cells are announced, not colour changes.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                // An empty role list means that anything may have changed, so it counts as a text
                // change. The filter also ends a loop: updateSpokenText, setCellMark and the font
                // change write item data themselves and so come back here, but with other roles.
                if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    for (int col = topLeft.column(); col <= bottomRight.column(); ++col) {
                        if (QTableWidgetItem *cellItem = item(row, col))
                            updateSpokenText(cellItem);
                        if (col >= m_fixedCols)
                            Q_EMIT cellTextChanged(col, row + m_fixedRows);
                    }
            });
    // A mark belongs to the text it judged.
    connect(this, &StringGrid::cellTextChanged, this, [this](int col, int row) {
        // Connected in the constructor, so this runs before handlers connected later: a mark that
        // such a handler sets in answer to the new text stays.
        setCellMark(col, row, Mark::None);
        // Typing over a text of the program makes it the user's: flag and italics go, and the
        // spoken text is built again once the flag is off.
        if (QTableWidgetItem *cellItem = bodyItem(col, row); cellItem && cellItem->data(kByProgramRole).toBool()) {
            cellItem->setData(kByProgramRole, false);
            cellItem->setFont(font());
            updateSpokenText(cellItem);
        }
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int col) { keepReadable(col); });
    connect(model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation, int first, int last) {
        for (int col = first; col <= last; ++col)
            keepReadable(col);
    });
}

// A width below minimumColWidth does not last: the resize signal leads to keepReadable, which
// widens the column again.
void StringGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
    for (int col = 0; col < columnCount(); ++col)
        setColumnWidth(col, width);
}

void StringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, height);
    // The header is no model row, so it needs the height separately to look like the rows below.
    horizontalHeader()->setFixedHeight(height);
}

// Translates a grid row: with one fixed row, row 0 is the header's item and row 3 is model row 2.
// The result is null where no item was set or the place lies outside, so callers test it.
QTableWidgetItem *StringGrid::bodyItem(int col, int row) const
{
    if (row < m_fixedRows)
        return horizontalHeaderItem(col);
    return item(row - m_fixedRows, col);
}

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem *cellItem = bodyItem(col, row);
    return cellItem ? cellItem->text() : QString();
}

// Writing a changed text to a body cell also clears its mark and its program flag, through
// cellTextChanged.
void StringGrid::setCell(int col, int row, const QString &text)
{
    QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem)
        return;
    cellItem->setText(text);
    // A body cell follows its text by itself; the fixed row is the header.
    if (row < m_fixedRows)
        updateSpokenHead(col);
}

// Colours a body cell and stores the mark for the sign and the spoken text. Fixed and closed cells
// are left alone, so their button colour stays.
void StringGrid::setCellMark(int col, int row, Mark mark)
{
    if (col < m_fixedCols || row < m_fixedRows)
        return;
    QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem || cellItem->data(kClosedRole).toBool())
        return;
    const QColor color = MarkColor(mark);
    // An empty brush removes the cell's own background, so the table's base colour shows again;
    // cellColor then reports an invalid colour.
    cellItem->setBackground(color.isValid() ? QBrush(color) : QBrush());
    cellItem->setData(kMarkRole, int(mark));
    // Reads the mark back from the item, so it has to follow setData.
    updateSpokenText(cellItem);
    // The selection's highlight would cover the mark's colour.
    if (mark != Mark::None)
        clearSelection();
}

void StringGrid::setProgramCell(int col, int row, const QString &text)
{
    // The text goes first: its change signal resets the flag and the font, which would undo them
    // if they were set before. An empty text leaves the cell unflagged, as there is nothing the
    // program wrote.
    setCell(col, row, text);
    QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem || col < m_fixedCols || row < m_fixedRows || text.isEmpty())
        return;
    cellItem->setData(kByProgramRole, true);
    QFont italic = font();
    italic.setItalic(true);
    cellItem->setFont(italic);
    updateSpokenText(cellItem);
}

bool StringGrid::cellByProgram(int col, int row) const
{
    const QTableWidgetItem *cellItem = bodyItem(col, row);
    return cellItem && cellItem->data(kByProgramRole).toBool();
}

Mark StringGrid::cellMark(int col, int row) const
{
    const QTableWidgetItem *cellItem = bodyItem(col, row);
    return cellItem ? Mark(cellItem->data(kMarkRole).toInt()) : Mark::None;
}

QColor StringGrid::cellColor(int col, int row) const
{
    const QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem || cellItem->background().style() == Qt::NoBrush)
        return QColor();
    return cellItem->background().color();
}

// Builds, for instance, "Zeile 2, Spalte 3: leer" for a blank cell, followed by the mark's word
// and the note on the program if they apply. Text, mark, program flag, closed flag and column
// names all enter here, so a change to one of them needs a new call.
void StringGrid::updateSpokenText(QTableWidgetItem *cellItem)
{
    // A closed cell is no field: it says nothing.
    if (cellItem->data(kClosedRole).toBool()) {
        cellItem->setData(Qt::AccessibleTextRole, QString());
        return;
    }
    const QString text = cellItem->text().trimmed();
    QString spoken = cellName(cellItem->column(), cellItem->row() + m_fixedRows) + QStringLiteral(": ")
                     + (text.isEmpty() ? QStringLiteral("leer") : SpokenText(text));
    const QString mark = MarkWord(Mark(cellItem->data(kMarkRole).toInt()));
    if (!mark.isEmpty())
        spoken += QStringLiteral(", ") + mark;
    if (cellItem->data(kByProgramRole).toBool())
        spoken += QStringLiteral(", ") + kByProgram;
    cellItem->setData(Qt::AccessibleTextRole, spoken);
}

// Takes a body cell out of the task for good: nothing in this class opens it again.
void StringGrid::closeCell(int col, int row)
{
    if (col < m_fixedCols || row < m_fixedRows)
        return;
    QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem)
        return;
    cellItem->setText(QString());
    // Must run before the closed flag is set, as setCellMark refuses closed cells, and before the
    // background, which it resets.
    setCellMark(col, row, Mark::None);
    cellItem->setFlags(Qt::NoItemFlags);
    cellItem->setBackground(palette().brush(QPalette::Button));
    cellItem->setData(kClosedRole, true);
    updateSpokenText(cellItem);
}

// Fixed and closed cells carry no flags, so the editable flag decides. The fixed row is excluded
// by its number, because header items have the default flags, which include editable.
bool StringGrid::isInputCell(int col, int row) const
{
    const QTableWidgetItem *cellItem = row >= m_fixedRows ? bodyItem(col, row) : nullptr;
    return cellItem && (cellItem->flags() & Qt::ItemIsEditable);
}

// Speaks the column's name alone if the head is blank or shows that same name, otherwise both: a
// head "x" in an unnamed first column gives "Spalte 1: x".
void StringGrid::updateSpokenHead(int col)
{
    QTableWidgetItem *head = horizontalHeaderItem(col);
    if (!head)
        return;
    const QString text = head->text().trimmed(), name = columnName(col);
    head->setData(Qt::AccessibleTextRole,
                  text.isEmpty() || text == name ? name : name + QStringLiteral(": ") + SpokenText(text));
}

void StringGrid::setColumnNames(const QStringList &names)
{
    // Stored first, because the spoken texts of heads and cells are built from it through
    // columnName.
    m_columnNames = names;
    for (int col = 0; col < columnCount(); ++col) {
        updateSpokenHead(col);
        for (int row = 0; row < rowCount(); ++row)
            if (QTableWidgetItem *cellItem = item(row, col))
                updateSpokenText(cellItem);
    }
}

// The list may be shorter than the table or hold empty names; such columns are numbered from 1.
QString StringGrid::columnName(int col) const
{
    if (col < m_columnNames.size() && !m_columnNames[col].isEmpty())
        return m_columnNames[col];
    return QStringLiteral("Spalte %1").arg(col + 1);
}

// Body rows count from 1 below the fixed row: with one fixed row, row 3 is "Zeile 3". Columns
// count the fixed ones too.
QString StringGrid::cellName(int col, int row) const
{
    return QStringLiteral("Zeile %1, ").arg(row - m_fixedRows + 1) + columnName(col);
}

void StringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Taken before the base class closes the editor, since some hints move on to another cell, and
    // the signal must name the one that was edited.
    const QModelIndex edited = currentIndex();
    QTableWidget::closeEditor(editor, hint);
    // Return closes the editor with this hint; Escape reverts and commitEdit passes NoHint, so
    // neither reports a submission.
    if (hint == QAbstractItemDelegate::SubmitModelCache && edited.isValid())
        Q_EMIT editSubmitted(edited.column(), edited.row() + m_fixedRows);
    // The view took the focus back from the editor (Return, Escape): tell a
    // screen reader that the focus is on the cell, not on the whole table.
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    // Each step may yield null, for instance without accessibility support; then no event is sent.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The event needs the child's number within the accessible table, which counts headers too, so
    // it is asked for instead of computed from row and column.
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

// A fixed-row cell's rectangle is in the coordinates of the header's viewport, a body cell's in
// those of the table's viewport; both follow the scrolling.
QRect StringGrid::cellRect(int col, int row) const
{
    if (row < m_fixedRows) {
        const QHeaderView *header = horizontalHeader();
        return QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
    }
    return visualItemRect(item(row - m_fixedRows, col));
}

// The larger of two needs. If "-8888" takes 35 pixels, the sign 10 and a margin 3, the body needs
// 35 + 10 + 6 + 1 = 52; a head of 60 pixels needs 60 + 6 + 1 = 67, and 67 wins. The head gets no
// room for a sign, as the fixed row takes no marks.
int StringGrid::minimumColWidth(int col) const
{
    // The text, the sign of a mark, its margins left and right, and the grid line.
    int width = fontMetrics().horizontalAdvance(kWidestNumber) + MarkSignWidth(fontMetrics()) + 2 * TextMargin(this)
                + 1;
    if (m_fixedRows == 1) {
        const QHeaderView *header = horizontalHeader();
        width = std::max(width, header->fontMetrics().horizontalAdvance(cell(col, 0)) + 2 * TextMargin(header) + 1);
    }
    return width;
}

// Widening the column signals a resize and so calls this again; the second call finds the minimum
// reached and stops. Wider columns keep their width.
void StringGrid::keepReadable(int col)
{
    const int minimum = minimumColWidth(col);
    if (columnWidth(col) < minimum)
        setColumnWidth(col, minimum);
}

// Ends an open edit as if the user had finished it, so that a caller reading the cells gets the
// text still being typed. Does nothing when no editor is open.
void StringGrid::commitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        // Commit before closing, or the typed text would be lost. The write reaches the model and
        // so raises cellTextChanged if the text differs.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

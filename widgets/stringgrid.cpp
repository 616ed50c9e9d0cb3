#include "widgets/stringgrid.h"

#include "widgets/controls.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace {
// The widest number a column must still show whole.
const QString kWidestNumber = QStringLiteral("-8888");

// The blank a cell or a header section leaves left and right of its text.
int TextMargin(const QWidget *widget)
{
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
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        const int margin = TextMargin(this);
        painter->save();
        painter->setClipRect(rect);
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(margin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          model()->headerData(logicalIndex, orientation()).toString());
        painter->restore();
    }
};
} // namespace

StringGrid::StringGrid(QWidget *parent, const char *name, int left, int top, int width, int height, int colCount,
                       int rowCount, int fixedCols, int fixedRows)
    : QTableWidget(rowCount - fixedRows, colCount, parent), m_fixedCols(fixedCols), m_fixedRows(fixedRows)
{
    Q_ASSERT(fixedRows == 0 || fixedRows == 1);
    setObjectName(QString::fromLatin1(name));
    setGeometry(left, top, width, height);

    verticalHeader()->hide();
    setHorizontalHeader(new FixedRow(this));
    QHeaderView *header = horizontalHeader();
    header->setVisible(fixedRows == 1);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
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
    setTabKeyNavigation(false);
    setWordWrap(false);

    // Fixed cells are disabled, so that neither mouse nor cursor keys reach
    // them, but keep the ordinary text colour.
    const QBrush buttonFace = palette().brush(QPalette::Button);
    const QBrush text = palette().brush(QPalette::Active, QPalette::Text);
    for (int col = 0; col < colCount; ++col) {
        if (fixedRows == 1)
            setHorizontalHeaderItem(col, new QTableWidgetItem);
        for (int row = 0; row < rowCount - fixedRows; ++row) {
            auto *item = new QTableWidgetItem;
            if (col < fixedCols) {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(buttonFace);
                item->setForeground(text);
            }
            setItem(row, col, item);
        }
    }
    if (fixedCols < colCount && fixedRows < rowCount)
        setCurrentCell(0, fixedCols);

    // Only text changes of editable cells are announced, not colour changes.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    for (int col = std::max(topLeft.column(), m_fixedCols); col <= bottomRight.column(); ++col)
                        Q_EMIT cellTextChanged(col, row + m_fixedRows);
            });
    // A mark belongs to the text it judged.
    connect(this, &StringGrid::cellTextChanged, this, [this](int col, int row) { setCellMark(col, row, Mark::None); });
    connect(header, &QHeaderView::sectionResized, this, [this](int col) { keepReadable(col); });
    connect(model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation, int first, int last) {
        for (int col = first; col <= last; ++col)
            keepReadable(col);
    });
}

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
    horizontalHeader()->setFixedHeight(height);
}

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

void StringGrid::setCell(int col, int row, const QString &text)
{
    if (QTableWidgetItem *cellItem = bodyItem(col, row))
        cellItem->setText(text);
}

void StringGrid::setCellMark(int col, int row, Mark mark)
{
    if (col < m_fixedCols || row < m_fixedRows)
        return;
    QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem)
        return;
    const QColor color = MarkColor(mark);
    cellItem->setBackground(color.isValid() ? QBrush(color) : QBrush());
    if (mark != Mark::None)
        clearSelection();
}

QColor StringGrid::cellColor(int col, int row) const
{
    const QTableWidgetItem *cellItem = bodyItem(col, row);
    if (!cellItem || cellItem->background().style() == Qt::NoBrush)
        return QColor();
    return cellItem->background().color();
}

QRect StringGrid::cellRect(int col, int row) const
{
    if (row < m_fixedRows) {
        const QHeaderView *header = horizontalHeader();
        return QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
    }
    return visualItemRect(item(row - m_fixedRows, col));
}

int StringGrid::minimumColWidth(int col) const
{
    // The text, its margins left and right, and the grid line.
    int width = fontMetrics().horizontalAdvance(kWidestNumber) + 2 * TextMargin(this) + 1;
    if (m_fixedRows == 1) {
        const QHeaderView *header = horizontalHeader();
        width = std::max(width, header->fontMetrics().horizontalAdvance(cell(col, 0)) + 2 * TextMargin(header) + 1);
    }
    return width;
}

void StringGrid::keepReadable(int col)
{
    const int minimum = minimumColWidth(col);
    if (columnWidth(col) < minimum)
        setColumnWidth(col, minimum);
}

void StringGrid::commitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

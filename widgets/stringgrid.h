#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>

#include <functional>

// A grid of text cells addressed as (column, row), row 0 at the top. The
// leading fixed columns and the fixed top row are drawn in the button-face
// colour and cannot be edited; every other cell can. Grid lines between all
// cells, a rectangular range can be selected, columns can be widened by
// dragging their borders in the fixed row, and scroll bars appear only when
// needed. Tab leaves the grid rather than walking its cells; Return ends an
// edit and stays on the cell.
//
// For a screen reader a cell says its text, "leer" when it has none, and its
// verdict; the cell editor is named by its place (setCellNamer).
class StringGrid : public QTableWidget
{
    Q_OBJECT
public:
    // fixedRows is 0 or 1: a fixed top row is the column header, so that it
    // carries the column borders to drag.
    StringGrid(QWidget *parent, const char *name, int left, int top, int width, int height, int colCount,
               int rowCount, int fixedCols, int fixedRows);

    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    // The background of an editable cell; an invalid colour restores the plain one.
    void setCellColor(int col, int row, const QColor &color);
    QColor cellColor(int col, int row) const;

    // A judged editable cell shows its verdict in colour and says "richtig"
    // or "falsch" after its text. A verdict belongs to the text it judged:
    // changing the text takes it back.
    enum class Verdict { None, Right, Wrong };
    void setCellVerdict(int col, int row, Verdict verdict);
    Verdict cellVerdict(int col, int row) const;

    // The name of an editable cell's editor, from the cell's place: "Zeile 2, Term 1".
    // Without a namer: "Zeile 2, Spalte 3".
    void setCellNamer(std::function<QString(int col, int row)> name);

    // Hands the text of an open cell editor to its cell, as leaving the cell would.
    void commitEdit();

    // Where a cell lies, in viewport coordinates (row 0: in the header's).
    QRect cellRect(int col, int row) const;

Q_SIGNALS:
    // The text of an editable cell changed, by the pupil or by setCell.
    void cellTextChanged(int col, int row);

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QTableWidgetItem *bodyItem(int col, int row) const;
    // What a screen reader says for the cell: its text or "leer", and its verdict.
    void updateSpokenText(QTableWidgetItem *cellItem);
    QString cellName(int col, int row) const;

    std::function<QString(int col, int row)> m_cellNamer;

    int m_fixedCols;
    int m_fixedRows;
};

#pragma once

#include "helpers/mark.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>

#include <QStringList>

// A grid of text cells addressed as (column, row), row 0 at the top. The
// leading fixed columns and the fixed top row are drawn in the button-face
// colour and cannot be edited; every other cell can. Grid lines between all
// cells, a rectangular range can be selected, columns can be resized by
// dragging their borders in the fixed row, and scroll bars appear only when
// needed. Tab leaves the grid rather than walking its cells; Return ends an
// edit and stays on the cell, telling the owner (editSubmitted), who may move on.
//
// No column becomes narrower than its text in the fixed row or a signed
// four-digit number: a column that is dragged narrower stops there, and one
// whose fixed-row text grows widens with it.
//
// For a screen reader a cell says its place, its text, "leer" when it has
// none, and "richtig" or "falsch" when marked ("Zeile 1, Term 1: 7, richtig");
// a closed cell says nothing. The cell editor is named by the place ("Zeile 1,
// Term 1"), and a column head by its column's name and text ("Term 1: 2x³ −3(y+2)").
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

    // Marks an editable cell right or wrong by its background and a sign at
    // its right edge (MarkSign); a screen reader says the verdict after the
    // cell's text. The mark goes
    // when the cell's text changes, and the selection goes with a new mark so
    // that its highlight does not hide the colour.
    void setCellMark(int col, int row, Mark mark);
    Mark cellMark(int col, int row) const;
    // Writes a cell's text as the program's own (a worked solution): in italics
    // and heard with "vom Programm eingetragen", until its text changes.
    void setProgramCell(int col, int row, const QString &text);
    bool cellByProgram(int col, int row) const;
    // The background of a cell, invalid where nothing marks it.
    QColor cellColor(int col, int row) const;

    // Closes a cell that belongs to no task: empty, not editable, out of the
    // cursor's reach, drawn like a fixed cell and silent for a screen reader.
    void closeCell(int col, int row);
    // Whether the pupil can type into the cell.
    bool isInputCell(int col, int row) const;

    // The columns' names for a screen reader, from the first on ("x", "y",
    // "Term 1"); a column without one is "Spalte 5". Rows are "Zeile 1" on,
    // from the first row below the fixed one.
    void setColumnNames(const QStringList &names);

    // Hands the text of an open cell editor to its cell, as leaving the cell would.
    void commitEdit();

    // Where a cell lies, in viewport coordinates (row 0: in the header's).
    QRect cellRect(int col, int row) const;

    // The narrowest the column may be, in the fonts in use.
    int minimumColWidth(int col) const;

Q_SIGNALS:
    // The text of an editable cell changed, by the pupil or by setCell.
    void cellTextChanged(int col, int row);
    // The pupil ended an edit of the cell with Return.
    void editSubmitted(int col, int row);

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QTableWidgetItem *bodyItem(int col, int row) const;
    void keepReadable(int col);
    // What a screen reader says for the cell: its place, its text or "leer", and its mark.
    void updateSpokenText(QTableWidgetItem *cellItem);
    void updateSpokenHead(int col);
    QString columnName(int col) const;
    QString cellName(int col, int row) const;

    QStringList m_columnNames;

    int m_fixedCols;
    int m_fixedRows;
};

#pragma once

#include "worksheets/sheet.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The font of the program's paper (sheets and the progress report): the
// program's font at that size, its text read back letter for letter.
QFont PaperFont(double points, bool bold = false);

// The pages a sheet fills: all of them, and the first page of the key (the
// results and the worked solutions), 0 when the key is not printed.
struct SheetPages {
    int count = 0;
    int keyFrom = 0;
};

// Draws the sheet on A4 pages, as vector graphics: each group's tasks with
// room to work, then from a new page on the key: each group's results on one
// page, then its worked solutions. Only the pages in the device's page range
// are drawn (all when it is empty); the pages are counted either way.
SheetPages PaintSheet(const Sheet &sheet, QPagedPaintDevice &device, SheetSolutions solutions = SheetSolutions::With);

// The pages the sheet fills, laid out as on paper but not drawn.
SheetPages CountSheetPages(const Sheet &sheet, SheetSolutions solutions);

// The sheet as a PDF file's bytes: the same sheet always gives the same bytes
// (no time of the run is written).
QByteArray SheetPdf(const Sheet &sheet, SheetSolutions solutions = SheetSolutions::With);

// Writes the sheet as a PDF file, whole or not at all: an earlier file of the
// name stays as it was when the new one cannot be written. Whether it was
// written; if not, `why` gets a German sentence saying so.
bool WriteSheetPdf(const Sheet &sheet, const QString &path, SheetSolutions solutions = SheetSolutions::With,
                   QString *why = nullptr);

// Prints the sheet on A4 with the printer's settings, its page range included.
void PrintSheet(const Sheet &sheet, QPrinter &printer, SheetSolutions solutions = SheetSolutions::With);

// Any document on A4 pages, drawn by `paint` on the device it is given (which
// starts each further page with newPage): as a PDF file's bytes without the
// time of the run; written as a file whole or not at all, as WriteSheetPdf
// writes; and on a printer.
using PaintPages = std::function<void(QPagedPaintDevice &device)>;
QByteArray PdfBytes(const QString &title, const PaintPages &paint);
bool WritePdf(const QString &path, const QString &title, const PaintPages &paint, QString *why = nullptr);
void PrintPages(QPrinter &printer, const PaintPages &paint);
// Asks for a printer in Qt's print dialog (`printDialog`, titled `title`
// unless empty; A4, the document named `document`; pages 1 to `pages` to
// choose from when `pages` is above 0) and hands it to `print`. Whether it
// was asked and accepted; says so when the printing cannot be loaded.
bool PrintWithDialog(QWidget *parent, const QString &document, const QString &title, int pages,
                     const std::function<void(QPrinter &)> &print);

#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
struct Sheet;

// Draws the sheet on A4 pages, as vector graphics: the header and the tasks
// with room to work, then from a new page on the solutions.
void PaintSheet(const Sheet &sheet, QPagedPaintDevice &device);

// Writes the sheet as a PDF file; whether the file was written.
bool WriteSheetPdf(const Sheet &sheet, const QString &path);

// Prints the sheet on A4 with the printer's settings.
void PrintSheet(const Sheet &sheet, QPrinter &printer);

// Any document on A4 pages, drawn by `paint` on the device it is given (which
// starts each further page with newPage): as a PDF file, whether it was
// written; and on a printer.
using PaintPages = std::function<void(QPagedPaintDevice &device)>;
bool WritePdf(const QString &path, const QString &title, const PaintPages &paint);
void PrintPages(QPrinter &printer, const PaintPages &paint);

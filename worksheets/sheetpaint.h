#pragma once

#include <QString>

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

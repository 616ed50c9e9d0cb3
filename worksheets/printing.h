#pragma once

// Printing, with Qt's print support, lives in a library of its own
// (libquadrilo-print.so) that the program loads at the first print, so
// that the program's start does not load Qt's print support. These are the
// library's entries, found by name; they use nothing of the program.

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QString;
class QWidget;

// Asks for a printer in Qt's print dialog (`printDialog`, titled `title`
// unless empty) for a document named `document` on A4, offering pages 1 to
// `pages` to choose from when `pages` is above 0; on OK hands the printer to
// `print`. Whether the dialog was accepted.
using PrintWithDialogEntry = bool (*)(QWidget *parent, const QString &document, const QString &title, int pages,
                                      const std::function<void(QPrinter &)> &print);
inline constexpr char kPrintWithDialogEntry[] = "quadrilo_print_with_dialog";
// The printer set to paint on the whole page, as a PDF writer does, as the
// device to paint on.
using FullPageEntry = QPagedPaintDevice &(*)(QPrinter &printer);
inline constexpr char kFullPageEntry[] = "quadrilo_full_page";

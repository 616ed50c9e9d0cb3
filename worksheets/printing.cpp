/*
 * Runs the caller's painting on a printer chosen in a dialog, or sets a given printer to its full
 * page, both as C entries that can be looked up by plain name.
 */
#include "worksheets/printing.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT bool quadrilo_print_with_dialog(QWidget *parent, const QString &document, const QString &title,
                                              int pages, const std::function<void(QPrinter &)> &print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(document);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (pages > 0) {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setMinMax(1, pages);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The printer is a local, so `print` must be done with it on return.
    print(printer);
    return true;
}

Q_DECL_EXPORT QPagedPaintDevice &quadrilo_full_page(QPrinter &printer)
{
    printer.setFullPage(true);
    return printer;
}

// A C symbol carries no parameter types, so a signature that drifts from the header's must fail
// here.
static_assert(std::is_same_v<decltype(&quadrilo_print_with_dialog), PrintWithDialogEntry>);
static_assert(std::is_same_v<decltype(&quadrilo_full_page), FullPageEntry>);
}

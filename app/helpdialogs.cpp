/*
 * Builds the two modal help windows: a tree of keyboard shortcuts grouped by window, and a box
 * with version, licence and file locations. The texts come from functions that know nothing of
 * widgets: KeySections feeds ShowKeysDialog, while ProgramAndVersion and AboutLines feed
 * ShowAboutBox. The crosshair's keys are cut out of a sentence that PointerSurface supplies, so
 * their wording is not repeated here. Nothing is kept between calls; both windows live on the
 * stack and end with the function that shows them.
 */
#include "app/helpdialogs.h"

#include "widgets/form.h"
#include "widgets/pointersurface.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The literals are read as UTF-8, so umlauts and the ellipsis come out right under any locale. The
// order of the pairs is the order on the screen.
QList<KeyLine> Lines(std::initializer_list<std::pair<const char *, const char *>> lines)
{
    QList<KeyLine> out;
    for (const auto &[keys, what] : lines)
        out.push_back({QString::fromUtf8(keys), QString::fromUtf8(what)});
    return out;
}

// "Pfeiltasten: das Fadenkreuz …; Umschalt+Pfeiltaste: …" as lines of the list.
QList<KeyLine> CrosshairLines()
{
    // Relies on the shape of the sentence: parts parted by "; ", key and effect by the first ": ",
    // and one full stop at the end. "A: x; B: y." gives the lines A with x and B with y.
    QList<KeyLine> out;
    QString text = PointerSurface::KeysText();
    // Without this the last effect would carry the sentence's full stop into the list.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    for (const QString &part : text.split(QStringLiteral("; "))) {
        const qsizetype colon = part.indexOf(QStringLiteral(": "));
        // A part without a colon, or with nothing before it, gives no line. The 2 skips the colon
        // and its blank.
        if (colon > 0)
            out.push_back({part.left(colon), part.mid(colon + 2)});
    }
    return out;
}
} // namespace

// Apart from the crosshair lines these are plain literals that nothing here ties to the windows'
// buttons, so a mnemonic changed in a window has to be changed here too.
QList<KeySection> KeySections()
{
    QList<KeySection> sections;
    sections.push_back({QStringLiteral("Hauptfenster"),
                        Lines({{"Tab, Umschalt+Tab", "von Kachel zu Kachel und zu den Knöpfen darunter"},
                               {"Eingabe, Leertaste", "öffnet die gewählte Kachel"},
                               {"Alt+V", "Voreinstellungen"},
                               {"Alt+7", "öffnet das Menü Algebra 7"},
                               {"Alt+8", "öffnet das Menü Algebra 8"},
                               {"Alt+H", "öffnet das Menü Hilfe"},
                               {"Strg+P", "Arbeitsblatt drucken …"},
                               {"Strg+Q", "beendet Quadrilo"}})});
    sections.push_back({QStringLiteral("In jedem Übungsfenster"),
                        Lines({{"Tab, Umschalt+Tab", "wechselt zwischen den Feldern und Knöpfen"},
                               {"Alt+Buchstabe", "drückt den Knopf mit diesem unterstrichenen Buchstaben"},
                               {"Alt+P", "Prüfen"},
                               {"Alt+H", "Hinweis"},
                               {"Alt+W", "Lösungsweg"},
                               {"F1", "sagt einem Bildschirmleser die Aufgabe, die letzte Meldung, den Tipp "
                                      "und die Tasten"},
                               {"Eingabe", "in einem Antwortfeld: weiter zum nächsten, im letzten prüft es wie "
                                           "Prüfen"},
                               {"Escape", "schließt das Fenster"}})});
    sections.push_back({QStringLiteral("Gleichungen und Einsetzungsgleichheit"),
                        Lines({{"Alt+N", "Neu: eine neue Aufgabe"},
                               {"Pfeiltasten", "wechseln in der Tabelle der Einsetzungsgleichheit die Zelle"},
                               {"Eingabe", "schließt eine Zelle der Tabelle ab und geht weiter zur nächsten, "
                                           "nach der letzten prüft es"},
                               {"Tab", "verlässt die Tabelle"}})});
    KeySection graph{QStringLiteral("Lineare und proportionale Funktionen (Graphen)"),
                     Lines({{"Alt+F", "Neue Funktion (Graph Zeichnen)"},
                            {"Alt+G", "Neuer Graph (Funktionsgleichung)"},
                            {"Alt+N", "Neue Punkte (Funktionsgleichung aus zwei Punkten)"},
                            {"Alt+A", "Neue Aufgabe (Proportionale Funktionen)"},
                            {"Alt+L", "Koordinatensystem löschen"},
                            {"Alt+S", "Schließen"}})};
    // Appended before the section goes into the list, because push_back copies it and a later
    // change to graph would not show.
    graph.lines += CrosshairLines();
    sections.push_back(graph);
    sections.push_back({QStringLiteral("Steigung ausrechnen und Y-Achsenabschnitt"),
                        Lines({{"Alt+N", "Neue Punkte"},
                               {"Alt+L", "Alle Eingaben löschen"},
                               {"Alt+S", "Schließen"}})});
    return sections;
}

// Fills the tree from KeySections, measures it to find a size that needs no scrolling, bounds that
// by the screen and then blocks until the dialog is closed.
void ShowKeysDialog(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("keysDialog"));
    dialog.setWindowTitle(QStringLiteral("Tastenkürzel"));
    auto *list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("keysList"));
    list->setAccessibleName(QStringLiteral("Tastenkürzel"));
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Taste"), QStringLiteral("Wirkung")});
    list->setRootIsDecorated(false);
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const KeySection &section : KeySections()) {
        // An item made with the tree or another item as its parent adds itself there and is owned
        // by it, hence no pointer is kept for the lines below.
        auto *heading = new QTreeWidgetItem(list, {section.title});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        // Spanning and expanding work only on an item that is already in a tree, which the
        // constructor above has seen to.
        heading->setFirstColumnSpanned(true);
        for (const KeyLine &line : section.lines)
            new QTreeWidgetItem(heading, {line.keys, line.what});
        heading->setExpanded(true);
    }
    list->header()->setStretchLastSection(true);
    // Measured after all rows are in, since the wanted width below adds up both column widths.
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the box reports it as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Every line at once where the screen has room, else as much as fits.
    int rows = 0, rowHeight = list->fontMetrics().height();
    // Counts each heading and its lines: the main window's section with eight keys adds nine rows.
    // The height of a row is the larger of the font's height and the first row's size hint.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        rows += 1 + list->topLevelItem(i)->childCount();
        rowHeight = std::max(rowHeight, list->sizeHintForRow(0));
    }
    const QMargins margins = layout->contentsMargins();
    const int frame = 2 * list->frameWidth() + margins.left() + margins.right();
    // Room for a vertical scroll bar is set aside even if none appears, and one spare row is added
    // to the height.
    QSize wanted(list->columnWidth(0) + list->columnWidth(1) + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                     + frame,
                 (rows + 1) * rowHeight + list->header()->sizeHint().height() + buttons->sizeHint().height()
                     + layout->spacing() + frame);
    // Without a parent the primary screen counts, and without any screen the size stays unbounded.
    // Width and height are cut separately: 900 x 1200 wanted on 1920 x 1080 available becomes 900
    // x 972.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(wanted);
    PlaceOver(&dialog, parent);
    list->setFocus();
    dialog.exec();
}

// QUADRILO_VERSION has to expand to a string literal, as QStringLiteral takes nothing else.
QString ProgramAndVersion() { return QStringLiteral("Quadrilo %1").arg(QStringLiteral(QUADRILO_VERSION)); }

// The paths are only formatted, with the platform's own separators; whether the files exist is not
// looked at.
QStringList AboutLines(const QString &recordPath, const QString &settingsPath)
{
    return {QStringLiteral("Übungen zur Algebra der Klassen 7 und 8: lineare Gleichungen, Einsetzungstabellen, "
                           "Graphen linearer Funktionen, Steigung und y-Achsenabschnitt."),
            QStringLiteral("Freie Software unter der GNU General Public License, Version 3 oder jede spätere "
                           "(GPL-3.0-or-later), ohne jede Gewährleistung."),
            QStringLiteral("Der Fortschritt steht in: %1").arg(QDir::toNativeSeparators(recordPath)),
            QStringLiteral("Die Voreinstellungen stehen in: %1").arg(QDir::toNativeSeparators(settingsPath))};
}

void ShowAboutBox(QWidget *parent, const QString &recordPath, const QString &settingsPath)
{
    MessageBox box(QMessageBox::NoIcon, QStringLiteral("Über Quadrilo"), ProgramAndVersion(), QMessageBox::Close, parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setTextFormat(Qt::PlainText);
    // The blank line between the entries makes each a paragraph of its own.
    box.setInformativeText(AboutLines(recordPath, settingsPath).join(QStringLiteral("\n\n")));
    const QIcon icon = QApplication::windowIcon();
    // With no program icon set the box simply stays without a picture, as it was made with NoIcon.
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(64, 64));
    box.exec();
}

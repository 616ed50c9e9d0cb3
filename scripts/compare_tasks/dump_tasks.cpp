// Prints the task every trainer window sets for each of a range of clock
// values, as the window shows it: its labels, the table's cells and a digest of
// the graph window's drawing. Built by compare_tasks.sh against two trees and
// compared line by line; it uses only what both a tree before the task model
// and one after it offer.
#include "app/startup.h"
#include "helpers/chance.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/canvas.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {
// Returned by the tick source that main() installs, and at the same time the loops' counter, so it
// already holds the clock value when Reseed() is called.
std::uint32_t g_tick = 1;

// One task gives one line, its fields joined by " ¦ ". The temporary UTF-8 bytes live until printf
// returns, so constData() stays valid for the call.
void Line(const char *window, std::uint32_t tick, const QStringList &fields)
{
    std::printf("%s %u: %s\n", window, tick, fields.join(QStringLiteral(" ¦ ")).toUtf8().constData());
}

QString Digest(const QImage &image)
{
    // A fixed format makes the digest depend on the pixels and not on how the canvas stores them.
    // At four bytes a pixel the rows have no padding, whose bytes could differ between equal
    // pictures.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(argb.constBits()), argb.sizeInBytes()),
                                 QCryptographicHash::Md5)
            .toHex());
}
} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Without an argument the clocks 1 to 50 are run. Text that is not a number gives 0, and then
    // no task is printed.
    const std::uint32_t clocks = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 50;
    SetTickSource([] { return g_tick; });
    CreateForms();

    for (bool whole : {false, true}) {
        Form2->wholeSolutionsOnly = whole;
        for (g_tick = 1; g_tick <= clocks; ++g_tick) {
            // Reseeding before each click keeps a task from depending on how many random numbers
            // the tasks before it drew.
            Reseed();
            Form2->Button2Click();
            Line(whole ? "Gleichungen (ganzzahlig)" : "Gleichungen", g_tick,
                 {Form2->Label1->caption(), Form2->Label3->caption()});
        }
    }
    for (g_tick = 1; g_tick <= clocks; ++g_tick) {
        Reseed();  // as the menu entry does
        Form3->Button2Click();
        QStringList cells;
        // Row by row, 16 fields in all: column 1 of row 2 is field 9, counted from 0.
        for (int row = 0; row <= 3; ++row)
            for (int col = 0; col <= 3; ++col)
                cells << Form3->StringGrid1->cell(col, row);
        Line("Einsetzungsgleichheit", g_tick, cells);
    }
    const std::pair<const char *, unit4::Mode> graphModes[] = {{"Graph zeichnen", unit4::Mode::Graph},
                                                               {"Funktionsgleichung", unit4::Mode::Equation},
                                                               {"Zwei Punkte", unit4::Mode::TwoPoints},
                                                               {"Proportional", unit4::Mode::Proportional}};
    for (const auto &[name, mode] : graphModes) {
        Form4->enterMode(mode);
        for (g_tick = 1; g_tick <= clocks; ++g_tick) {
            Reseed();
            Form4->Button3Click();
            Line(name, g_tick,
                 {Form4->Label1->caption(), Form4->Label2->caption(), Form4->Label3->caption(), Form4->Edit1->text(),
                  Form4->Edit2->text(), Digest(Form4->canvas().image())});
        }
    }
    const std::pair<const char *, unit5::Mode> slopeModes[] = {{"Steigung", unit5::Mode::Slope},
                                                               {"Achsenabschnitt", unit5::Mode::Intercept}};
    for (const auto &[name, mode] : slopeModes) {
        Form5->enterMode(mode);
        // The mode is entered once and then kept for all clocks. The x position of Edit1 is
        // printed too, so a shifted input field shows up as a difference.
        for (g_tick = 1; g_tick <= clocks; ++g_tick) {
            Reseed();
            Form5->Button3Click();
            Line(name, g_tick,
                 {Form5->Label1->caption(), Form5->Label2->caption(), Form5->Label4->caption(),
                  Form5->Label5->caption(), QString::number(Form5->Edit1->x())});
        }
    }
    // The widgets have to go while the QApplication, a local of main(), still exists.
    DestroyForms();
    return 0;
}

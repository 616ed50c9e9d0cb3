#include "trainers/unit3.h"

#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "trainers/captions.h"
#include "helpers/parse.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

TForm3 *Form3 = nullptr;

namespace unit3 {
std::int32_t A = 0, B = 0, C = 0, D = 0;

namespace {
// The grid's shape: the x and y columns and the head row are fixed.
constexpr int kColCount = 5;
constexpr int kRowCount = 5;
constexpr int kFixedCols = 2;
constexpr int kFixedRows = 1;
constexpr int kDefaultColWidth = 80;
// Small enough that all five rows fit into the grid without a scroll bar.
constexpr int kRowHeight = 20;

// The pupil's cells: rows of the three pairs, columns of the two terms.
constexpr int kFirstTaskRow = 1;
constexpr int kLastTaskRow = 3;
constexpr int kFirstTermCol = 2;
constexpr int kSecondTermCol = 3;
constexpr int kValueCount = 6;

const QColor kRightColor(204, 255, 204);
const QColor kWrongColor(255, 204, 204);


bool IsDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString Summary(int right, int empty)
{
    QString text = QStringLiteral("%1 von %2 Werten richtig.").arg(right).arg(kValueCount);
    if (empty == 1)
        text += QStringLiteral(" 1 Feld ist noch leer.");
    else if (empty > 1)
        text += QStringLiteral(" %1 Felder sind noch leer.").arg(empty);
    return text;
}

const QString kNoTask = QStringLiteral("Noch keine Aufgabe: zuerst „Neu“ drücken.");
} // namespace

QString ErsterTerm(std::int32_t a, std::int32_t b)
{
    if (b > 0)
        return IntegerCaption(a) + QStringLiteral("x³ +") + IntegerCaption(b) + QStringLiteral("(y+2)");
    return IntegerCaption(a) + QStringLiteral("x³ -") + IntegerCaption(-static_cast<std::int64_t>(b))
           + QStringLiteral("(y+2)");
}

QString ZweiterTerm(std::int32_t c, std::int32_t d)
{
    if (c > 0)
        return IntegerCaption(d) + QStringLiteral("-x") + QStringLiteral("+") + IntegerCaption(c)
               + QStringLiteral("y²");
    return IntegerCaption(d) + QStringLiteral("-x") + QStringLiteral("-")
           + IntegerCaption(-static_cast<std::int64_t>(c)) + QStringLiteral("y²");
}

std::int32_t ErsterWert(std::int32_t a, std::int32_t b, std::int32_t x, std::int32_t y)
{
    return a * x * x * x + b * (y + 2);
}

std::int32_t ZweiterWert(std::int32_t c, std::int32_t d, std::int32_t x, std::int32_t y)
{
    return d - x + c * y * y;
}

bool Richtig(const QString &eingabe, std::int32_t wert)
{
    QString zahl = eingabe.trimmed();
    qsizetype komma = zahl.indexOf(QLatin1Char('.'));
    if (komma < 0)
        komma = zahl.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        const QString nachkomma = zahl.mid(komma + 1);
        if (nachkomma.isEmpty() || nachkomma.count(QLatin1Char('0')) != nachkomma.size())
            return false;
        zahl.truncate(komma);
    }
    // Decimal digits only: the reader would also take "$1F" or "x10" as numbers.
    const QString ziffern = zahl.startsWith(QLatin1Char('-')) || zahl.startsWith(QLatin1Char('+')) ? zahl.mid(1) : zahl;
    if (!IsDigits(ziffern))
        return false;
    int fehler = 0;
    const std::int32_t gelesen = ParseInteger(zahl.toStdString(), fehler);
    return fehler == 0 && gelesen == wert;
}
} // namespace unit3

using namespace unit3;

TForm3::TForm3() : Form("Form3", QStringLiteral("Einsetzungsgleichheit"))
{
    setClientSize(525, 300);
    placeAt(290, 200);

    StringGrid1 = new StringGrid(this, "StringGrid1", 24, 24, 408, 106, kColCount, kRowCount, kFixedCols, kFixedRows);
    StringGrid1->setDefaultColWidth(kDefaultColWidth);
    StringGrid1->setDefaultRowHeight(kRowHeight);
    Button1 = new Button(this, "Button1", 32, 256, 75, 25, QStringLiteral("&Prüfen"));
    Button2 = new Button(this, "Button2", 160, 256, 75, 25, QStringLiteral("&Neu"));
    Label1 = new Label(this, "Label1", 24, 144, QString());

    SetTabOrder({StringGrid1, Button1, Button2});
    setActiveControl(StringGrid1);

    StringGrid1->setAccessibleName(QStringLiteral("Wertetabelle"));
    StringGrid1->setAccessibleDescription(
        QStringLiteral("x und y sind vorgegeben; trage in jeder Zeile die Werte der beiden Terme ein"));
    Label1->setAccessibleDescription(QStringLiteral("Bewertung"));

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    // A verdict belongs to the text it judged.
    connect(StringGrid1, &StringGrid::cellTextChanged, this,
            [this](int col, int row) { StringGrid1->setCellColor(col, row, QColor()); });
}

void TForm3::Button1Click()
{
    // An accelerator press leaves the cell editor open; its text counts.
    StringGrid1->commitEdit();
    if (A == 0) {
        Label1->setCaption(kNoTask);
        return;
    }
    int right = 0, empty = 0;
    for (int row = kFirstTaskRow; row <= kLastTaskRow; ++row) {
        int fehler = 0;
        const std::int32_t x = ParseInteger(StringGrid1->cell(0, row).toStdString(), fehler);
        const std::int32_t y = ParseInteger(StringGrid1->cell(1, row).toStdString(), fehler);
        const std::int32_t werte[] = {ErsterWert(A, B, x, y), ZweiterWert(C, D, x, y)};
        for (int col : {kFirstTermCol, kSecondTermCol}) {
            const QString eingabe = StringGrid1->cell(col, row);
            if (eingabe.trimmed().isEmpty()) {
                ++empty;
                continue;
            }
            const bool ok = Richtig(eingabe, werte[col - kFirstTermCol]);
            right += ok ? 1 : 0;
            StringGrid1->setCellColor(col, row, ok ? kRightColor : kWrongColor);
        }
    }
    // The highlight of a selected cell would hide its colour.
    StringGrid1->clearSelection();
    Label1->setCaption(Summary(right, empty));
}

void TForm3::Button2Click()
{
    StringGrid1->setCell(0, 0, QStringLiteral("x"));
    StringGrid1->setCell(1, 0, QStringLiteral("y"));
    for (int i = 0; i <= 1; ++i)
        for (int j = 1; j <= 3; ++j)
            StringGrid1->setCell(i, j, IntegerCaption(RandomBelow(8) - 4));
    do
        A = RandomBelow(4) - 2;
    while (A == 0);
    do
        B = RandomBelow(20) - 10;
    while (B == 0);
    StringGrid1->setCell(2, 0, ErsterTerm(A, B));
    do
        C = RandomBelow(4) - 2;
    while (C == 0);
    do
        D = RandomBelow(20) - 10;
    while (D == 0);
    StringGrid1->setCell(3, 0, ZweiterTerm(C, D));

    for (int row = kFirstTaskRow; row <= kLastTaskRow; ++row)
        for (int col : {kFirstTermCol, kSecondTermCol})
            StringGrid1->setCellColor(col, row, QColor());
    Label1->setCaption(QString());
}

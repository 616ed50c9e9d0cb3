#include "trainers/unit3.h"

#include "helpers/chance.h"
#include "rules/table.h"
#include "trainers/captions.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

TForm3 *Form3 = nullptr;

namespace unit3 {
std::int32_t A = 0, B = 0, C = 0, D = 0;

void ResetModule() { A = B = C = D = 0; }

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
constexpr int kFirstTermCol = 2;
} // namespace

QString FirstTerm(std::int32_t a, std::int32_t b)
{
    if (b > 0)
        return IntegerCaption(a) + QStringLiteral("x³ +") + IntegerCaption(b) + QStringLiteral("(y+2)");
    return IntegerCaption(a) + QStringLiteral("x³ -") + IntegerCaption(-static_cast<std::int64_t>(b))
           + QStringLiteral("(y+2)");
}

QString SecondTerm(std::int32_t c, std::int32_t d)
{
    if (c > 0)
        return IntegerCaption(d) + QStringLiteral("-x") + QStringLiteral("+") + IntegerCaption(c)
               + QStringLiteral("y²");
    return IntegerCaption(d) + QStringLiteral("-x") + QStringLiteral("-")
           + IntegerCaption(-static_cast<std::int64_t>(c)) + QStringLiteral("y²");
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
    Label1->setAnnounced(true);
    StringGrid1->setCellNamer([](int col, int row) {
        return QStringLiteral("Zeile %1, Term %2").arg(row - kFirstTaskRow + 1).arg(col - kFirstTermCol + 1);
    });

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

void TForm3::Button1Click()
{
    // An accelerator press leaves the cell editor open; its text counts.
    StringGrid1->commitEdit();
    std::array<TableRow, 3> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = kFirstTaskRow + static_cast<int>(i);
        const auto text = [&](int col) { return StringGrid1->cell(col, row).toStdString(); };
        rows[i] = {text(0), text(1), text(kFirstTermCol), text(kFirstTermCol + 1)};
    }
    const TableVerdict verdict = JudgeTable(A, B, C, D, rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term)
            if (verdict.marks[i][term] != Mark::None)
                StringGrid1->setCellMark(kFirstTermCol + static_cast<int>(term), kFirstTaskRow + static_cast<int>(i),
                                         verdict.marks[i][term]);
    Label1->setCaption(Caption(verdict.summary));
    practice.checked(verdict.allRight);
}

void TForm3::Button2Click()
{
    StringGrid1->setCell(0, 0, QStringLiteral("x"));
    StringGrid1->setCell(1, 0, QStringLiteral("y"));
    for (int i = 0; i <= 1; ++i)
        for (int j = 1; j <= 3; ++j)
            StringGrid1->setCell(i, j, IntegerCaption(RandomBelow(8) - 4));
    A = RandomNonZero(4, 2);
    B = RandomNonZero(20, 10);
    StringGrid1->setCell(2, 0, FirstTerm(A, B));
    C = RandomNonZero(4, 2);
    D = RandomNonZero(20, 10);
    StringGrid1->setCell(3, 0, SecondTerm(C, D));

    for (int row = kFirstTaskRow; row < kFirstTaskRow + 3; ++row)
        for (int col : {kFirstTermCol, kFirstTermCol + 1})
            StringGrid1->setCellMark(col, row, Mark::None);
    Label1->setCaption(QString());
    announce(taskInWords());
    practice.newTask(trainer::kSubstitution, taskText());
}

QString TForm3::taskInWords() const
{
    QString text = QStringLiteral("Neue Terme: Term 1 ist ") + StringGrid1->cell(kFirstTermCol, 0)
                   + QStringLiteral(", Term 2 ist ") + StringGrid1->cell(kFirstTermCol + 1, 0) + QLatin1Char('.');
    for (int row = kFirstTaskRow; row < kFirstTaskRow + 3; ++row)
        text += QStringLiteral(" Zeile %1: x = %2, y = %3.")
                    .arg(row - kFirstTaskRow + 1)
                    .arg(StringGrid1->cell(0, row), StringGrid1->cell(1, row));
    return text;
}

QString TForm3::taskText() const
{
    QStringList pairs;
    for (int row = kFirstTaskRow; row < kFirstTaskRow + 3; ++row)
        pairs << QStringLiteral("(%1|%2)").arg(StringGrid1->cell(0, row), StringGrid1->cell(1, row));
    return StringGrid1->cell(kFirstTermCol, 0) + QStringLiteral(" und ") + StringGrid1->cell(kFirstTermCol + 1, 0)
           + QStringLiteral(" für (x|y) = ") + pairs.join(QStringLiteral(", "));
}

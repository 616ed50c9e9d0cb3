#include "trainers/unit2.h"

#include "helpers/chance.h"
#include "helpers/wholesolution.h"
#include "rules/wording.h"
#include "rules/worksheet.h"
#include "trainers/captions.h"
#include "widgets/access.h"
#include "widgets/controls.h"

#include <cstdlib>

TForm2 *Form2 = nullptr;

namespace unit2 {
std::int32_t A = 0, B = 0, C = 0, D = 0;

void ResetModule() { A = B = C = D = 0; }

QString SideText(std::int32_t coefficient, std::int32_t constant)
{
    QString text = IntegerCaption(coefficient);
    if (constant > 0)
        text += QStringLiteral("x + ") + IntegerCaption(constant);
    else if (constant < 0)
        text += QStringLiteral("x - ") + IntegerCaption(-static_cast<std::int64_t>(constant));
    else
        text += QStringLiteral("x");
    return text;
}
} // namespace unit2

using namespace unit2;

TForm2::TForm2() : Form("Form2", QStringLiteral("Gleichungen"))
{
    setClientSize(400, 300);

    QFont sans(QStringLiteral("Sans"));
    sans.setPixelSize(14);

    Label1 = new Label(this, "Label1", 32, 43, QString());
    Label2 = new Label(this, "Label2", 136, 43, QStringLiteral("="));
    Label3 = new Label(this, "Label3", 176, 43, QString());
    Label4 = new Label(this, "Label4", 136, 81, QStringLiteral("="));
    Label5 = new Label(this, "Label5", 136, 129, QStringLiteral("="));
    Label6 = new Label(this, "Label6", 271, 41, QStringLiteral("/"));
    Label7 = new Label(this, "Label7", 272, 81, QStringLiteral("/"));
    Label8 = new Label(this, "Label8", 272, 129, QStringLiteral("/"));
    Label9 = new Label(this, "Label9", 136, 177, QStringLiteral("="));
    Label10 = new Label(this, "Label10", 46, 217, QString());

    Edit1 = new Edit(this, "Edit1", 296, 40, 80, 23);
    Edit2 = new Edit(this, "Edit2", 32, 80, 80, 23);
    Edit3 = new Edit(this, "Edit3", 176, 80, 80, 23);
    Edit4 = new Edit(this, "Edit4", 296, 80, 80, 23);
    Edit5 = new Edit(this, "Edit5", 32, 128, 80, 23);
    Edit6 = new Edit(this, "Edit6", 176, 128, 80, 23);
    Edit7 = new Edit(this, "Edit7", 296, 128, 80, 23);
    Edit8 = new Edit(this, "Edit8", 32, 176, 80, 23);
    Edit9 = new Edit(this, "Edit9", 176, 176, 80, 23);

    // Labels and fields of the worksheet in Sans 14 px; the buttons keep the default font.
    for (QLabel *label : findChildren<QLabel *>())
        label->setFont(sans);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setFont(sans);

    // The verdict wraps within the window instead of running off its edge.
    Label10->setWrapWidth(400 - 46 - 8);

    Button1 = new Button(this, "Button1", 32, 256, 75, 25, QStringLiteral("&Prüfen"));
    Button2 = new Button(this, "Button2", 160, 256, 75, 25, QStringLiteral("&Neu"));

    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Button1, Button2});
    setActiveControl(Edit1);

    // The worksheet's line 1 is the task itself; the pupil writes from line 2 on.
    Edit1->setAccessibleName(QStringLiteral("Umformung, Zeile 1"));
    Edit2->setAccessibleName(QStringLiteral("linke Seite, Zeile 2"));
    Edit3->setAccessibleName(QStringLiteral("rechte Seite, Zeile 2"));
    Edit4->setAccessibleName(QStringLiteral("Umformung, Zeile 2"));
    Edit5->setAccessibleName(QStringLiteral("linke Seite, Zeile 3"));
    Edit6->setAccessibleName(QStringLiteral("rechte Seite, Zeile 3"));
    Edit7->setAccessibleName(QStringLiteral("Umformung, Zeile 3"));
    Edit8->setAccessibleName(QStringLiteral("linke Seite, Zeile 4"));
    Edit9->setAccessibleName(QStringLiteral("rechte Seite, Zeile 4"));
    for (Edit *edit : {Edit1, Edit4, Edit7})
        edit->setAccessibleDescription(QStringLiteral("der Schritt, mit dem beide Seiten umgeformt werden"));
    // The task's first label names the whole equation, so that a screen
    // reader never reads its sides without the "=" between them.
    Label1->setAccessibleDescription(QStringLiteral("Gleichung"));
    Label3->setAccessibleDescription(QStringLiteral("rechte Seite der Gleichung"));
    Label10->setAccessibleDescription(QStringLiteral("Bewertung"));
    Label10->setAnnounced(true);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    FormCreate();
}

void TForm2::FormCreate() { Reseed(); }

std::vector<TForm2::Row> TForm2::worksheet() const
{
    return {{Edit2, Edit3, Edit4}, {Edit5, Edit6, Edit7}, {Edit8, Edit9, nullptr}};
}

void TForm2::clearVerdictColours()
{
    for (Edit *edit : {Edit2, Edit3, Edit5, Edit6, Edit8, Edit9})
        edit->setMark(Mark::None);
}

// Judges every row of the worksheet against the task and the row above.
void TForm2::Button1Click()
{
    clearVerdictColours();
    if (A == 0) {
        Label10->setCaption(Caption(NoTaskYet(Button2->text().toStdString())));
        return;
    }
    const auto text = [](const Edit *edit) { return edit ? edit->text().toStdString() : std::string(); };
    const std::vector<Row> pupilRows = worksheet();
    std::vector<WorksheetRow> rows = {{Label1->caption().toStdString(), Label3->caption().toStdString(), text(Edit1)}};
    for (const Row &row : pupilRows)
        rows.push_back({text(row.left), text(row.right), text(row.step)});

    const WorksheetVerdict verdict = JudgeWorksheet(A, B, C, D, rows);
    for (std::size_t i = 0; i < pupilRows.size(); ++i) {
        const RowVerdict &row = verdict.rows[i + 1];
        if (!row.judged)
            continue;
        const Mark mark = row.right ? Mark::Right : Mark::Wrong;
        pupilRows[i].left->setMark(mark);
        pupilRows[i].right->setMark(mark);
    }
    Label10->setCaption(QString::fromStdString(verdict.sentence));
    practice.checked(verdict.allRight);
}

void TForm2::Button2Click()
{
    Label10->setCaption(QString());
    // With whole solutions only, the whole task is drawn again until it fits, so
    // every fitting task stays exactly as likely as any other. About one draw in
    // seven fits: the bound is never met in practice (odds below 2^-200); if it
    // were, C = 0 and D = B give the solution x = 0.
    constexpr int kMostDraws = 1000;
    for (int draws = 1;; ++draws) {
        A = RandomNonZero(50, 25);
        B = RandomBelow(30) - 15;
        C = RandomBelow(30) - 15;
        D = RandomBelow(100) - 50;
        if (!wholeSolutionsOnly || HasOneWholeSolution(A, B, C, D))
            break;
        if (draws == kMostDraws) {
            C = 0;
            D = B;
            break;
        }
    }
    clearVerdictColours();
    Label1->setCaption(SideText(A, B));
    Label3->setCaption(SideText(C, D));
    for (Edit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        edit->clear();
    const QString equation = SpokenText(Label1->caption() + QStringLiteral(" = ") + Label3->caption());
    Label1->setAccessibleName(equation);
    practice.newTask(trainer::kEquations, Label1->caption() + QStringLiteral(" = ") + Label3->caption());
    announce(QStringLiteral("Neue Gleichung: ") + equation);
}

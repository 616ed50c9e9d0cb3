#include "trainers/unit2.h"

#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "widgets/controls.h"

#include <cstdlib>

TForm2 *Form2 = nullptr;

namespace unit2 {
std::int32_t A = 0, B = 0, C = 0, D = 0;

QString SideText(std::int32_t coefficient, std::int32_t constant)
{
    QString text = QString::fromStdString(IntegerText(coefficient));
    if (constant > 0)
        text += QStringLiteral("x + ") + QString::fromStdString(IntegerText(constant));
    else if (constant < 0)
        text += QStringLiteral("x - ") + QString::fromStdString(IntegerText(-static_cast<std::int64_t>(constant)));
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

    Button1 = new Button(this, "Button1", 32, 256, 75, 25, QStringLiteral("&Prüfen"));
    Button2 = new Button(this, "Button2", 160, 256, 75, 25, QStringLiteral("&Neu"));

    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Button1, Button2});
    setActiveControl(Edit1);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    FormCreate();
}

void TForm2::FormCreate() { Reseed(); }

void TForm2::Button1Click() {}

void TForm2::Button2Click()
{
    Label10->setCaption(QString());
    do
        A = RandomBelow(50) - 25;
    while (A == 0);
    B = RandomBelow(30) - 15;
    C = RandomBelow(30) - 15;
    D = RandomBelow(100) - 50;
    Label1->setCaption(SideText(A, B));
    Label3->setCaption(SideText(C, D));
    for (Edit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        edit->clear();
}

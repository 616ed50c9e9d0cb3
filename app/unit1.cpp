#include "app/unit1.h"

#include "app/settingsdialog.h"
#include "helpers/chance.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

TForm1 *Form1 = nullptr;

namespace {
QMenu *SubMenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *Entry(QWidget *parent, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
} // namespace

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quadrilo"));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    MenuItem1 = Entry(this, "MenuItem1", QStringLiteral("&Voreinstellungen"));
    MenuItem14 = SubMenu(this, "MenuItem14", QStringLiteral("Algebra &7"));
    MenuItem3 = SubMenu(MenuItem14, "MenuItem3", QStringLiteral("&Terme"));
    MenuItem5 = Entry(MenuItem3, "MenuItem5", QStringLiteral("&Einsetzungsgleichheit"));
    MenuItem4 = Entry(MenuItem14, "MenuItem4", QStringLiteral("&Gleichungen"));
    MenuItem2 = SubMenu(this, "MenuItem2", QStringLiteral("Algebra &8"));
    MenuItem6 = SubMenu(MenuItem2, "MenuItem6", QStringLiteral("&Funktionen"));
    MenuItem7 = Entry(MenuItem6, "MenuItem7", QStringLiteral("&Proportionale Funktionen"));
    MenuItem9 = SubMenu(MenuItem6, "MenuItem9", QStringLiteral("&Lineare Funktionen"));
    MenuItem11 = Entry(MenuItem9, "MenuItem11", QStringLiteral("&Graph Zeichnen"));
    MenuItem10 = Entry(MenuItem9, "MenuItem10", QStringLiteral("&Funktionsgleichung"));
    MenuItem12 = Entry(MenuItem9, "MenuItem12", QStringLiteral("&Steigung ausrechnen"));
    MenuItem8 = Entry(MenuItem9, "MenuItem8", QStringLiteral("Y-&Achsenabschnitt"));
    MenuItem13 = Entry(MenuItem9, "MenuItem13", QStringLiteral("Funktionsgleichung aus zwei &Punkten"));

    MainMenu1->addAction(MenuItem1);
    MainMenu1->addMenu(MenuItem14);
    MenuItem14->addMenu(MenuItem3);
    MenuItem3->addAction(MenuItem5);
    MenuItem14->addAction(MenuItem4);
    MainMenu1->addMenu(MenuItem2);
    MenuItem2->addMenu(MenuItem6);
    MenuItem6->addAction(MenuItem7);
    MenuItem6->addMenu(MenuItem9);
    MenuItem9->addAction(MenuItem11);
    MenuItem9->addAction(MenuItem10);
    MenuItem9->addAction(MenuItem12);
    MenuItem9->addAction(MenuItem8);
    MenuItem9->addAction(MenuItem13);

    connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    connect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
    connect(MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    connect(MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    connect(MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    connect(MenuItem11, &QAction::triggered, this, &TForm1::MenuItem11Click);
    connect(MenuItem12, &QAction::triggered, this, &TForm1::MenuItem12Click);
    connect(MenuItem13, &QAction::triggered, this, &TForm1::MenuItem13Click);

    // The restored size, centred on the screen.
    resize(648, 447);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::MenuItem1Click() { EditSettings(this); }

void TForm1::MenuItem4Click() { Form2->ShowModal(); }

void TForm1::MenuItem5Click()
{
    Reseed();
    Form3->ShowModal();
}

void TForm1::MenuItem7Click()
{
    Form4->enterMode(unit4::Mode::Proportional);
    Form4->ShowModal();
}

void TForm1::MenuItem11Click()
{
    Form4->enterMode(unit4::Mode::Graph);
    Form4->ShowModal();
}

void TForm1::MenuItem10Click()
{
    Form4->enterMode(unit4::Mode::Equation);
    Form4->ShowModal();
}

void TForm1::MenuItem13Click()
{
    Form4->enterMode(unit4::Mode::TwoPoints);
    Form4->ShowModal();
}

void TForm1::MenuItem12Click()
{
    Form5->enterMode(unit5::Mode::Slope);
    Form5->ShowModal();
}

void TForm1::MenuItem8Click()
{
    Form5->enterMode(unit5::Mode::Intercept);
    Form5->ShowModal();
}

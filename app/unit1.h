#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class QMenuBar;

// The main window: a menu bar whose entries open the trainer windows.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    TForm1();

    QMenuBar *MainMenu1;
    QAction *MenuItem1;   // "&Voreinstellungen"
    QMenu *MenuItem14;    // "Algebra &7"
    QMenu *MenuItem3;     // "&Terme"
    QAction *MenuItem5;   // "&Einsetzungsgleichheit"
    QAction *MenuItem4;   // "&Gleichungen"
    QMenu *MenuItem2;     // "Algebra &8"
    QMenu *MenuItem6;     // "&Funktionen"
    QAction *MenuItem7;   // "&Proportionale Funktionen"
    QMenu *MenuItem9;     // "&Lineare Funktionen"
    QAction *MenuItem11;  // "&Graph Zeichnen"
    QAction *MenuItem10;  // "&Funktionsgleichung"
    QAction *MenuItem12;  // "&Steigung ausrechnen"
    QAction *MenuItem8;   // "Y-&Achsenabschnitt"
    QAction *MenuItem13;  // "Funktionsgleichung aus zwei &Punkten"

    void MenuItem1Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem7Click();
    void MenuItem8Click();
    void MenuItem10Click();
    void MenuItem11Click();
    void MenuItem12Click();
    void MenuItem13Click();
};

extern TForm1 *Form1;

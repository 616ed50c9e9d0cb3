#pragma once

#include <QMainWindow>

#include <utility>
#include <vector>

struct Repetition;

class Form;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class Tile;
struct TrainerEntry;

// The main window: a menu bar whose entries open the trainer windows, and a
// start page with a tile for each trainer that opens it as its menu entry
// does and shows the pupil's record of the day.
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
    // After the menus above: "&Hilfe" with "&Tastenkürzel" and "Ü&ber Quadrilo".
    QMenu *helpMenu;
    QAction *keysEntry;
    QAction *aboutEntry;

    void MenuItem1Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem7Click();
    void MenuItem8Click();
    void MenuItem10Click();
    void MenuItem11Click();
    void MenuItem12Click();
    void MenuItem13Click();

    // The start page.
    QScrollArea *startPage;
    Tile *equationsTile, *substitutionTile;
    Tile *graphTile, *functionEquationTile, *twoPointsTile, *proportionalTile, *slopeTile, *interceptTile;
    QPushButton *continueButton;       // "&Weiter üben: Gleichungen", the trainer used last
    QPushButton *progressButton;       // "&Fortschritt …"
    QPushButton *saveProgressButton;   // "Fortschritt als CSV speichern …"
    QPushButton *clearProgressButton;  // "Fortschritt löschen …"
    QPushButton *worksheetButton = nullptr;
    QLabel *messageLabel;              // what became of the record, said once
    // Who practises, and the tasks that come back today.
    QLabel *pupilLabel;                // "Es übt: Anna"
    QPushButton *switchPupilButton;    // "Wechseln"
    QPushButton *renamePupilButton;    // "Umbenennen …"
    QLabel *repeatLabel;               // "Wiederholen: 4 Aufgaben"
    QPushButton *repeatButton;         // "Aufgaben wiederholen"

    // Opens the record of practice kept at `path` and shows its counts.
    void openRecord(const QString &path);
    // Sets the program's icon, makes the trainer windows (with this run's
    // settings) and opens the record once the window is first painted, so
    // that none of it delays the first sight of it; a trainer opened before
    // that makes them first.
    void completeStartAfterFirstPaint(const QString &recordPath);
    // Shows each trainer's record of today on its tile.
    void showRecord();
    // "Wer übt?" when the record holds more than one pupil; with one, that one.
    void askWhoPractises();
    void switchPupilClick();
    void renamePupilClick();
    // Opens the due tasks one after another in their trainers, each set as it
    // was; before each, "Aufgabe 2 von 4" with the choice to stop.
    void repeatClick();
    void continueClick();
    void progressClick();
    void saveProgressClick();
    void clearProgressClick();
    void worksheetClick();
    void keysClick();
    void aboutClick();

    // Opening a trainer sets a new task at once, as its new-task button does.
    bool taskOnOpen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStartPage();
    // What the start left for after the first paint, done now if still due.
    void completeStart();
    // Opens a trainer's window modally, after pressing its new-task button when
    // a task is to be set on opening; its record shows once it is closed.
    void showTrainer(const TrainerEntry &trainer);
    Tile *tileOf(const char *id) const;
    void say(const QString &message);
    // Opens the trainer of a due task with that task set at its level, as it
    // stood, the window saying where the walk stands (`walk`); false when no
    // trainer of that id takes it.
    bool openDueTask(const QString &trainer, const QString &value, const QString &level,
                     const Repetition &repetition, const QString &walk);
    // The trainer of the tile was opened: "Weiter üben" opens it again.
    void used(Tile *tile);
    void showContinue();
    // Shows the record of the pupil chosen now.
    void pupilChanged();

    // Each trainer's tile.
    std::vector<std::pair<Tile *, const TrainerEntry *>> m_tiles;
    QString m_toldNotice;
    bool m_startPending = false;
    QString m_pendingRecord;  // the record to open after the first paint
    Tile *m_lastUsed = nullptr;
};

extern TForm1 *Form1;

#pragma once

#include <memory>
#include <optional>

class QApplication;
class QScreen;
class QString;
class QWidget;
struct Settings;

// The program's icon, built into it, on every window: also for window
// managers that read a window's own icon rather than the desktop entry.
void SetProgramIcon();
// Qt's own texts (context menus, standard buttons) in German.
void LoadGermanQtTexts(QApplication &application);
// Answers --help (or -h) with the usage and --version with the program's
// version, on standard output, before any window: the exit status, or nothing
// when neither is asked. After --worksheet, --version is the sheet's number.
std::optional<int> AnswerHelpOrVersion(int argc, char **argv);
// The usage text of --help.
QString UsageText();

// Creates the five windows, main window first, with the trainers' module
// variables at a fresh program's values; each trainer window's creation
// handler runs here.
void CreateForms();
// The same in two steps, as the program starts: the main window alone, so
// that it is painted sooner, ...
void CreateMainWindow();
// ... and the trainer windows in the order Form2 to Form5, each creation
// handler reseeding as in CreateForms, so that every task is the same.
// Whether it made them: nothing happens when they are made already.
bool CreateTrainerWindows();
// Destroys the windows again, at exit.
void DestroyForms();

// The program's start once the settings are read: the application object
// (made anew when the size is lowered to fit the screen), Qt's German texts,
// and the main window, shown maximised; the program's icon, the trainer
// windows and the record of practice follow its first paint.
std::unique_ptr<QApplication> StartProgram(int &argc, char **argv);

// Reads the settings kept at `path` for this run and sets Qt's scale factor for
// their size: before the application object is made.
void ReadSettingsAtStart(const QString &path);
// Hands the settings to the windows they concern, as far as they are made.
void ApplySettings(const Settings &settings);

// The largest size at which every trainer window, with its frame, fits the
// screen's available area; the windows need not be made.
int LargestSizeFor(const QScreen &screen);
// At start: when the trainer windows at the size in effect do
// not fit the primary screen, lowers the size to the largest that fits, keeps
// it in the settings and sets Qt's scale factor for it. Whether it did: Qt
// takes its scale factor with the application object, so the application
// must then be made anew, before any window.
bool LowerSizeToFit();
// Tells the teacher once, over the shown main window, that the size was
// lowered at start; nothing when it was not.
void TellLoweredSize(QWidget *mainWindow);

#pragma once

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
// Creates the five windows, main window first, with the trainers' module
// variables at a fresh program's values; each trainer window's creation
// handler runs here.
void CreateForms();
// Destroys the windows again, at exit.
void DestroyForms();

// Reads the settings kept at `path` for this run and sets Qt's scale factor for
// their size: before the application object is made.
void ReadSettingsAtStart(const QString &path);
// Hands the settings to the windows they concern: after CreateForms.
void ApplySettings(const Settings &settings);

// The largest size at which every trainer window, with its frame, fits the
// screen's available area: after CreateForms.
int LargestSizeFor(const QScreen &screen);
// After CreateForms at start: when the trainer windows at the size in effect do
// not fit the primary screen, lowers the size to the largest that fits, keeps
// it in the settings and sets Qt's scale factor for it. Whether it did: Qt
// takes its scale factor with the application object, so the application and
// the windows must then be made anew.
bool LowerSizeToFit();
// Tells the teacher once, over the shown main window, that the size was
// lowered at start; nothing when it was not.
void TellLoweredSize(QWidget *mainWindow);

#pragma once

class QApplication;
class QString;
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

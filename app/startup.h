#pragma once

class QApplication;

// Qt's own texts (context menus, standard buttons) in German.
void LoadGermanQtTexts(QApplication &application);
// Creates the five windows, main window first, with the trainers' module
// variables at a fresh program's values; each trainer window's creation
// handler runs here.
void CreateForms();
// Destroys the windows again, at exit.
void DestroyForms();

#pragma once

#include "worksheets/sheet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Arbeitsblatt drucken": a sheet of one trainer's tasks with their solutions,
// saved as a PDF file or printed; Ctrl+P prints.
class SheetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SheetDialog(QWidget *parent = nullptr);

    // The sheet the fields describe, and which of its pages are wanted.
    SheetOptions options() const;
    Sheet sheet() const;
    SheetSolutions solutions() const;
    // Writes it to `path`, says so in the status line; whether it was written.
    bool saveAs(const QString &path);

    QComboBox *trainerBox;
    QSpinBox *tasksBox;
    QSpinBox *versionBox;
    QComboBox *solutionsBox;        // mit, ohne, nur Lösungen
    QCheckBox *wholeNumbersBox;     // equations with whole solutions only
    QCheckBox *groupsBox;           // group A and group B
    QComboBox *levelBox;            // "Stufe": leicht, mittel, schwer
    QLabel *pagesLabel;             // how many pages, and where the solutions begin
    QPushButton *newVersionButton;  // "&Neue Version"
    QPushButton *saveButton;        // "&PDF speichern …"
    QPushButton *printButton;       // "&Drucken …"
    QDialogButtonBox *buttons;      // Close
    QLabel *statusLabel;            // what became of the latest sheet

private:
    void askAndSave();
    void print();
    void tell(const QString &text);
    void showPages();
};

// Shows the dialog until the teacher closes it.
void ShowWorksheetDialog(QWidget *parent);

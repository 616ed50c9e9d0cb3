#pragma once

#include "worksheets/sheet.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Arbeitsblatt drucken": a sheet of one trainer's tasks with their solutions,
// saved as a PDF file or printed.
class SheetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SheetDialog(QWidget *parent = nullptr);

    // The sheet the fields describe.
    Sheet sheet() const;
    // Writes it to `path`, says so in the status line; whether it was written.
    bool saveAs(const QString &path);

    QComboBox *trainerBox;
    QSpinBox *tasksBox;
    QSpinBox *versionBox;
    QPushButton *newVersionButton;  // "&Neue Version"
    QPushButton *saveButton;        // "&PDF speichern …"
    QPushButton *printButton;       // "&Drucken …"
    QDialogButtonBox *buttons;      // Close
    QLabel *statusLabel;            // what became of the latest sheet

private:
    void askAndSave();
    void print();
    void tell(const QString &text);
};

// Shows the dialog until the teacher closes it.
void ShowWorksheetDialog(QWidget *parent);

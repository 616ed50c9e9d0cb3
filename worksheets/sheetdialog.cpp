#include "worksheets/sheetdialog.h"

#include "settings/settings.h"
#include "trainers/registry.h"
#include "widgets/access.h"
#include "worksheets/sheetcommand.h"
#include "worksheets/sheetpaint.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Arbeitsblatt drucken");

QLabel *BuddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton *NamedButton(const char *name, const QString &caption, const QString &spoken, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spoken);
    return button;
}
} // namespace

SheetDialog::SheetDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(kTitle);

    trainerBox = new QComboBox(this);
    trainerBox->setObjectName(QStringLiteral("trainerBox"));
    for (const TrainerEntry &entry : Trainers())
        trainerBox->addItem(QString::fromUtf8(entry.sheetTitle), QString::fromLatin1(entry.id));

    tasksBox = new QSpinBox(this);
    tasksBox->setObjectName(QStringLiteral("tasksBox"));
    tasksBox->setRange(kFewestTasks, kMostTasks);
    tasksBox->setValue(kDefaultTasks);
    tasksBox->setAccessibleName(QStringLiteral("Anzahl der Aufgaben"));

    versionBox = new QSpinBox(this);
    versionBox->setObjectName(QStringLiteral("versionBox"));
    versionBox->setRange(kFirstVersion, kLastVersion);
    versionBox->setValue(NewSheetVersion());
    versionBox->setAccessibleName(QStringLiteral("Version"));
    versionBox->setAccessibleDescription(
        QStringLiteral("Dieselbe Version ergibt mit demselben Trainer und derselben Anzahl dasselbe Blatt."));
    newVersionButton = NamedButton("newVersionButton", QStringLiteral("&Neue Version"),
                                   QStringLiteral("Neue Version"), this);

    saveButton = NamedButton("saveButton", QStringLiteral("&PDF speichern …"), QStringLiteral("PDF speichern"), this);
    printButton = NamedButton("printButton", QStringLiteral("&Drucken …"), QStringLiteral("Drucken"), this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addButton(saveButton, QDialogButtonBox::ActionRole);
    buttons->addButton(printButton, QDialogButtonBox::ActionRole);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("Schließen"));

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);
    statusLabel->setAccessibleDescription(QStringLiteral("Meldung"));

    auto *versionRow = new QHBoxLayout;
    versionRow->addWidget(versionBox);
    versionRow->addWidget(newVersionButton);
    versionRow->addStretch();
    auto *form = new QFormLayout;
    QLabel *trainerLabel = BuddyLabel(QStringLiteral("&Trainer:"), trainerBox, this);
    NameByValue(trainerBox, trainerLabel, QStringLiteral("Trainer"));
    form->addRow(trainerLabel, trainerBox);
    form->addRow(BuddyLabel(QStringLiteral("&Anzahl der Aufgaben:"), tasksBox, this), tasksBox);
    form->addRow(BuddyLabel(QStringLiteral("&Version:"), versionBox, this), versionRow);
    auto *note = new QLabel(QStringLiteral("Die Lösungen folgen auf eigenen Seiten."), this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(statusLabel);
    layout->addWidget(buttons);

    SetDialogTabOrder(this, {trainerBox, tasksBox, versionBox, newVersionButton}, buttons);

    connect(newVersionButton, &QPushButton::clicked, this, [this] {
        // Always another number than the one shown.
        const int shown = versionBox->value();
        int next = NewSheetVersion();
        if (next == shown)
            next = shown % kLastVersion + kFirstVersion;
        versionBox->setValue(next);
    });
    connect(saveButton, &QPushButton::clicked, this, &SheetDialog::askAndSave);
    connect(printButton, &QPushButton::clicked, this, &SheetDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (QSpinBox *box : {tasksBox, versionBox})
        QuietWhenLeft(box, box->findChild<QLineEdit *>());
    saveButton->setDefault(true);
    trainerBox->setFocus();
}

Sheet SheetDialog::sheet() const
{
    return MakeSheet(*FindTrainer(trainerBox->currentData().toString()), tasksBox->value(),
                     versionBox->value(), ThisRun().chosen.wholeSolutionsOnly);
}

bool SheetDialog::saveAs(const QString &path)
{
    const bool written = WriteSheetPdf(sheet(), path);
    tell(written ? QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path))
                 : QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path)));
    return written;
}

void SheetDialog::askAndSave()
{
    const QString option = trainerBox->currentData().toString();
    const QString suggested = QDir::home().filePath(
        QStringLiteral("Arbeitsblatt-%1-%2.pdf").arg(option).arg(versionBox->value()));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblatt als PDF speichern"), suggested,
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    saveAs(path);
}

void SheetDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Arbeitsblatt"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(kTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintSheet(sheet(), printer);
    tell(QStringLiteral("Das Arbeitsblatt ist an den Drucker gegangen."));
}

void SheetDialog::tell(const QString &text)
{
    statusLabel->setText(text);
    Announce(statusLabel, text);
}

void ShowWorksheetDialog(QWidget *parent)
{
    SheetDialog dialog(parent);
    dialog.exec();
}

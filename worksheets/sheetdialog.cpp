/*
 * Builds the modal dialog in which a teacher describes a worksheet and then saves it as a PDF or
 * prints it. The widgets hold all the state: options() and solutions() read them afresh, sheet()
 * makes a sheet from them, and the page count, saving and printing start from there. Changing a
 * field recounts the pages, while the outcome of saving or printing goes through tell() to the
 * status line. The constructor sets the starting values before it connects the signals, so it has
 * to bring the dependent widgets up to date itself.
 */
#include "worksheets/sheetdialog.h"

#include "settings/settings.h"
#include "trainers/registry.h"
#include "widgets/access.h"
#include "worksheets/sheetcommand.h"
#include "worksheets/sheetpaint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Arbeitsblatt drucken");

// The "&" in the text marks the label's shortcut key, which moves the focus to the buddy, since a
// label takes no input itself.
QLabel *BuddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The caption may carry "&" and "…", as in "&PDF speichern …"; `spoken` is the same name without
// them, for screen readers.
QPushButton *NamedButton(const char *name, const QString &caption, const QString &spoken, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spoken);
    return button;
}

QCheckBox *NamedCheckBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// "1 Seite", "3 Seiten"
QString PageCount(int pages) { return pages == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(pages); }
} // namespace

SheetDialog::SheetDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(kTitle);

    trainerBox = new QComboBox(this);
    trainerBox->setObjectName(QStringLiteral("trainerBox"));
    // The title is for reading only; the id travels as item data, and options() and askAndSave()
    // go by it. A reworded title therefore changes neither the sheet nor the suggested file name.
    for (const TrainerEntry &entry : Trainers())
        trainerBox->addItem(QString::fromUtf8(entry.sheetTitle), QString::fromLatin1(entry.id));

    levelBox = new QComboBox(this);
    levelBox->setObjectName(QStringLiteral("levelBox"));
    for (const Level level : kLevels)
        levelBox->addItem(QString::fromUtf8(LevelName(level)), static_cast<int>(level));
    // Looked up by value, so the default level stays selected whatever the order of kLevels.
    levelBox->setCurrentIndex(levelBox->findData(static_cast<int>(kDefaultLevel)));

    tasksBox = new QSpinBox(this);
    tasksBox->setObjectName(QStringLiteral("tasksBox"));
    // The range comes before the value: a spin box clamps what it is given to its current range,
    // which at first is 0 to 99.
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
    solutionsBox = new QComboBox(this);
    solutionsBox->setObjectName(QStringLiteral("solutionsBox"));
    // The first entry added to an empty combo box becomes the current one, so the dialog opens
    // with solutions included. The item data are the enum's values, which solutions() casts back.
    solutionsBox->addItem(QStringLiteral("mit Lösungen"), static_cast<int>(SheetSolutions::With));
    solutionsBox->addItem(QStringLiteral("ohne Lösungen"), static_cast<int>(SheetSolutions::Without));
    solutionsBox->addItem(QStringLiteral("nur Lösungen"), static_cast<int>(SheetSolutions::Only));
    solutionsBox->setAccessibleName(QStringLiteral("Lösungen"));
    wholeNumbersBox = NamedCheckBox("wholeNumbersBox", QStringLiteral("Nur Gleichungen mit ganz&zahliger Lösung"), this);
    wholeNumbersBox->setChecked(ThisRun().chosen.wholeSolutionsOnly);
    groupsBox = NamedCheckBox("groupsBox", QStringLiteral("Zwei &Gruppen (A und B) mit einem Lösungsteil"), this);
    pagesLabel = new QLabel(this);
    pagesLabel->setObjectName(QStringLiteral("pagesLabel"));
    pagesLabel->setWordWrap(true);

    newVersionButton = NamedButton("newVersionButton", QStringLiteral("&Neue Version"),
                                   QStringLiteral("Neue Version"), this);

    saveButton = NamedButton("saveButton", QStringLiteral("&PDF speichern …"), QStringLiteral("PDF speichern"), this);
    printButton = NamedButton("printButton", QStringLiteral("&Drucken …"), QStringLiteral("Drucken"), this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // The action role only reports a click. Neither button accepts or closes the dialog, so the
    // teacher can save, change a field and print in one sitting.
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
    QLabel *levelLabel = BuddyLabel(QStringLiteral("&Stufe:"), levelBox, this);
    NameByValue(levelBox, levelLabel, QStringLiteral("Stufe"));
    form->addRow(levelLabel, levelBox);
    form->addRow(BuddyLabel(QStringLiteral("&Anzahl der Aufgaben:"), tasksBox, this), tasksBox);
    // The row's field is a layout, for which the form cannot choose a buddy itself; the label is
    // tied to the spin box by hand.
    form->addRow(BuddyLabel(QStringLiteral("&Version:"), versionBox, this), versionRow);
    QLabel *solutionsLabel = BuddyLabel(QStringLiteral("&Lösungen:"), solutionsBox, this);
    NameByValue(solutionsBox, solutionsLabel, QStringLiteral("Lösungen"));
    form->addRow(solutionsLabel, solutionsBox);
    // The empty label keeps the check box in the column of the fields.
    form->addRow(QString(), wholeNumbersBox);
    form->addRow(QString(), groupsBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(pagesLabel);
    layout->addWidget(statusLabel);
    layout->addWidget(buttons);

    SetDialogTabOrder(this, {trainerBox, levelBox, tasksBox, versionBox, newVersionButton, solutionsBox, wholeNumbersBox, groupsBox},
                      buttons);

    connect(newVersionButton, &QPushButton::clicked, this, [this] {
        // Always another number than the one shown.
        const int shown = versionBox->value();
        // The draw may hit the shown number; then the following one is taken, wrapping at the end.
        // Were the versions 1 to 99, 7 would give 7 % 99 + 1 = 8, and 99 would give 99 % 99 + 1 =
        // 1. Setting a different value also triggers the recount of the pages.
        int next = NewSheetVersion();
        if (next == shown)
            next = shown % kLastVersion + kFirstVersion;
        versionBox->setValue(next);
    });
    connect(saveButton, &QPushButton::clicked, this, &SheetDialog::askAndSave);
    connect(printButton, &QPushButton::clicked, this, &SheetDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *printKey = new QShortcut(QKeySequence::Print, this);
    connect(printKey, &QShortcut::activated, this, &SheetDialog::print);

    // The setting for whole solutions shapes equations only, and leicht's are whole anyway.
    const auto fitChoices = [this] {
        // Disabling leaves the tick as it is, so it is still there when the teacher comes back to
        // equations. options() passes it on even while the box is disabled.
        wholeNumbersBox->setEnabled(trainerBox->currentData().toString() == QLatin1String(trainer::kEquations)
                                    && levelBox->currentData().toInt() != static_cast<int>(Level::Easy));
    };
    // The first selection was made before any signal was connected, so the box is fitted once by
    // hand.
    fitChoices();
    for (QComboBox *box : {trainerBox, levelBox})
        connect(box, &QComboBox::currentIndexChanged, this, fitChoices);
    for (QComboBox *box : {trainerBox, levelBox, solutionsBox})
        connect(box, &QComboBox::currentIndexChanged, this, &SheetDialog::showPages);
    for (QSpinBox *box : {tasksBox, versionBox})
        connect(box, &QSpinBox::valueChanged, this, &SheetDialog::showPages);
    for (QCheckBox *box : {wholeNumbersBox, groupsBox})
        connect(box, &QCheckBox::toggled, this, &SheetDialog::showPages);
    // Fills the page label for the starting values, for which no signal has reached showPages().
    showPages();

    // The editor is found as a child because QSpinBox keeps its lineEdit() protected.
    for (QSpinBox *box : {tasksBox, versionBox})
        QuietWhenLeft(box, box->findChild<QLineEdit *>());
    // Enter saves, unless another button has the focus.
    saveButton->setDefault(true);
    trainerBox->setFocus();
}

SheetOptions SheetDialog::options() const
{
    SheetOptions options;
    options.trainer = FindTrainer(trainerBox->currentData().toString());
    options.tasks = tasksBox->value();
    options.version = versionBox->value();
    options.wholeSolutionsOnly = wholeNumbersBox->isChecked();
    // A count, not a flag: one group without the tick, two with it.
    options.groups = groupsBox->isChecked() ? 2 : 1;
    options.level = static_cast<Level>(levelBox->currentData().toInt());
    return options;
}

// Made anew at each call and not kept, so a sheet cannot lag behind the fields.
Sheet SheetDialog::sheet() const { return MakeSheet(options()); }

SheetSolutions SheetDialog::solutions() const { return static_cast<SheetSolutions>(solutionsBox->currentData().toInt()); }

void SheetDialog::showPages()
{
    // Lays the whole sheet out without drawing it, using the same layout code as saving and
    // printing.
    const SheetPages pages = CountSheetPages(sheet(), solutions());
    switch (solutions()) {
    case SheetSolutions::With:
        // Both arguments go in at one pass, hence the number as a string. With a count of 3 and
        // keyFrom 2 it reads "3 Seiten; die Lösungen beginnen auf Seite 2." Only this case names
        // the page: without solutions there is none, and with solutions only it is page 1.
        pagesLabel->setText(QStringLiteral("%1; die Lösungen beginnen auf Seite %2.")
                                .arg(PageCount(pages.count), QString::number(pages.keyFrom)));
        break;
    case SheetSolutions::Without:
        pagesLabel->setText(QStringLiteral("%1, ohne Lösungen.").arg(PageCount(pages.count)));
        break;
    case SheetSolutions::Only:
        pagesLabel->setText(QStringLiteral("Nur die Lösungen: %1.").arg(PageCount(pages.count)));
        break;
    }
}

// Asks nothing and takes the path as given. `why` is filled only on failure, and then it is shown
// in place of the success message.
bool SheetDialog::saveAs(const QString &path)
{
    QString why;
    const bool written = WriteSheetPdf(sheet(), path, solutions(), &why);
    tell(written ? QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path)) : why);
    return written;
}

void SheetDialog::askAndSave()
{
    const QString option = trainerBox->currentData().toString();
    // The id and version tell the suggested files apart: version 7 ends in "-7.pdf".
    const QString suggested = QDir::home().filePath(
        QStringLiteral("Arbeitsblatt-%1-%2.pdf").arg(option).arg(versionBox->value()));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblatt als PDF speichern"), suggested,
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    // An empty path means the teacher cancelled; the status line keeps its last message.
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    saveAs(path);
}

void SheetDialog::print()
{
    // One sheet serves both the page count handed to the print dialog and the painting, so the two
    // agree.
    const Sheet shown = sheet();
    // The teacher may print some pages only, say the pupils' copies without the key.
    if (!PrintWithDialog(this, QStringLiteral("Arbeitsblatt"), kTitle, CountSheetPages(shown, solutions()).count,
                         [&](QPrinter &printer) { PrintSheet(shown, printer, solutions()); }))
        return;
    // Reached only when PrintWithDialog returns true. If the printing library cannot be loaded, it
    // has shown its own warning and returned false.
    tell(QStringLiteral("Das Arbeitsblatt ist an den Drucker gegangen."));
}

// The label and the announcement get the same text, so what is seen and what is announced cannot
// differ.
void SheetDialog::tell(const QString &text)
{
    statusLabel->setText(text);
    Announce(statusLabel, text);
}

void ShowWorksheetDialog(QWidget *parent)
{
    // Lives only for this call: exec() blocks until the dialog closes, and the next opening starts
    // from the defaults again.
    SheetDialog dialog(parent);
    dialog.exec();
}

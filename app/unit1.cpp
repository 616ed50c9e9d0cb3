#include "app/unit1.h"

#include "worksheets/sheetdialog.h"

#include "helpers/chance.h"
#include "record/progress.h"
#include "settings/settingsdialog.h"
#include "trainers/practice.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/access.h"
#include "widgets/controls.h"
#include "widgets/tile.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

TForm1 *Form1 = nullptr;

namespace {
// The widest the start page grows, in average characters of the window's font.
constexpr int kPageChars = 130;

QMenu *SubMenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *Entry(QWidget *parent, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QLabel *Heading(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    label->setFont(font);
    return label;
}

QPushButton *PageButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}
} // namespace

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quadrilo"));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    MenuItem1 = Entry(this, "MenuItem1", QStringLiteral("&Voreinstellungen"));
    MenuItem14 = SubMenu(this, "MenuItem14", QStringLiteral("Algebra &7"));
    MenuItem3 = SubMenu(MenuItem14, "MenuItem3", QStringLiteral("&Terme"));
    MenuItem5 = Entry(MenuItem3, "MenuItem5", QStringLiteral("&Einsetzungsgleichheit"));
    MenuItem4 = Entry(MenuItem14, "MenuItem4", QStringLiteral("&Gleichungen"));
    MenuItem2 = SubMenu(this, "MenuItem2", QStringLiteral("Algebra &8"));
    MenuItem6 = SubMenu(MenuItem2, "MenuItem6", QStringLiteral("&Funktionen"));
    MenuItem7 = Entry(MenuItem6, "MenuItem7", QStringLiteral("&Proportionale Funktionen"));
    MenuItem9 = SubMenu(MenuItem6, "MenuItem9", QStringLiteral("&Lineare Funktionen"));
    MenuItem11 = Entry(MenuItem9, "MenuItem11", QStringLiteral("&Graph Zeichnen"));
    MenuItem10 = Entry(MenuItem9, "MenuItem10", QStringLiteral("&Funktionsgleichung"));
    MenuItem12 = Entry(MenuItem9, "MenuItem12", QStringLiteral("&Steigung ausrechnen"));
    MenuItem8 = Entry(MenuItem9, "MenuItem8", QStringLiteral("Y-&Achsenabschnitt"));
    MenuItem13 = Entry(MenuItem9, "MenuItem13", QStringLiteral("Funktionsgleichung aus zwei &Punkten"));

    MainMenu1->addAction(MenuItem1);
    MainMenu1->addMenu(MenuItem14);
    MenuItem14->addMenu(MenuItem3);
    MenuItem3->addAction(MenuItem5);
    MenuItem14->addAction(MenuItem4);
    MainMenu1->addMenu(MenuItem2);
    MenuItem2->addMenu(MenuItem6);
    MenuItem6->addAction(MenuItem7);
    MenuItem6->addMenu(MenuItem9);
    MenuItem9->addAction(MenuItem11);
    MenuItem9->addAction(MenuItem10);
    MenuItem9->addAction(MenuItem12);
    MenuItem9->addAction(MenuItem8);
    MenuItem9->addAction(MenuItem13);

    connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    connect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
    connect(MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    connect(MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    connect(MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    connect(MenuItem11, &QAction::triggered, this, &TForm1::MenuItem11Click);
    connect(MenuItem12, &QAction::triggered, this, &TForm1::MenuItem12Click);
    connect(MenuItem13, &QAction::triggered, this, &TForm1::MenuItem13Click);

    buildStartPage();

    // The restored size, centred on the screen.
    resize(648, 447);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::MenuItem1Click() { EditSettings(this); }

void TForm1::MenuItem4Click() { showTrainer(Form2); }

void TForm1::MenuItem5Click()
{
    Reseed();
    showTrainer(Form3);
}

void TForm1::MenuItem7Click()
{
    Form4->enterMode(unit4::Mode::Proportional);
    showTrainer(Form4);
}

void TForm1::MenuItem11Click()
{
    Form4->enterMode(unit4::Mode::Graph);
    showTrainer(Form4);
}

void TForm1::MenuItem10Click()
{
    Form4->enterMode(unit4::Mode::Equation);
    showTrainer(Form4);
}

void TForm1::MenuItem13Click()
{
    Form4->enterMode(unit4::Mode::TwoPoints);
    showTrainer(Form4);
}

void TForm1::MenuItem12Click()
{
    Form5->enterMode(unit5::Mode::Slope);
    showTrainer(Form5);
}

void TForm1::MenuItem8Click()
{
    Form5->enterMode(unit5::Mode::Intercept);
    showTrainer(Form5);
}

void TForm1::buildStartPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("startPageContent"));
    auto *grid = new QGridLayout(page);
    const int em = fontMetrics().height();
    grid->setContentsMargins(em, em, em, em);
    grid->setHorizontalSpacing(em);
    grid->setVerticalSpacing(em * 2 / 3);

    // Every tile leaves room for a busy day's record, so that tiles side by side line up.
    DayCounts busy;
    busy.byResult.fill(999);
    const QString room = QString::fromStdString(TodaySummary(busy));
    const auto tile = [page, &room](const char *name, const char *caption) {
        return new Tile(page, name, QString::fromUtf8(caption), room);
    };
    grid->addWidget(Heading(page, "algebra7Heading", QStringLiteral("Algebra 7")), 0, 0, 1, 2);
    equationsTile = tile("equationsTile", trainer::kEquations);
    substitutionTile = tile("substitutionTile", trainer::kSubstitution);
    grid->addWidget(Heading(page, "algebra8Heading", QStringLiteral("Algebra 8")), 2, 0, 1, 2);
    graphTile = tile("graphTile", trainer::kGraph);
    functionEquationTile = tile("functionEquationTile", trainer::kFunctionEquation);
    twoPointsTile = tile("twoPointsTile", trainer::kTwoPoints);
    proportionalTile = tile("proportionalTile", trainer::kProportional);
    slopeTile = tile("slopeTile", trainer::kSlope);
    interceptTile = tile("interceptTile", trainer::kIntercept);
    // Two tiles a row, in the order of the menu's captions.
    const std::pair<Tile *, void (TForm1::*)()> tiles[] = {
        {equationsTile, &TForm1::MenuItem4Click},  {substitutionTile, &TForm1::MenuItem5Click},
        {graphTile, &TForm1::MenuItem11Click},     {functionEquationTile, &TForm1::MenuItem10Click},
        {twoPointsTile, &TForm1::MenuItem13Click}, {proportionalTile, &TForm1::MenuItem7Click},
        {slopeTile, &TForm1::MenuItem12Click},     {interceptTile, &TForm1::MenuItem8Click},
    };
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        const int row = i < 2 ? 1 : 3 + static_cast<int>(i - 2) / 2;
        grid->addWidget(tiles[i].first, row, static_cast<int>(i % 2));
        connect(tiles[i].first, &QPushButton::clicked, this, tiles[i].second);
    }

    saveProgressButton = PageButton(page, "saveProgressButton", QStringLiteral("Fortschritt als CSV speichern …"));
    clearProgressButton = PageButton(page, "clearProgressButton", QStringLiteral("Fortschritt löschen …"));
    worksheetButton = PageButton(page, "worksheetButton", QStringLiteral("Arbeitsblatt drucken …"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(em / 2);
    buttons->addWidget(saveProgressButton);
    buttons->addWidget(clearProgressButton);
    buttons->addWidget(worksheetButton);
    buttons->addStretch();
    grid->setRowMinimumHeight(5, em / 3);
    grid->addLayout(buttons, 6, 0, 1, 2);
    connect(saveProgressButton, &QPushButton::clicked, this, &TForm1::saveProgressClick);
    connect(clearProgressButton, &QPushButton::clicked, this, &TForm1::clearProgressClick);
    connect(worksheetButton, &QPushButton::clicked, this, [this] { ShowWorksheetDialog(this); });

    messageLabel = new QLabel(page);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    messageLabel->hide();
    grid->addWidget(messageLabel, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // On a wide screen the tiles stay a size that reads at a glance.
    page->setMaximumWidth(fontMetrics().averageCharWidth() * kPageChars);

    SetTabOrder({equationsTile, substitutionTile, graphTile, functionEquationTile, twoPointsTile, proportionalTile,
                 slopeTile, interceptTile, saveProgressButton, clearProgressButton, worksheetButton});

    startPage = new QScrollArea(this);
    startPage->setObjectName(QStringLiteral("startPage"));
    startPage->setFrameShape(QFrame::NoFrame);
    startPage->setFocusPolicy(Qt::NoFocus);
    startPage->setWidgetResizable(true);
    startPage->setWidget(page);
    setCentralWidget(startPage);
    // A screen reader names every pane it passes on the way to a tile, the
    // scroll area's own parts too.
    for (QWidget *pane : {static_cast<QWidget *>(startPage), startPage->viewport(), page})
        pane->setAccessibleName(QStringLiteral("Startseite"));
    const std::pair<const char *, const char *> bars[] = {{"qt_scrollarea_hcontainer", "Bildlauf waagrecht"},
                                                          {"qt_scrollarea_vcontainer", "Bildlauf senkrecht"}};
    for (const auto &[name, caption] : bars)
        if (auto *bar = startPage->findChild<QWidget *>(QString::fromLatin1(name)))
            bar->setAccessibleName(QString::fromUtf8(caption));
}

void TForm1::showTrainer(Form *form)
{
    // A task set before the record is open would go unrecorded.
    openPendingRecord();
    form->ShowModal();
    showRecord();
}

void TForm1::openRecord(const QString &path)
{
    OpenProgress(path);
    showRecord();
}

void TForm1::openRecordAfterFirstPaint(const QString &path)
{
    m_pendingRecord = path;
    equationsTile->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == equationsTile && event->type() == QEvent::Paint && !m_pendingRecord.isEmpty())
        QTimer::singleShot(0, this, &TForm1::openPendingRecord);
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::openPendingRecord()
{
    if (m_pendingRecord.isEmpty())
        return;
    equationsTile->removeEventFilter(this);
    openRecord(std::exchange(m_pendingRecord, QString()));
}

void TForm1::showRecord()
{
    ProgressStore *store = Progress();
    const QDate today = QDate::currentDate();
    for (Tile *tile : {equationsTile, substitutionTile, graphTile, functionEquationTile, twoPointsTile,
                       proportionalTile, slopeTile, interceptTile})
        tile->setDetail(store ? QString::fromStdString(TodaySummary(store->countsOn(today, tile->text()))) : QString());
    // Each sentence about the record is said once, when it first holds.
    if (store && store->notice() != m_toldNotice) {
        const QString notice = store->notice();
        say(notice.startsWith(m_toldNotice) ? notice.mid(m_toldNotice.size()).trimmed() : notice);
        m_toldNotice = notice;
    }
}

void TForm1::say(const QString &message)
{
    messageLabel->setText(message);
    messageLabel->setVisible(!message.isEmpty());
    Announce(messageLabel, message);
}

void TForm1::saveProgressClick()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, QStringLiteral("Fortschritt als CSV speichern"),
                       QDir(folder).filePath(QStringLiteral("fortschritt.csv")),
                       QStringLiteral("CSV-Dateien (*.csv)"));
    dialog.setObjectName(QStringLiteral("saveProgressDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString shown = QDir::toNativeSeparators(path);
    say(store->writeCsv(path) ? QStringLiteral("Der Fortschritt steht jetzt in „%1“.").arg(shown)
                              : QStringLiteral("Der Fortschritt konnte nicht in „%1“ gespeichert werden.").arg(shown));
}

void TForm1::clearProgressClick()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fortschritt löschen"),
                    QStringLiteral("Soll der ganze aufgezeichnete Fortschritt gelöscht werden?"), QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("clearProgressQuestion"));
    box.setInformativeText(QStringLiteral("Das lässt sich nicht rückgängig machen."));
    QPushButton *yes = box.addButton(QStringLiteral("&Löschen"), QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    yes->setObjectName(QStringLiteral("clearProgressYes"));
    no->setObjectName(QStringLiteral("clearProgressNo"));
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() != yes)
        return;
    say(store->clear() ? QStringLiteral("Der Fortschritt ist gelöscht.")
                       : QStringLiteral("Der Fortschritt konnte nicht gelöscht werden."));
    showRecord();
}

#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "helpers/rounding.h"
#include "rules/graph.h"
#include "rules/wording.h"
#include "trainers/captions.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

#include <QPalette>

TForm4 *Form4 = nullptr;

namespace unit4 {
std::int32_t X1 = 0, M = 0;
TClickPair P;

void ResetModule()
{
    X1 = M = 0;
    P = {};
}

namespace {
// Title and new-task caption of each mode, in the order of Mode.
struct ModeTexts {
    const char *title, *newTask;
};
constexpr ModeTexts kModes[] = {
    {"Graph einer lineare Funktion zeichnen", "Neue &Funktion"},
    {"Funktionsgleichung linearer Funktionen", "Neuer &Graph"},
    {"Von zwei Punkten zu linearen Funktionen", kNewPointsCaption},
};
const ModeTexts &TextsOf(Mode mode) { return kModes[static_cast<int>(mode)]; }
} // namespace

QString Title(Mode mode) { return QString::fromUtf8(TextsOf(mode).title); }

QString NewTaskCaption(Mode mode) { return QString::fromUtf8(TextsOf(mode).newTask); }

QString EquationText(std::int32_t m, std::int32_t c)
{
    QString slope;
    if (m == -1)
        slope = QStringLiteral("-x");
    else if (m == 1)
        slope = QStringLiteral("x");
    else if (m != 0)
        slope = IntegerCaption(m) + QStringLiteral("x");

    QString text = QStringLiteral("y(x) = ") + slope;
    if (c > 0)
        text += QStringLiteral(" + ") + IntegerCaption(c);
    else if (c < 0)
        text += QStringLiteral(" - ") + IntegerCaption(c).mid(1);
    return text;
}
} // namespace unit4

using namespace unit4;

namespace {
using plane::kHighest;
using plane::kLowest;
using plane::kScale;
// koordinatensystem places the lowest x value and the highest y value here.
constexpr std::int32_t kMarginLeft = 50, kMarginTop = 20;
// The drawing area that a task fills white.
constexpr std::int32_t kAreaRight = 600, kAreaBottom = 550;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The keyboard's big step: half a unit, from one grid or half-grid line to the next.
constexpr int kHalfUnit = kScale / 2;

const QString kClickInstruction = QStringLiteral("Klicke zwei Punkte auf der Geraden an");
const QString kEquationInstruction = QStringLiteral("Gebe die Zuordnungsvorschrift der Funktion an");

QString CrosshairName(QPoint at)
{
    return QStringLiteral("Zeichenfläche, Fadenkreuz bei ") + DrawingDescription::PointText(at);
}
} // namespace

TForm4::TForm4() : Form("Form4", QStringLiteral("Form4"))
{
    setClientSize(980, 635);

    Panel1 = new Panel(this, "Panel1", 8, 552, 969, 80);
    Label3 = new Label(Panel1, "Label3", 11, 19,
                       QStringLiteral("y(x)=") + QString(19, QLatin1Char(' ')) + QStringLiteral("x +"));
    Edit1 = new Edit(Panel1, "Edit1", 48, 15, 37, 23);
    Edit2 = new Edit(Panel1, "Edit2", 120, 16, 43, 23);
    Label1 = new Label(Panel1, "Label1", 240, 19, QString());
    Label2 = new Label(Panel1, "Label2", 440, 50, QString());
    Button1 = new Button(Panel1, "Button1", 8, 48, 223, 25, QStringLiteral("Koordinatensystem &löschen"));
    Button2 = new Button(Panel1, "Button2", 240, 48, 75, 25, QStringLiteral("&Prüfen"));
    Button3 = new Button(Panel1, "Button3", 320, 48, 112, 25, QStringLiteral("Neuer &Punkt"));
    BitBtn1 = new CloseButton(Panel1, "BitBtn1", 856, 43, 104, 30, QStringLiteral("&Schließen"));

    drawingArea = new PointerSurface(this, "drawingArea", QRect(0, 0, kAreaRight, kAreaBottom),
                                        QPoint(plane::kOriginX, plane::kOriginY), kHalfUnit);

    SetTabOrder({Button1, Button2, Button3, Edit1, Edit2, BitBtn1, drawingArea});
    setActiveControl(Button1);

    Edit1->setAccessibleName(QStringLiteral("Steigung m"));
    Edit2->setAccessibleName(QStringLiteral("y-Achsenabschnitt"));
    Label1->setAccessibleDescription(QStringLiteral("Anweisung und Bewertung"));
    Label3->setAccessibleDescription(QStringLiteral("Funktionsgleichung"));
    Panel1->setAccessibleName(QStringLiteral("Bedienleiste"));
    drawingArea->setAccessibleName(CrosshairName(drawingArea->position()));
    describe();

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(this, &Form::mouseDown, this, &TForm4::FormMouseDown);
    connect(drawingArea, &PointerSurface::moved, this,
            [this](QPoint at) { drawingArea->setAccessibleName(CrosshairName(at)); });
    connect(this, &Form::erased, this, [this] {
        m_description.clear();
        describe();
    });

    FormCreate();
}

void TForm4::enterMode(Mode mode)
{
    setWindowTitle(Title(mode));
    Button3->setText(NewTaskCaption(mode));
    if (mode != Mode::TwoPoints) {
        const bool fields = mode == Mode::Equation;
        Edit1->setVisible(fields);
        Edit2->setVisible(fields);
        Label1->setCaption(QString());
        Label2->setCaption(QString());
    }
    // Both fields visible: the frame around them, so that no field hides a character.
    if (mode == Mode::Equation || (mode == Mode::TwoPoints && Edit1->isVisibleTo(this)))
        Label3->setCaption(kEquationFrame);
    ANZ = 0;
}

bool TForm4::titleSays(Mode mode) const { return windowTitle() == Title(mode); }

bool TForm4::buttonSays(Mode mode) const { return Button3->text() == NewTaskCaption(mode); }

void TForm4::FormCreate() { Reseed(); }

QColor TForm4::buttonFace() const { return palette().color(QPalette::Button); }

void TForm4::Button1Click() { Refresh(); }

void TForm4::koordinatensystem(std::int32_t UGX, std::int32_t OGX, std::int32_t UGY, std::int32_t OGY,
                               std::int32_t AB)
{
    Canvas &c = canvas();
    const std::int32_t NX = kMarginLeft - AB * UGX;
    const std::int32_t NY = kMarginTop + AB * OGY;
    const std::int32_t left = NX + AB * UGX, right = NX + AB * OGX;
    const std::int32_t bottom = NY - AB * UGY, top = NY - AB * OGY;

    auto Raster = [&] {
        c.setPenColor(kRed);
        c.setPenStyle(Qt::SolidLine);
        for (std::int32_t j = UGY; j <= OGY; ++j) {
            if (j == 0)
                continue;
            c.moveTo(left, NY - AB * j);
            c.lineTo(right, NY - AB * j);
        }
        for (std::int32_t i = UGX; i <= OGX; ++i) {
            if (i == 0)
                continue;
            c.moveTo(NX + AB * i, bottom);
            c.lineTo(NX + AB * i, top);
        }
    };

    auto HRaster = [&] {
        c.setPenColor(kRed);
        c.setPenStyle(Qt::DotLine);
        for (std::int32_t j = UGY; j <= OGY - 1; ++j) {
            const auto y = static_cast<std::int32_t>(RoundHalfEven(NY - (j + 0.5L) * AB));
            c.moveTo(left, y);
            c.lineTo(right, y);
        }
        for (std::int32_t i = UGX; i <= OGX - 1; ++i) {
            const auto x = static_cast<std::int32_t>(RoundHalfEven(NX + (i + 0.5L) * AB));
            c.moveTo(x, bottom);
            c.lineTo(x, top);
        }
        c.setPenStyle(Qt::SolidLine);
    };

    Raster();
    HRaster();
    m_description.coordinateSystem();
    c.setPenColor(kBlack);

    c.textOut(NX - 3, 2, QStringLiteral("^"));
    c.moveTo(NX, 4);
    c.lineTo(NX, bottom + 10);
    c.textOut(NX + 5, 0, QStringLiteral("y"));

    c.textOut(right + 8, NY - 7, QStringLiteral(">"));
    c.moveTo(left - 10, NY);
    c.lineTo(right + 15, NY);
    c.textOut(right + 14, NY + 5, QStringLiteral("x"));

    for (std::int32_t j = UGY; j <= OGY; ++j) {
        if (j == 0)
            continue;
        c.moveTo(NX - 5, NY - AB * j);
        c.lineTo(NX + 5, NY - AB * j);
        c.textOut(j > 0 ? NX - 18 : NX - 20, NY - AB * j - 8, IntegerCaption(j));
    }
    for (std::int32_t i = UGX; i <= OGX; ++i) {
        if (i == 0)
            continue;
        c.moveTo(NX + AB * i, NY - 5);
        c.lineTo(NX + AB * i, NY + 5);
        c.textOut(i == 10 ? NX + AB * i - 7 : NX + AB * i - 3, NY + 5, IntegerCaption(i));
    }
}

void TForm4::Button3Click()
{
    Canvas &c = canvas();
    c.fillAll();
    m_description.clear();

    if (buttonSays(Mode::Graph)) {
        M = RandomBelow(10) - 5;
        C = RandomBelow(10) - 5;
        Label3->setCaption(EquationText(M, C));
        c.setBrushColor(kWhite);
        c.rectangle(0, 0, kAreaRight, kAreaBottom);
        koordinatensystem(kLowest, kHighest, kLowest, kHighest, kScale);
        c.setBrushColor(buttonFace());
        c.setPenColor(kBlack);
        Label1->setCaption(kClickInstruction);
    }

    if (!buttonSays(Mode::Equation)) {
        Reseed();
        X1 = RandomBelow(9) + 1;
        Edit1->setText(IntegerCaption(X1));
    } else {
        Label1->setCaption(kEquationInstruction);
        Label2->setCaption(QString());
        Label3->setCaption(kEquationFrame);
        Edit1->clear();
        Edit2->clear();
        Zufall();
        Geradenzeichnen();
    }
    describe();
}

void TForm4::Zufall()
{
    Reseed();
    X1 = RandomBelow(11) - 5;
    Edit1->clear();
    YA = RandomBelow(11) - 5;
}

void TForm4::Geradenzeichnen()
{
    auto TX = [](std::int32_t x) { return plane::PixelX(x); };
    auto TY = [](double y) { return plane::PixelY(y); };
    auto F = [this](std::int32_t x) -> double { return static_cast<double>(static_cast<long double>(X1) * x + YA); };

    Canvas &c = canvas();
    c.setBrushColor(kWhite);
    c.rectangle(0, 0, kAreaRight, kAreaBottom);
    koordinatensystem(kLowest, kHighest, kLowest, kHighest, kScale);
    c.setPenColor(kBlack);
    c.moveTo(TX(kLowest), TY(F(kLowest)));
    c.lineTo(TX(kHighest), TY(F(kHighest)));
    // Two lattice points of the line, not its slope and intercept: those are what the pupil reads off.
    m_description.addLine(DrawingDescription::LineThrough({kLowest, YA + kLowest * X1}, {kHighest, YA + kHighest * X1}));
    c.setBrushColor(buttonFace());
}

void TForm4::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    Canvas &c = canvas();
    ++ANZ;
    // Beyond the two slots nothing is stored: no mode reads P then.
    if (ANZ == 1 || ANZ == 2)
        P[ANZ] = TPoint{X, Y};
    if (buttonSays(Mode::Graph) && ANZ == 2) {
        const std::int32_t AALT = A, BALT = B;
        A = X;
        B = Y;
        c.moveTo(AALT, BALT - 1);
        c.lineTo(X, Y - 1);
        ANZ = 0;
    }
    A = X;
    B = Y;
    c.textOut(X - 2, Y - 7, QStringLiteral("x"));
    m_description.addMark(QPoint(X, Y));
    describe();
}

void TForm4::Button2Click() { pruefen(); }

void TForm4::pruefen()
{
    if (titleSays(Mode::Graph)) {
        Label1->setCaption(Caption(PointsVerdict(M, C, P[1], P[2])));
        Canvas &c = canvas();
        c.setPenColor(kGreen);
        c.moveTo(plane::PixelX(kLowest), plane::PixelY(C + kLowest * M));
        c.lineTo(plane::PixelX(kHighest), plane::PixelY(C + kHighest * M));
        c.setPenColor(kBlack);
        m_description.addLine(QStringLiteral("grüne Lösungsgerade ") + EquationText(M, C));
        describe();
    } else if (titleSays(Mode::Equation)) {
        Label1->setCaption(
            Caption(EquationVerdict(Edit1->text().toStdString(), Edit2->text().toStdString(), X1, YA)));
    }
}

void TForm4::describe() { drawingArea->setAccessibleDescription(m_description.text()); }

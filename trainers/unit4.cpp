#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "helpers/rounding.h"
#include "rules/graph.h"
#include "rules/wording.h"
#include "trainers/captions.h"
#include "widgets/access.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

TForm4 *Form4 = nullptr;

namespace unit4 {
std::int32_t X1 = 0, M = 0;
TClickPair P;
bool GraphTask = false, EquationTask = false;
TPoint PointP, PointQ;
TOriginLine OriginLine;

void ResetModule()
{
    X1 = M = 0;
    P = {};
    GraphTask = EquationTask = false;
    PointP = PointQ = {};
    OriginLine = {};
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
    {"Proportionale Funktionen", "Neue &Aufgabe"},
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

QString LineText(const Linear &line)
{
    const Rational m = line.a, c = line.b;
    QString slope;
    if (m.Den() != 1)
        slope = Caption(RationalText(m)) + QStringLiteral(" x");
    else if (m.Num() == 1 || m.Num() == -1)
        slope = m.Num() < 0 ? QStringLiteral("-x") : QStringLiteral("x");
    else if (!m.IsZero())
        slope = Caption(RationalText(m)) + QStringLiteral("x");

    QString text = QStringLiteral("y(x) = ") + slope;
    if (slope.isEmpty())
        return text + Caption(RationalText(c));
    if (c.Num() > 0)
        text += QStringLiteral(" + ") + Caption(RationalText(c));
    else if (c.Num() < 0)
        text += QStringLiteral(" - ") + Caption(RationalText(Neg(c)));
    return text;
}

QString TwoPointsInstruction(TPoint P, TPoint Q)
{
    auto point = [](const char *name, TPoint at) {
        return QString::fromLatin1(name) + QStringLiteral("( ") + IntegerCaption(at.X) + QStringLiteral(" | ")
               + IntegerCaption(at.Y) + QStringLiteral(" )");
    };
    return QStringLiteral("Gib die Funktionsgleichung der Geraden durch ") + point("P", P) + QStringLiteral(" und ")
           + point("Q", Q) + QStringLiteral(" an");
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
// The pupil's own line in the two-points mode and with proportional functions.
const QColor kPupil(255, 140, 0);

// The keyboard's big step: half a unit, from one grid or half-grid line to the next.
constexpr int kHalfUnit = kScale / 2;

const QString kClickInstruction = QStringLiteral("Klicke zwei Punkte auf der Geraden an");
const QString kEquationInstruction = QStringLiteral("Gebe die Zuordnungsvorschrift der Funktion an");
const QString kDrawInstruction
    = QStringLiteral("Zeichne den Graphen: klicke einen Punkt der Geraden an, nicht den Ursprung");
const QString kReadInstruction = QStringLiteral("Lies die Steigung m der Ursprungsgeraden ab und trage sie ein");

// The slopes of proportional functions, as numerator and denominator: each
// line passes through the lattice point (denominator | numerator) of the grid.
struct SlopeFraction {
    std::int32_t num, den;
};
constexpr SlopeFraction kOriginSlopes[] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {1, 4}, {3, 4}, {5, 4},
};
constexpr std::int32_t kOriginSlopeCount = sizeof(kOriginSlopes) / sizeof(kOriginSlopes[0]);

// How big the marks of the two-points task are, and where their names stand beside them.
constexpr int kDotRadius = 3;
constexpr int kNameRight = 6, kNameUp = 18;

// A line through the origin in words, by the lattice points farthest out in
// the grid, as the picture shows them.
QString OriginLineThrough(const Rational &m)
{
    const std::int32_t run = static_cast<std::int32_t>(m.Den());
    const std::int32_t rise = static_cast<std::int32_t>(m.Num());
    const std::int32_t k = kHighest / std::max(run, rise < 0 ? -rise : rise);
    return DrawingDescription::LineThrough({-k * run, -k * rise}, {k * run, k * rise});
}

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
    Label1->setAnnounced(true);
    Label3->setAccessibleDescription(QStringLiteral("Funktionsgleichung"));
    Panel1->setAccessibleName(QStringLiteral("Bedienleiste"));
    drawingArea->setAccessibleName(CrosshairName(drawingArea->position()));
    drawingArea->setSpokenPosition(&DrawingDescription::PointText);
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
    // No equation of a proportional task stays where another mode's task belongs.
    const bool fromOriginLine = titleSays(Mode::Proportional);
    setWindowTitle(Title(mode));
    Button3->setText(NewTaskCaption(mode));
    switch (mode) {
    case Mode::Graph:
    case Mode::Equation: {
        const bool fields = mode == Mode::Equation;
        Edit1->setVisible(fields);
        Edit2->setVisible(fields);
        Label1->setCaption(QString());
        Label2->setCaption(QString());
        if (fields || fromOriginLine)
            Label3->setCaption(kEquationFrame);
        break;
    }
    case Mode::TwoPoints:
    case Mode::Proportional:
        showTask(mode);
        break;
    }
    ANZ = 0;
    describe();
}

bool TForm4::titleSays(Mode mode) const { return windowTitle() == Title(mode); }

std::optional<Mode> TForm4::titleMode() const
{
    for (Mode mode : {Mode::Graph, Mode::Equation, Mode::TwoPoints, Mode::Proportional})
        if (titleSays(mode))
            return mode;
    return std::nullopt;
}

bool TForm4::hasTask(Mode mode)
{
    switch (mode) {
    case Mode::Graph:
        return GraphTask;
    case Mode::Equation:
        return EquationTask;
    case Mode::TwoPoints:
        return PointP.X != PointQ.X;
    case Mode::Proportional:
        return OriginLine.set;
    }
    return false;
}

void TForm4::showTask(Mode mode)
{
    const bool twoPoints = mode == Mode::TwoPoints;
    const bool reading = OriginLine.set && !OriginLine.drawing;
    Edit1->setVisible(twoPoints || reading);
    Edit2->setVisible(twoPoints);
    Label2->setCaption(QString());
    if (twoPoints) {
        Label1->setCaption(hasTask(mode) ? TwoPointsInstruction(PointP, PointQ) : QString());
        Label3->setCaption(kEquationFrame);
    } else if (!OriginLine.set) {
        Label1->setCaption(QString());
        Label3->setCaption(QString());
    } else {
        Label1->setCaption(reading ? kReadInstruction : kDrawInstruction);
        Label3->setCaption(reading ? kSlopeFrame : LineText({OriginLine.m, Rational()}));
    }
}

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

    if (buttonSays(Mode::TwoPoints) || buttonSays(Mode::Proportional)) {
        if (buttonSays(Mode::TwoPoints))
            newTwoPointsTask();
        else
            newProportionalTask();
        describe();
        return;
    }

    if (buttonSays(Mode::Graph)) {
        M = RandomBelow(10) - 5;
        C = RandomBelow(10) - 5;
        GraphTask = true;
        // The task's own pair of clicks begins.
        P.newTask();
        ANZ = 0;
        Label3->setCaption(EquationText(M, C));
        announce(QStringLiteral("Neue Funktion: ") + Caption(SpokenEquation(M, C)));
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
        // The function-equation task's slope is gone.
        EquationTask = false;
    } else {
        Zufall();
        announce(QStringLiteral("Neuer Graph: ") + Geradenzeichnen());
        Label1->setCaption(kEquationInstruction);
        Label2->setCaption(QString());
        Label3->setCaption(kEquationFrame);
        Edit1->clear();
        Edit2->clear();
    }
    describe();
}

void TForm4::Zufall()
{
    Reseed();
    X1 = RandomBelow(11) - 5;
    Edit1->clear();
    YA = RandomBelow(11) - 5;
    EquationTask = true;
}

void TForm4::newTwoPointsTask()
{
    Reseed();
    PointP.X = RandomBelow(11) - 5;
    PointP.Y = RandomBelow(11) - 5;
    // Any other x: the line through the points has a slope.
    PointQ.X = (PointP.X - kLowest + 1 + RandomBelow(10)) % 11 + kLowest;
    PointQ.Y = RandomBelow(11) - 5;
    showTask(Mode::TwoPoints);
    Edit1->clear();
    Edit2->clear();
    drawTwoPoints(false, std::nullopt);
}

void TForm4::newProportionalTask()
{
    Reseed();
    const SlopeFraction slope = kOriginSlopes[RandomBelow(kOriginSlopeCount)];
    const bool negative = RandomBelow(2) == 1;
    // Drawing and reading off take turns, beginning with drawing.
    OriginLine = {true, !(OriginLine.set && OriginLine.drawing),
                  *Rational::Make(negative ? -slope.num : slope.num, slope.den), std::nullopt};
    announce(OriginLine.drawing ? QStringLiteral("Neue Funktion: ") + LineText({OriginLine.m, Rational()})
                                : QStringLiteral("Neuer Graph: ") + OriginLineThrough(OriginLine.m));
    Edit1->clear();
    showTask(Mode::Proportional);
    drawProportional(false, std::nullopt);
}

void TForm4::drawArea()
{
    Canvas &c = canvas();
    c.setBrushColor(kWhite);
    c.setPenColor(kBlack);
    c.rectangle(0, 0, kAreaRight, kAreaBottom);
    koordinatensystem(kLowest, kHighest, kLowest, kHighest, kScale);
    c.setBrushColor(buttonFace());
    c.setPenColor(kBlack);
}

void TForm4::drawLine(const Linear &line, const QColor &color)
{
    // Pixel by pixel to the right the line climbs by a pixels; in the origin's column it is at b.
    const double a = static_cast<double>(line.a.Num()) / static_cast<double>(line.a.Den());
    const double b = static_cast<double>(line.b.Num()) / static_cast<double>(line.b.Den());
    drawLineThrough(QPointF(plane::kOriginX, plane::kOriginY - plane::kScale * b), QPointF(1, -a), color);
}

void TForm4::drawLineThrough(QPointF at, QPointF direction, const QColor &color)
{
    // The part of at + t·direction inside the area (Liang and Barsky's clipping).
    double from = -std::numeric_limits<double>::infinity(), to = std::numeric_limits<double>::infinity();
    auto keep = [&](double p, double q) {  // p·t <= q
        if (p == 0)
            return q >= 0;
        if (p < 0)
            from = std::max(from, q / p);
        else
            to = std::min(to, q / p);
        return true;
    };
    const double right = kAreaRight - 1, bottom = kAreaBottom - 1;
    const double dx = direction.x(), dy = direction.y();
    if (!keep(-dx, at.x()) || !keep(dx, right - at.x()) || !keep(-dy, at.y()) || !keep(dy, bottom - at.y())
        || !(from <= to) || std::isinf(from) || std::isinf(to))
        return;
    auto pixel = [&](double t) {
        return QPoint(static_cast<int>(std::lround(std::clamp(at.x() + t * dx, 0.0, right))),
                      static_cast<int>(std::lround(std::clamp(at.y() + t * dy, 0.0, bottom))));
    };
    const QPoint start = pixel(from), end = pixel(to);
    Canvas &c = canvas();
    c.setPenColor(color);
    c.moveTo(start.x(), start.y());
    c.lineTo(end.x(), end.y());
    c.setPenColor(kBlack);
}

void TForm4::drawAnswers(const Linear &line, bool solution, const std::optional<Linear> &pupil)
{
    if (pupil) {
        drawLine(*pupil, kPupil);
        m_description.addLine(QStringLiteral("orange Gerade deiner Eingabe ") + LineText(*pupil));
    }
    if (solution) {
        drawLine(line, kGreen);
        m_description.addLine(QStringLiteral("grüne Lösungsgerade ") + LineText(line));
    }
}

void TForm4::drawTwoPoints(bool solution, const std::optional<Linear> &pupil)
{
    m_description.clear();
    drawArea();
    const Linear line = LineThroughPoints(PointP, PointQ);
    drawAnswers(line, solution, pupil);
    // The points on top of the lines.
    Canvas &c = canvas();
    for (const auto &[name, at] : {std::pair{"P", PointP}, std::pair{"Q", PointQ}}) {
        const int x = plane::PixelX(at.X), y = plane::PixelY(at.Y);
        c.dot(x, y, kDotRadius);
        c.textOut(x + kNameRight, y - kNameUp, QString::fromLatin1(name));
        m_description.addLine(QStringLiteral("Punkt ") + QString::fromLatin1(name) + QLatin1Char(' ')
                              + DrawingDescription::PointText(QPoint(x, y)));
    }
}

void TForm4::drawProportional(bool solution, const std::optional<Linear> &pupil)
{
    m_description.clear();
    drawArea();
    const Linear line{OriginLine.m, Rational()};
    if (!OriginLine.drawing) {
        drawLine(line, kBlack);
        m_description.addLine(OriginLineThrough(OriginLine.m));
    } else if (OriginLine.click) {
        const TPoint at = *OriginLine.click;
        if (!AtOrigin(at)) {
            drawLineThrough(QPointF(plane::kOriginX, plane::kOriginY),
                            QPointF(at.X - plane::kOriginX, at.Y - plane::kOriginY), kPupil);
            m_description.addLine(QStringLiteral("orange Gerade durch den Ursprung und ")
                                  + DrawingDescription::PointText(QPoint(at.X, at.Y)));
        }
        canvas().textOut(at.X - 2, at.Y - 7, QStringLiteral("x"));
        m_description.addMark(QPoint(at.X, at.Y));
    }
    drawAnswers(line, solution, pupil);
}

QString TForm4::Geradenzeichnen()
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
    const QString line = DrawingDescription::LineThrough({kLowest, YA + kLowest * X1}, {kHighest, YA + kHighest * X1});
    m_description.addLine(line);
    c.setBrushColor(buttonFace());
    return line;
}

void TForm4::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    Canvas &c = canvas();
    ++ANZ;
    // Beyond the two slots nothing is stored: no mode reads P then.
    if (ANZ == 1 || ANZ == 2)
        P.store(ANZ, TPoint{X, Y}, buttonSays(Mode::Graph));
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
    if (buttonSays(Mode::Proportional) && OriginLine.set && OriginLine.drawing) {
        // The picture shows the latest click and the pupil's line through it.
        OriginLine.click = TPoint{X, Y};
        drawProportional(false, std::nullopt);
    } else {
        c.textOut(X - 2, Y - 7, QStringLiteral("x"));
        m_description.addMark(QPoint(X, Y));
    }
    describe();
}

void TForm4::Button2Click() { pruefen(); }

namespace {
// The number typed into a field, when it can be read.
std::optional<Rational> Typed(const Edit *field) { return ReadExactNumber(field->text().toStdString()); }
} // namespace

void TForm4::pruefen()
{
    const std::optional<Mode> mode = titleMode();
    if (!mode)
        return;
    if (!hasTask(*mode)) {
        Label1->setCaption(Caption(NoTaskYet(NewTaskCaption(*mode).toStdString())));
        return;
    }
    if (*mode == Mode::TwoPoints) {
        Label1->setCaption(Caption(
            TwoPointsVerdict(PointP, PointQ, Edit1->text().toStdString(), Edit2->text().toStdString())));
        const std::optional<Rational> m = Typed(Edit1), c = Typed(Edit2);
        std::optional<Linear> pupil;
        if (m && c && Linear{*m, *c} != LineThroughPoints(PointP, PointQ))
            pupil = Linear{*m, *c};
        drawTwoPoints(true, pupil);
        describe();
    } else if (*mode == Mode::Proportional) {
        std::optional<Linear> pupil;
        if (OriginLine.drawing) {
            Label1->setCaption(Caption(ProportionalPointVerdict(OriginLine.m, OriginLine.click)));
        } else {
            Label1->setCaption(Caption(ProportionalSlopeVerdict(OriginLine.m, Edit1->text().toStdString())));
            if (const std::optional<Rational> m = Typed(Edit1); m && *m != OriginLine.m)
                pupil = Linear{*m, Rational()};
        }
        drawProportional(true, pupil);
        describe();
    } else if (*mode == Mode::Graph) {
        Label1->setCaption(Caption(ClickedPointsVerdict(M, C, P.clickedForTask(), P[1], P[2])));
        Canvas &c = canvas();
        c.setPenColor(kGreen);
        c.moveTo(plane::PixelX(kLowest), plane::PixelY(C + kLowest * M));
        c.lineTo(plane::PixelX(kHighest), plane::PixelY(C + kHighest * M));
        c.setPenColor(kBlack);
        m_description.addLine(QStringLiteral("grüne Lösungsgerade ") + Caption(SpokenEquation(M, C)));
        describe();
    } else {
        Label1->setCaption(
            Caption(EquationVerdict(Edit1->text().toStdString(), Edit2->text().toStdString(), X1, YA)));
    }
}

void TForm4::describe()
{
    // In a drawing task the function to draw comes first; it is the task, not its answer.
    QString toDraw;
    if (titleSays(Mode::Graph) && hasTask(Mode::Graph))
        toDraw = Caption(SpokenEquation(M, C));
    else if (titleSays(Mode::Proportional) && hasTask(Mode::Proportional) && OriginLine.drawing)
        toDraw = LineText({OriginLine.m, Rational()});
    const QString task = toDraw.isEmpty() ? QString() : QStringLiteral("Zu zeichnen: ") + toDraw + QStringLiteral(". ");
    drawingArea->setAccessibleDescription(SpokenText(task + m_description.text()));
}

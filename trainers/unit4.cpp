#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "trainers/captions.h"
#include "helpers/rounding.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

#include <QPalette>

#include <cmath>

TForm4 *Form4 = nullptr;

namespace unit4 {
std::int32_t X1 = 0, M = 0;
TClickPair P;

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
// Every task uses the coordinate system from -5 to 5 in both directions at 50
// pixels per unit; koordinatensystem then puts the origin at (300, 270).
constexpr std::int32_t kLowest = -5, kHighest = 5;
constexpr std::int32_t kScale = 50;
constexpr std::int32_t kOriginX = 300, kOriginY = 270;
// koordinatensystem places the lowest x value and the highest y value here.
constexpr std::int32_t kMarginLeft = 50, kMarginTop = 20;
// The drawing area that a task fills white.
constexpr std::int32_t kAreaRight = 600, kAreaBottom = 550;
// How far a clicked point may lie above or below the graph, in units.
constexpr long double kTolerance = 0.2L;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The keyboard's big step: half a unit, from one grid or half-grid line to the next.
constexpr int kHalfUnit = kScale / 2;
// The description names at most this many of the latest click marks.
constexpr int kListedMarks = 20;

const QString kClickInstruction = QStringLiteral("Klicke zwei Punkte auf der Geraden an");
const QString kEquationInstruction = QStringLiteral("Gebe die Zuordnungsvorschrift der Funktion an");

// A number of hundredths as German decimal text with a real minus sign: "−1,5", "0,02", "3".
QString Hundertstel(std::int64_t h)
{
    QString text = h < 0 ? QStringLiteral("\u2212") : QString();
    const std::int64_t a = h < 0 ? -h : h;
    text += QString::number(a / 100);
    const std::int64_t rest = a % 100;
    if (rest % 10 == 0 && rest != 0)
        text += QLatin1Char(',') + QString::number(rest / 10);
    else if (rest != 0)
        text += QStringLiteral(",%1").arg(rest, 2, 10, QLatin1Char('0'));
    return text;
}

// A click position in units of the coordinate system: "(1 | −0,5)".
QString PunktText(QPoint pixel)
{
    // One pixel is two hundredths of a unit.
    constexpr int kHundredthsPerPixel = 100 / kScale;
    return QStringLiteral("(") + Hundertstel(std::int64_t{pixel.x() - kOriginX} * kHundredthsPerPixel)
           + QStringLiteral(" | ") + Hundertstel(std::int64_t{kOriginY - pixel.y()} * kHundredthsPerPixel)
           + QStringLiteral(")");
}

// A lattice point in units.
QString GitterpunktText(std::int64_t x, std::int64_t y)
{
    return QStringLiteral("(") + Hundertstel(x * 100) + QStringLiteral(" | ") + Hundertstel(y * 100)
           + QStringLiteral(")");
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

    Zeichenflaeche = new PointerSurface(this, "Zeichenflaeche", QRect(0, 0, kAreaRight, kAreaBottom),
                                        QPoint(kOriginX, kOriginY), kHalfUnit);

    SetTabOrder({Button1, Button2, Button3, Edit1, Edit2, BitBtn1, Zeichenflaeche});
    setActiveControl(Button1);

    Edit1->setAccessibleName(QStringLiteral("Steigung m"));
    Edit2->setAccessibleName(QStringLiteral("y-Achsenabschnitt"));
    Label1->setAccessibleDescription(QStringLiteral("Anweisung und Bewertung"));
    Label3->setAccessibleDescription(QStringLiteral("Funktionsgleichung"));
    Panel1->setAccessibleName(QStringLiteral("Bedienleiste"));
    Zeichenflaeche->setAccessibleDescription(QStringLiteral("Leere Zeichenfläche."));
    auto fadenkreuz = [this](QPoint at) {
        Zeichenflaeche->setAccessibleName(QStringLiteral("Zeichenfläche, Fadenkreuz bei ") + PunktText(at));
    };
    fadenkreuz(Zeichenflaeche->position());

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(this, &Form::mouseDown, this, &TForm4::FormMouseDown);
    // A key press at the crosshair is a press of the left mouse button there.
    connect(Zeichenflaeche, &PointerSurface::pressed, this,
            [this](QPoint at) { Q_EMIT mouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
    connect(Zeichenflaeche, &PointerSurface::moved, this, fadenkreuz);
    connect(this, &Form::erased, this, [this] {
        vergessen();
        beschreiben();
    });

    FormCreate();
}

void TForm4::FormCreate() { Reseed(); }

QColor TForm4::ButtonFace() const { return palette().color(QPalette::Button); }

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
    m_koordinatensystem = true;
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
    vergessen();

    if (Button3->text() == kNewFunction) {
        M = RandomBelow(10) - 5;
        C = RandomBelow(10) - 5;
        Label3->setCaption(EquationText(M, C));
        c.setBrushColor(kWhite);
        c.rectangle(0, 0, kAreaRight, kAreaBottom);
        koordinatensystem(kLowest, kHighest, kLowest, kHighest, kScale);
        c.setBrushColor(ButtonFace());
        c.setPenColor(kBlack);
        Label1->setCaption(kClickInstruction);
    }

    if (Button3->text() != kNewGraph) {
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
    beschreiben();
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
    auto TX = [](std::int32_t x) -> std::int32_t { return kOriginX + kScale * x; };
    auto TY = [](double y) -> std::int32_t {
        return static_cast<std::int32_t>(RoundHalfEven(kOriginY - static_cast<long double>(kScale) * y));
    };
    auto F = [this](std::int32_t x) -> double { return static_cast<double>(static_cast<long double>(X1) * x + YA); };

    Canvas &c = canvas();
    c.setBrushColor(kWhite);
    c.rectangle(0, 0, kAreaRight, kAreaBottom);
    koordinatensystem(kLowest, kHighest, kLowest, kHighest, kScale);
    c.setPenColor(kBlack);
    c.moveTo(TX(kLowest), TY(F(kLowest)));
    c.lineTo(TX(kHighest), TY(F(kHighest)));
    // Two lattice points of the line, not its slope and intercept: those are what the pupil reads off.
    m_geraden << QStringLiteral("Gerade durch ")
                     + GitterpunktText(kLowest, std::int64_t{YA} + std::int64_t{kLowest} * X1) + QStringLiteral(" und ")
                     + GitterpunktText(kHighest, std::int64_t{YA} + std::int64_t{kHighest} * X1);
    c.setBrushColor(ButtonFace());
}

void TForm4::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    Canvas &c = canvas();
    ++ANZ;
    // Beyond the two slots nothing is stored: no mode reads P then.
    if (ANZ == 1 || ANZ == 2)
        P[ANZ] = TPoint{X, Y};
    if (Button3->text() == kNewFunction && ANZ == 2) {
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

    m_marken.append(QPoint(X, Y));
    if (m_marken.size() > kListedMarks) {
        m_marken.removeFirst();
        ++m_fruehereMarken;
    }
    beschreiben();
}

void TForm4::Button2Click() { pruefen(); }

void TForm4::pruefen()
{
    auto XTrafo = [](std::int32_t PX) -> double {
        return static_cast<double>((static_cast<long double>(PX) - kOriginX) / kScale);
    };
    auto YTrafo = [](std::int32_t PY) -> double {
        return static_cast<double>((kOriginY - static_cast<long double>(PY)) / kScale);
    };

    if (windowTitle() == kGraphTitle) {
        auto OnGraph = [&](const TPoint &point) {
            const double x = XTrafo(point.X), y = YTrafo(point.Y);
            const double e = static_cast<double>(static_cast<long double>(M) * x + C);
            return std::fabs(static_cast<long double>(e) - y) < kTolerance;
        };
        Label1->setCaption(OnGraph(P[1]) ? QStringLiteral("Der 1. Punkt ist richtig")
                                         : QStringLiteral("Der 1. Punkt ist falsch"));
        Label1->setCaption(Label1->caption()
                           + (OnGraph(P[2]) ? QStringLiteral(" und 2. Punkt ist richtig")
                                            : QStringLiteral(" und der 2. Punkt ist falsch")));
        Canvas &c = canvas();
        c.setPenColor(kGreen);
        c.moveTo(kOriginX + kScale * kLowest, kOriginY - kScale * (C + kLowest * M));
        c.lineTo(kOriginX + kScale * kHighest, kOriginY - kScale * (C + kHighest * M));
        c.setPenColor(kBlack);
        // Checking again draws the same line over itself.
        const QString loesung = QStringLiteral("grüne Lösungsgerade ") + EquationText(M, C);
        if (!m_geraden.contains(loesung))
            m_geraden << loesung;
        beschreiben();
    } else if (windowTitle() == kEquationTitle) {
        Label1->setCaption(Edit1->text() == IntegerCaption(X1)
                               ? QStringLiteral("Die Steigung ist richtig")
                               : QStringLiteral("Die Steigung ist falsch"));
        Label1->setCaption(Label1->caption()
                           + (Edit2->text() == IntegerCaption(YA)
                                  ? QStringLiteral(" und der y-Achsenabschnitt ist richtig")
                                  : QStringLiteral(" und der y-Achsenabschnitt ist falsch")));
    }
}

void TForm4::vergessen()
{
    m_koordinatensystem = false;
    m_geraden.clear();
    m_marken.clear();
    m_fruehereMarken = 0;
}

void TForm4::beschreiben()
{
    QStringList saetze;
    if (m_koordinatensystem)
        saetze << QStringLiteral("Koordinatensystem, x und y von ") + Hundertstel(kLowest * 100)
                      + QStringLiteral(" bis ") + Hundertstel(kHighest * 100)
                      + QStringLiteral(", Gitterlinien bei jeder ganzen Einheit, gepunktet bei jeder halben.");
    for (const QString &gerade : m_geraden)
        saetze << gerade + QLatin1Char('.');
    if (saetze.isEmpty())
        saetze << QStringLiteral("Leere Zeichenfläche.");
    if (!m_marken.isEmpty()) {
        QStringList punkte;
        for (const QPoint &marke : m_marken)
            punkte << PunktText(marke);
        QString satz = QStringLiteral("Markierte Punkte: ") + punkte.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (m_fruehereMarken > 0)
            satz += QStringLiteral(" Dazu %1 frühere.").arg(m_fruehereMarken);
        saetze << satz;
    }
    Zeichenflaeche->setAccessibleDescription(saetze.join(QLatin1Char(' ')));
}

// The program at a size other than 100 %, set as at its start: a settings
// file read before the application object is made. QUADRILO_TEST_SIZE gives
// the size (200 when unset). The pictures at 100 % come from this program
// itself, started again at that size.
#include "support.h"
#include "rules/tasks.h"

#include "app/startup.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "settings/settings.h"
#include "settings/settingsdialog.h"
#include "trainers/unit2.h"
#include "trainers/unit4.h"
#include "widgets/controls.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

// Asks the program started again to write its picture here, and to do nothing else.
const char kReferenceVariable[] = "QUADRILO_REFERENCE_PICTURE";

int TestSize()
{
    bool ok = false;
    const int size = qEnvironmentVariableIntValue("QUADRILO_TEST_SIZE", &ok);
    return ok ? size : 200;
}

const char kBothRight[] = "Der 1. Punkt ist richtig und 2. Punkt ist richtig";
const char kFirstWrong[] = "Der 1. Punkt ist falsch und 2. Punkt ist richtig";
const char kSecondWrong[] = "Der 1. Punkt ist richtig und der 2. Punkt ist falsch";
const char kBothWrong[] = "Der 1. Punkt ist falsch und der 2. Punkt ist falsch";

// A graph-drawing task with slope 2 and intercept 1, two clicks and the
// solution line: solid, dotted and slanted lines, the white area's outline,
// the axes' texts and the click marks. `setTick` sets the clock's value.
QImage DrawTask(const std::function<void(std::uint32_t)> &setTick)
{
    QImage picture;
    WhileModal([] { Form1->MenuItem11->trigger(); },
               [&](QWidget *) {
                   for (std::uint32_t tick = 1; tick < 100000; ++tick) {
                       setTick(tick);
                       Reseed();
                       if (DrawGraphToDraw(ProgramRandom()) == GraphTask{Rational(2), 1})
                           break;
                   }
                   Reseed();
                   Click(Form4, "Button3");
                   QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, QPoint(350, 120));
                   QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, QPoint(237, 333));
                   Click(Form4, "Button2");
                   picture = Form4->canvas().image();
               });
    return picture;
}

// The picture at 100 %, written to `file`.
int WriteReference(const QString &file)
{
    std::uint32_t now = 0;
    SetTickSource([&now] { return now; });
    CreateForms();
    const bool written = DrawTask([&now](std::uint32_t tick) { now = tick; }).save(file);
    DestroyForms();
    SetTickSource({});
    return written ? 0 : 1;
}

// The device pixels of client pixel x at ratio r are floor(x·r) up to
// floor((x + 1)·r) − 1: device pixel d belongs to this client pixel.
int ClientPixel(int d, qreal r)
{
    int x = static_cast<int>(std::floor(d / r));
    while (std::floor((x + 1) * r) <= d)
        ++x;
    while (std::floor(x * r) > d)
        --x;
    return x;
}

// Colours of lines and areas; anything else is the edge of a letter.
bool Plain(QRgb c, QRgb face)
{
    static const std::set<QRgb> plain = {qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0),
                                        qRgb(0, 128, 0)};
    return c == face || plain.count(c);
}

class ScaleTest : public ProgramTest
{};

TEST_F(ScaleTest, WindowsAreMadeAtTheSize)
{
    const qreal ratio = TestSize() / 100.0;
    EXPECT_EQ(ThisRun().sizeInEffect, TestSize());
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [&](QWidget *) {
                   EXPECT_DOUBLE_EQ(Form2->devicePixelRatioF(), ratio);
                   // The window and its layout keep their numbers; the screen shows them larger.
                   EXPECT_EQ(Form2->size(), QSize(640, 300));
                   EXPECT_EQ(Form2->Button2->geometry(), QRect(160, 256, 75, 25));
                   const QImage shown = Form2->grab().toImage();
                   EXPECT_EQ(shown.size(), QSize(qRound(640 * ratio), qRound(300 * ratio)));
               });
}

TEST_F(ScaleTest, TheDrawingIsTheSamePictureScaled)
{
    // The picture at 100 %, from this program started again at that size.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("100.png"));
    QProcess again;
    QProcessEnvironment environment = RestartEnvironment();
    environment.insert(QStringLiteral("QUADRILO_TEST_SIZE"), QStringLiteral("100"));
    environment.insert(QString::fromLatin1(kReferenceVariable), file);
    again.setProcessEnvironment(environment);
    again.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(again.waitForFinished(60000));
    ASSERT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
    const QImage small = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.devicePixelRatio(), 1);

    const QImage large = DrawTask([this](std::uint32_t tick) { setTick(tick); });
    const QRgb face = Form4->palette().color(QPalette::Button).rgba();
    const qreal ratio = TestSize() / 100.0;
    ASSERT_DOUBLE_EQ(large.devicePixelRatio(), ratio);
    ASSERT_GE(large.width(), std::floor(small.width() * ratio));
    ASSERT_GE(large.height(), std::floor(small.height() * ratio));

    // Letters are drawn anew at every size, sharp, so they are not pixel
    // copies: a few pixels around every letter edge are left out, and the
    // letters must stand at the same places.
    constexpr int kAround = 3;
    const int width = small.width(), height = small.height();
    std::vector<char> letterSmall(width * height), letterLarge(width * height);
    const int deviceWidth = static_cast<int>(std::floor(width * ratio));
    const int deviceHeight = static_cast<int>(std::floor(height * ratio));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            letterSmall[y * width + x] = !Plain(small.pixel(x, y), face);
    for (int dy = 0; dy < deviceHeight; ++dy)
        for (int dx = 0; dx < deviceWidth; ++dx)
            if (!Plain(large.pixel(dx, dy), face))
                letterLarge[ClientPixel(dy, ratio) * width + ClientPixel(dx, ratio)] = 1;
    auto near = [&](const std::vector<char> &letters, int x, int y) {
        for (int v = std::max(0, y - kAround); v <= std::min(height - 1, y + kAround); ++v)
            for (int u = std::max(0, x - kAround); u <= std::min(width - 1, x + kAround); ++u)
                if (letters[v * width + u])
                    return true;
        return false;
    };

    int compared = 0, differing = 0, lettersApart = 0;
    std::set<QRgb> colours;
    for (int dy = 0; dy < deviceHeight; ++dy)
        for (int dx = 0; dx < deviceWidth; ++dx) {
            const int x = ClientPixel(dx, ratio), y = ClientPixel(dy, ratio);
            if (near(letterSmall, x, y) || near(letterLarge, x, y))
                continue;
            ++compared;
            const QRgb expected = small.pixel(x, y);
            colours.insert(expected);
            if (large.pixel(dx, dy) != expected && ++differing <= 10)
                ADD_FAILURE() << "device pixel (" << dx << ", " << dy << ") of client pixel (" << x << ", " << y
                              << "): " << std::hex << large.pixel(dx, dy) << " instead of " << expected;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((letterSmall[y * width + x] && !near(letterLarge, x, y))
                || (letterLarge[y * width + x] && !near(letterSmall, x, y)))
                ++lettersApart;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(lettersApart, 0);
    // Nearly all of the picture was compared, lines of every colour among it.
    EXPECT_GT(compared, 0.9 * deviceWidth * deviceHeight);
    for (const QRgb colour : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 128, 0), face})
        EXPECT_TRUE(colours.count(colour)) << std::hex << colour;
}

TEST_F(ScaleTest, ClicksAreJudgedAtEveryDevicePixelAsAt100)
{
    struct Case {
        std::int32_t m, c;
        QPoint first, second;
        const char *verdict;
    };
    // At the edge of the tolerance: 9 and 11 pixels above and below the line; on the
    // steep line 5 and 15 pixels, each pair at least a unit apart.
    const Case cases[] = {
        {2, 1, {350, 120}, {250, 320}, kBothRight},   {2, 1, {350, 131}, {250, 320}, kFirstWrong},
        {0, 1, {100, 229}, {400, 211}, kBothRight},   {0, 1, {100, 231}, {400, 209}, kBothWrong},
        {-5, 1, {301, 220}, {347, 470}, kSecondWrong}, {-5, 1, {303, 220}, {349, 470}, kFirstWrong},
    };
    const qreal ratio = TestSize() / 100.0;
    int timestamp = 0;
    for (const Case &c : cases) {
        WhileModal([] { Form1->MenuItem11->trigger(); },
                   [&](QWidget *) {
                       tickWhere([&] { return DrawGraphToDraw(ProgramRandom()) == GraphTask{Rational(c.m), c.c}; });
                       Reseed();
                       Click(Form4, "Button3");
                       QWindow *window = Form4->windowHandle();
                       // The first and the last device pixel of each clicked client pixel, as the
                       // window system reports a press there.
                       for (const bool last : {false, true}) {
                           auto press = [&](QPoint client) {
                               auto device = [&](int x) {
                                   return static_cast<int>(std::floor((x + last) * ratio)) - last;
                               };
                               const QPoint d(device(client.x()), device(client.y()));
                               ASSERT_EQ(ClientPixel(d.x(), ratio), client.x());
                               ASSERT_EQ(ClientPixel(d.y(), ratio), client.y());
                               const QPointF local(d.x() / ratio, d.y() / ratio);
                               const QPointF global = window->mapToGlobal(local);
                               timestamp += 1000;  // never a double click
                               qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                   QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
                               qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                   QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
                               const auto &stored = unit4::P[Form4->ANZ == 1 ? 1 : 2];
                               EXPECT_EQ(QPoint(stored.X, stored.Y), client) << "device pixel " << d.x() << ", " << d.y();
                           };
                           press(c.first);
                           press(c.second);
                           Click(Form4, "Button2");
                           EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict))
                               << c.m << " " << c.c << (last ? " at the last device pixels" : "");
                       }
                   });
    }
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no windowing system.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("Quadrilo.conf")));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write(QStringLiteral("[General]\nsize=%1\n").arg(TestSize()).toLatin1()) < 0)
        return 2;
    settings.close();
    ReadSettingsAtStart(settings.fileName());
    QApplication application(argc, argv);
    const QString reference = qEnvironmentVariable(kReferenceVariable);
    if (!reference.isEmpty())
        return WriteReference(reference);
    return RUN_ALL_TESTS();
}

// The graph window's drawing, grabbed after every step of 50 tasks per mode at
// fixed clocks: with QUADRILO_PICTURE_DUMP=DIR the images are written there,
// with QUADRILO_PICTURE_REFERENCE=DIR each is compared pixel by pixel with the
// file of the same name (scripts/picture_parity.sh makes the reference with an
// earlier build). Without either the test has nothing to do.
//
// Only the windows' public controls are used, so that the same file builds
// against earlier versions of the program.
#include "support.h"

#include "app/unit1.h"
#include "trainers/unit4.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTest>

#include <functional>

namespace {

constexpr int kTasks = 50;
// The drawing area of the window.
const QRect kDrawing(0, 0, 600, 550);

class PictureParity : public ProgramTest
{
protected:
    void SetUp() override
    {
        m_dump = qEnvironmentVariable("QUADRILO_PICTURE_DUMP");
        m_reference = qEnvironmentVariable("QUADRILO_PICTURE_REFERENCE");
        if (m_dump.isEmpty() && m_reference.isEmpty())
            GTEST_SKIP() << "neither QUADRILO_PICTURE_DUMP nor QUADRILO_PICTURE_REFERENCE is set";
        ProgramTest::SetUp();
        if (!m_dump.isEmpty())
            QDir().mkpath(m_dump);
    }

    void TearDown() override
    {
        if (!m_dump.isEmpty() || !m_reference.isEmpty())
            ProgramTest::TearDown();
    }

    // The window's pixels of the drawing, kept or compared under `name`.
    void shot(const QString &name)
    {
        const QImage shown = Form4->grab(kDrawing).toImage().convertToFormat(QImage::Format_RGB32);
        ++m_images;
        if (!m_dump.isEmpty()) {
            ASSERT_TRUE(shown.save(m_dump + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
        }
        if (m_reference.isEmpty())
            return;
        const QImage before(m_reference + QLatin1Char('/') + name + QStringLiteral(".png"));
        ASSERT_FALSE(before.isNull()) << "no reference image " << name.toStdString();
        const QImage expected = before.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), shown.size()) << name.toStdString();
        int differing = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << name.toStdString() << ": " << differing << " pixels differ, the first at ("
                                << first.x() << ", " << first.y() << ")";
        if (differing > 0 && !m_failed.isEmpty())
            shown.save(m_failed + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Each task of the mode at its own clock, then `steps` with a shot after each.
    void tasks(QAction *entry, const char *mode, const std::function<void(int task, const QString &name)> &steps)
    {
        m_failed = qEnvironmentVariable("QUADRILO_PICTURE_FAILED");
        WhileModal([entry] { entry->trigger(); }, [&](QWidget *) {
            for (int k = 0; k < kTasks; ++k) {
                setTick(1000 + 7919 * static_cast<std::uint32_t>(k));
                Click(Form4, "Button3");
                const QString name = QStringLiteral("%1_%2").arg(QString::fromLatin1(mode)).arg(k, 2, 10, QLatin1Char('0'));
                shot(name + QStringLiteral("_new"));
                steps(k, name);
            }
        });
        RecordProperty("images", m_images);
    }

    void hintsAndSolution(const QString &name)
    {
        for (int i = 1; i <= 3; ++i) {
            Click(Form4, "Hinweis");
            shot(name + QStringLiteral("_hint%1").arg(i));
        }
        Click(Form4, "Loesungsweg");
        shot(name + QStringLiteral("_solution"));
        Click(Form4, "Button2");
        shot(name + QStringLiteral("_solved"));
    }

    static void clickAt(QPoint at) { QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, at); }

    QString m_dump, m_reference, m_failed;
    int m_images = 0;
};

TEST_F(PictureParity, GraphDrawing)
{
    tasks(Form1->MenuItem11, "graph", [&](int k, const QString &name) {
        clickAt(QPoint(60 + 9 * k, 40 + 7 * k));
        shot(name + QStringLiteral("_click1"));
        clickAt(QPoint(540 - 5 * k, 500 - 8 * k));
        shot(name + QStringLiteral("_click2"));
        Click(Form4, "Button2");
        shot(name + QStringLiteral("_check"));
        hintsAndSolution(name);
    });
}

TEST_F(PictureParity, FunctionEquation)
{
    tasks(Form1->MenuItem10, "equation", [&](int k, const QString &name) {
        Type(Form4, "Edit1", QString::number(k % 11 - 5));
        Type(Form4, "Edit2", QString::number(5 - k % 7));
        Click(Form4, "Button2");
        shot(name + QStringLiteral("_check"));
        hintsAndSolution(name);
    });
}

TEST_F(PictureParity, TwoPoints)
{
    tasks(Form1->MenuItem13, "twopoints", [&](int k, const QString &name) {
        Type(Form4, "Edit1", k % 3 == 0 ? QStringLiteral("1/2") : QString::number(k % 5 - 2));
        Type(Form4, "Edit2", QString::number(k % 9 - 4));
        Click(Form4, "Button2");
        shot(name + QStringLiteral("_check"));
        hintsAndSolution(name);
    });
}

TEST_F(PictureParity, Proportional)
{
    tasks(Form1->MenuItem7, "proportional", [&](int k, const QString &name) {
        // Drawing tasks take a click, reading tasks a slope; each task answers both.
        clickAt(QPoint(80 + 9 * k, 500 - 9 * k));
        shot(name + QStringLiteral("_click"));
        Type(Form4, "Edit1", k % 2 == 0 ? QStringLiteral("3/2") : QString::number(k % 5 - 2));
        Click(Form4, "Button2");
        shot(name + QStringLiteral("_check"));
        hintsAndSolution(name);
    });
}

} // namespace

#include "support.h"

#include "app/unit1.h"
#include "helpers/chance.h"
#include "trainers/unit2.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using EquationTest = ProgramTest;

const char *const kFields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};

TEST(SideText, WritesCoefficientAlwaysAndConstantBySign)
{
    struct Case {
        std::int32_t k, m;
        const char *text;
    };
    const Case cases[] = {
        {3, 7, "3x + 7"}, {-12, -5, "-12x - 5"}, {1, 0, "1x"},     {0, 4, "0x + 4"},  {0, -7, "0x - 7"},
        {-1, 0, "-1x"},   {-25, 14, "-25x + 14"}, {24, -15, "24x - 15"}, {-4, 0, "-4x"}, {14, -50, "14x - 50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unit2::SideText(c.k, c.m), QString::fromUtf8(c.text)) << c.k << " " << c.m;
}

TEST_F(EquationTest, NewTaskDrawsInRangeAndShowsBothSides)
{
    for (std::uint32_t tick = 0; tick < 400; ++tick) {
        setTick(tick);
        Reseed();
        Click(Form2, "Button2");
        ASSERT_NE(unit2::A, 0);
        ASSERT_TRUE(unit2::A >= -25 && unit2::A <= 24);
        ASSERT_TRUE(unit2::B >= -15 && unit2::B <= 14);
        ASSERT_TRUE(unit2::C >= -15 && unit2::C <= 14);
        ASSERT_TRUE(unit2::D >= -50 && unit2::D <= 49);
        ASSERT_EQ(Form2->Label1->caption(), unit2::SideText(unit2::A, unit2::B));
        ASSERT_EQ(Form2->Label3->caption(), unit2::SideText(unit2::C, unit2::D));
    }
}

TEST_F(EquationTest, DrawsInTheOrderAThenBThenCThenD)
{
    setTick(4242);
    Reseed();
    std::int32_t a;
    do
        a = RandomBelow(50) - 25;
    while (a == 0);
    const std::int32_t b = RandomBelow(30) - 15, c = RandomBelow(30) - 15, d = RandomBelow(100) - 50;
    Reseed();
    Click(Form2, "Button2");
    EXPECT_EQ(unit2::A, a);
    EXPECT_EQ(unit2::B, b);
    EXPECT_EQ(unit2::C, c);
    EXPECT_EQ(unit2::D, d);
}

TEST_F(EquationTest, NewTaskEmptiesTheWorksheetAndTheMessage)
{
    for (const char *field : kFields)
        Type(Form2, field, "3x+1");
    Form2->Label10->setCaption("alt");
    Click(Form2, "Button2");
    for (const char *field : kFields)
        EXPECT_TRUE(Child<QLineEdit>(Form2, field)->text().isEmpty()) << field;
    EXPECT_TRUE(Form2->Label10->caption().isEmpty());
}

TEST_F(EquationTest, ReopeningKeepsTaskAndTypedTexts)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Button2");
                   Type(Form2, "Edit2", "2x");
               });
    const QString left = Form2->Label1->caption();
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [&](QWidget *) {
                   EXPECT_EQ(Form2->Label1->caption(), left);
                   EXPECT_EQ(Form2->Edit2->text(), "2x");
               });
}

TEST_F(EquationTest, EnterInAFieldPressesNoButton)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Button2");
                   const QString task = Form2->Label1->caption();
                   Type(Form2, "Edit2", "5x");
                   QTest::keyClick(Form2->Edit2, Qt::Key_Return);
                   QTest::keyClick(Form2->Edit2, Qt::Key_Enter);
                   EXPECT_EQ(Form2->Edit2->text(), "5x");
                   EXPECT_EQ(Form2->Label1->caption(), task);
                   EXPECT_TRUE(Form2->isVisible());
               });
}

TEST_F(EquationTest, LayoutFocusAndTabOrder)
{
    EXPECT_EQ(Form2->Edit1->geometry(), QRect(296, 40, 80, 23));
    EXPECT_EQ(Form2->Edit9->geometry(), QRect(176, 176, 80, 23));
    EXPECT_EQ(Form2->Button2->geometry(), QRect(160, 256, 75, 25));
    EXPECT_EQ(Form2->Edit1->font().pixelSize(), 14);
    EXPECT_EQ(Form2->Label2->font().family(), "Sans");
    EXPECT_EQ(Form2->Button1->text(), "&Prüfen");
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   EXPECT_EQ(QApplication::focusWidget(), Form2->Edit1);
                   QStringList order;
                   QWidget *w = Form2->Edit1;
                   for (int i = 0; i < 11; ++i, w = w->nextInFocusChain()) {
                       while (!(w->focusPolicy() & Qt::TabFocus))
                           w = w->nextInFocusChain();
                       order << w->objectName();
                   }
                   EXPECT_EQ(order, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                                 "Edit8", "Edit9", "Button1", "Button2"}));
               });
}

TEST_F(EquationTest, LabelsGrowWithTheirText)
{
    Click(Form2, "Button2");
    for (Label *label : {Form2->Label1, Form2->Label3}) {
        EXPECT_EQ(label->x(), label == Form2->Label1 ? 32 : 176);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->caption()));
    }
}

TEST_F(EquationTest, PruefenChangesNothingYet)
{
    Click(Form2, "Button2");
    Type(Form2, "Edit2", "x");
    const QString task = Form2->Label1->caption();
    Click(Form2, "Button1");
    EXPECT_EQ(Form2->Edit2->text(), "x");
    EXPECT_EQ(Form2->Label1->caption(), task);
}

} // namespace

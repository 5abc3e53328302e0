/*
 * Checks how dialog templates become Qt widgets: positions converted from dialog units to pixels,
 * a widget class for each kind of control, lookup by id, tab order, and the up-down control tied
 * to its edit box. BuilderTest builds the main window's template anew for each test with fixed
 * base units of 6 by 13, so the expected pixels do not depend on the fonts installed. The last
 * test goes over the whole table of templates and checks window and control ids.
 */
#include "platform/TemplateBuilder.h"
#include "QtTestApp.h"
#include "platform/UpDownControl.h"
#include "res/templates/MainWindowTemplate.h"
#include "res/templates/Templates.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace res::mainwindow;

TEST(DialogUnitsTest, ConvertsWithRoundingHalfAwayFromZero) {
    const tw::DialogUnits units{6, 13}; // 6 pixels per 4 units across, 13 per 8 down
    struct Case {
        int du;
        int x;
        int y;
    };
    // Across it is du * 6 / 4 and down du * 13 / 8. For 41 that is 61.5 and 66.625, giving 62 and
    // 67; for -41 the half in -61.5 goes away from zero to -62, where rounding upwards would give
    // -61.
    const Case cases[] = {{0, 0, 0},       {4, 6, 7},    {8, 12, 13},    {41, 62, 67},
                          {163, 245, 265}, {14, 21, 23}, {-41, -62, -67}};
    for (const Case& c : cases) {
        EXPECT_EQ(units.ToPixelsX(c.du), c.x) << c.du;
        EXPECT_EQ(units.ToPixelsY(c.du), c.y) << c.du;
    }
}

// The templates are laid out in the desktop's interface font at their own
// size; a template that names a family gets that family.
TEST(TemplateFontTest, TheInterfaceFontUnlessTheTemplateNamesOne) {
    TestApp();
    const QString interface = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const tw::DialogTemplate* dialogTemplate : res::AllTemplates()) {
        const QFont font = tw::TemplateFont(*dialogTemplate);
        EXPECT_EQ(font.family(), interface) << dialogTemplate->id;
        EXPECT_EQ(font.pointSize(), 8) << dialogTemplate->id;
    }
    const tw::DialogTemplate named{.font = {.family = "Monospace", .pointSize = 11}, .rows = {}};
    EXPECT_EQ(tw::TemplateFont(named).family(), "Monospace");
    EXPECT_EQ(tw::TemplateFont(named).pointSize(), 11);
}

TEST(DialogUnitsTest, BaseUnitsGrowWithTheFont) {
    TestApp();
    QFont small(QStringLiteral("Sans Serif"), 8);
    QFont large(QStringLiteral("Sans Serif"), 16);
    const tw::DialogUnits a = tw::DialogUnits::ForFont(small);
    const tw::DialogUnits b = tw::DialogUnits::ForFont(large);
    // The real pixel sizes depend on the fonts of the machine, so only their sign and order are
    // checked.
    EXPECT_GT(a.baseWidth, 0);
    EXPECT_GT(a.baseHeight, 0);
    EXPECT_GT(b.baseWidth, a.baseWidth);
    EXPECT_GT(b.baseHeight, a.baseHeight);
}

class BuilderTest : public QtFixture {
protected:
    void SetUp() override {
        TestApp();
        controls = tw::BuildControls(kTemplate, &host, units);
    }
    const tw::DialogUnits units{6, 13};
    QWidget host;
    tw::ControlSet controls;
};

TEST_F(BuilderTest, PlacesControlsAndSizesTheWindowInDialogUnits) {
    // 428 * 6 / 4 = 642, and 151 * 13 / 8 = 245.375, which rounds to 245.
    EXPECT_EQ(host.size(), QSize(642, 245)); // 428 x 151 units
    EXPECT_EQ(controls.Find(kInputA)->geometry(), QRect(62, 11, 245, 23));
    EXPECT_EQ(controls.Find(kTabs)->geometry(), QRect(338, 11, 294, 223));
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Turnwise"));
}

TEST_F(BuilderTest, FindsEveryControlByIdWithTheWidgetOfItsKind) {
    EXPECT_NE(controls.FindAs<QLineEdit>(kInputA), nullptr);
    EXPECT_TRUE(controls.FindAs<QLineEdit>(kResult)->isReadOnly());
    EXPECT_NE(controls.FindAs<QLineEdit>(kPrecision)->validator(), nullptr);
    EXPECT_NE(controls.FindAs<QPushButton>(kExit), nullptr);
    EXPECT_FALSE(controls.FindAs<QPushButton>(kExit)->isDefault());
    EXPECT_TRUE(controls.FindAs<QPushButton>(kOnTop)->isCheckable());
    EXPECT_NE(controls.FindAs<QRadioButton>(kDegrees), nullptr);
    EXPECT_NE(controls.FindAs<QTabWidget>(kTabs), nullptr);
    EXPECT_NE(controls.FindAs<tw::UpDownControl>(kPrecisionSpin), nullptr);
    EXPECT_EQ(controls.Find(4242), nullptr);
    EXPECT_EQ(controls.Find(tw::kIdNone), nullptr); // labels are never looked up
}

TEST_F(BuilderTest, ADigitsOnlyBoxTakesAsciiDigitsAndNothingElse) {
    const QValidator* digits = controls.FindAs<QLineEdit>(kPrecision)->validator();
    ASSERT_NE(digits, nullptr);
    // What the box took when it checked against the expression [0-9]*.
    const QRegularExpressionValidator expression(QRegularExpression(QStringLiteral("[0-9]*")));
    const struct {
        const char16_t* text;
        QValidator::State expected;
    } cases[] = {
        {u"", QValidator::Acceptable},          {u"0123456789", QValidator::Acceptable},
        {u"12a", QValidator::Invalid},          {u"-1", QValidator::Invalid},
        {u"1.5", QValidator::Invalid},          {u" 7", QValidator::Invalid},
        {u"\u0661\u0662", QValidator::Invalid}, // Arabic-Indic digits
        {u"\u00b2", QValidator::Invalid},       // superscript two
        {u"\uff11", QValidator::Invalid},       // fullwidth one
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        int pos = 0;
        // validate takes its text by non-const reference and may change it, so each validator gets
        // a copy of its own.
        QString forOurs = text;
        QString forExpression = text;
        EXPECT_EQ(digits->validate(forOurs, pos), c.expected);
        EXPECT_EQ(expression.validate(forExpression, pos), c.expected);
    }
}

// The focus chain from Input A, over the widgets Tab stops at.
std::vector<QWidget*> TabChain(QWidget* first, int count) {
    std::vector<QWidget*> chain{first};
    // Qt links the widgets of a window in a ring, so the walk ends on coming back to the first
    // one, or once count widgets are collected. Widgets that Tab passes over, such as labels, are
    // in the ring too and are skipped.
    for (QWidget* w = first->nextInFocusChain(); w != first && (int)chain.size() < count;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0) {
            chain.push_back(w);
        }
    }
    return chain;
}

TEST_F(BuilderTest, TabOrderIsTemplateOrder) {
    std::vector<QWidget*> expected;
    for (const tw::ControlRow& row : kTemplate.rows) {
        // Only rows with kTabStop are expected, in the order of the table, so moving a row in the
        // template also moves its place in the tab order.
        if ((row.style & tw::kTabStop) != 0) {
            expected.push_back(controls.Find(row.id));
        }
    }
    ASSERT_EQ(expected.front(), controls.Find(kInputA));
    EXPECT_EQ(TabChain(expected.front(), static_cast<int>(expected.size())), expected);
}

TEST_F(BuilderTest, ReplaceKeepsPlaceAndTabPosition) {
    const QRect place = controls.Find(kInputB)->geometry();
    auto* special = new QLineEdit;
    // The new box is made without a parent. Replace puts it into the host, which then owns it as
    // Qt parents own their children, so the test does not delete it.
    ASSERT_TRUE(controls.Replace(kInputB, special));
    EXPECT_EQ(controls.Find(kInputB), special);
    EXPECT_EQ(special->parentWidget(), &host);
    EXPECT_EQ(special->geometry(), place);
    EXPECT_EQ(controls.Find(kInputA)->nextInFocusChain(), special);
    EXPECT_FALSE(controls.Replace(4242, new QLineEdit));
}

TEST_F(BuilderTest, UpDownWritesItsBuddyAndReadsTypedNumbers) {
    auto* spin = controls.FindAs<tw::UpDownControl>(kPrecisionSpin);
    auto* box = controls.FindAs<QLineEdit>(kPrecision);
    ASSERT_EQ(spin->Buddy(), box);
    // QRect::right() is left + width - 1, the last pixel inside. The box gives up its right end to
    // the arrows, so its own last pixel is now the one just before them.
    EXPECT_EQ(spin->geometry().right(), 90); // inside the right edge of the box at 62..90
    EXPECT_EQ(box->geometry().right() + 1, spin->geometry().left());
    spin->SetRange(0, 9);
    // 15 is above the range, so the position is held at 9, and the text of the box follows.
    spin->SetPos(15);
    EXPECT_EQ(box->text(), QStringLiteral("9"));
    struct Case {
        const char* text;
        int pos;
        bool ok;
    };
    // The cases share one control, so their order matters. A text that is not a number from 0 to 9
    // gives ok = false along with the last good position: after "4", the texts "12", "" and "x"
    // still report 4, and after "0", "-1" reports 0.
    const Case cases[] = {{"4", 4, true},  {"12", 4, false}, {"", 4, false},
                          {"x", 4, false}, {"0", 0, true},   {"-1", 0, false}};
    for (const Case& c : cases) {
        box->setText(QString::fromUtf8(c.text));
        const tw::UpDownControl::PosResult result = spin->GetPos();
        EXPECT_EQ(result.pos, c.pos) << c.text;
        EXPECT_EQ(result.ok, c.ok) << c.text;
    }
    // The last good position is 0 here, so reaching 4 shows that the Up key starts from the typed
    // 3.
    box->setText(QStringLiteral("3"));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), QStringLiteral("4"));
    spin->SetPos(0);
    // Already at the lower end of the range, Down stays at 0 and does not wrap round to 9.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
}

TEST(TemplateTableTest, HoldsEveryWindowWithUniqueControlIds) {
    TestApp();
    std::set<int> ids;
    for (const tw::DialogTemplate* dialogTemplate : res::AllTemplates()) {
        ids.insert(dialogTemplate->id);
        EXPECT_EQ(res::FindTemplate(dialogTemplate->id), dialogTemplate);
        std::set<int> controlIds;
        QWidget host;
        const tw::ControlSet controls = tw::BuildControls(*dialogTemplate, &host);
        for (const tw::ControlRow& row : dialogTemplate->rows) {
            // Several rows may carry kIdNone, so they are left out of the check for repeated ids.
            if (row.id == tw::kIdNone) {
                continue;
            }
            EXPECT_TRUE(controlIds.insert(row.id).second)
                << "template " << dialogTemplate->id << " repeats id " << row.id;
            EXPECT_NE(controls.Find(row.id), nullptr);
        }
    }
    // A set is sorted, so the order of the table does not matter, but a window added to it or
    // taken out must be changed here as well.
    EXPECT_EQ(ids, (std::set<int>{100, 102, 129, 130, 133, 134, 135, 136, 137, 138, 139}));
    EXPECT_EQ(res::FindTemplate(101), nullptr);
}

} // namespace

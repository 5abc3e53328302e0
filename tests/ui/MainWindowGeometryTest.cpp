// The Geometry page inside the main window, and the two axis-angle buttons of
// the Forms page: each button from a real click through the engine into
// Result, with Slerp t typed and Forward and Up chosen by key, the t box
// taking one number as an operand box does, and bad choices reported with
// the engine's message and help topic.
#include "MainWindowFixture.h"
#include "engine/RequestFields.h"
#include "res/templates/FormsPageTemplate.h"
#include "res/templates/GeometryPageTemplate.h"
#include "ui/OperandEdit.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <limits>
#include <string>
#include <vector>

namespace mainwindow_test {
namespace {

namespace fp = res::formspage;
namespace gp = res::geometrypage;

constexpr int kFormsTab = 3;
constexpr int kGeometryTab = 4;

class GeometryPageTest : public MainWindowTest {
protected:
    QTabWidget* Tabs() { return window.GetDlgItemAs<QTabWidget>(kTabs); }

    tw::TemplateDialog* PageOf(int templateId) {
        for (auto* page : Tabs()->findChildren<tw::TemplateDialog*>()) {
            if (page->Template().id == templateId) {
                return page;
            }
        }
        return nullptr;
    }
    // The page of tab `tab` (shown by a click on its tab) and its control `id`.
    QWidget* Control(int tab, int id) {
        QTabBar* bar = Tabs()->tabBar();
        if (Tabs()->currentIndex() != tab) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        }
        EXPECT_EQ(Tabs()->currentIndex(), tab);
        tw::TemplateDialog* page = PageOf(tab == kFormsTab ? fp::kTemplateId : gp::kTemplateId);
        return page == nullptr ? nullptr : page->GetDlgItem(id);
    }
    QLineEdit* SlerpT() { return qobject_cast<QLineEdit*>(Control(kGeometryTab, gp::kSlerpT)); }
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(Control(kGeometryTab, id)); }

    // Types into a box as the user would: click in it, select all, delete,
    // type (so an empty text empties it).
    static void TypeInto(QLineEdit* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void TypeT(const char* text) { TypeInto(SlerpT(), text); }
    // Chooses `axis` in list `id` with the arrow keys, as a keyboard user does.
    void ChooseAxis(int id, const char* axis) {
        QComboBox* list = List(id);
        const int wanted = list->findText(QString::fromUtf8(axis));
        ASSERT_GE(wanted, 0) << axis;
        list->setFocus(Qt::TabFocusReason);
        while (list->currentIndex() < wanted) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        while (list->currentIndex() > wanted) {
            QTest::keyClick(list, Qt::Key_Up);
        }
    }
    void ClickAndRun(int tab, int id) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(tab, id)), Qt::LeftButton);
        QCoreApplication::processEvents(); // the queued request
    }
};

struct GeometryCase {
    int tab;
    int button;
    const char* a;
    const char* b;
    const char* t;       // typed into Slerp t
    const char* forward; // chosen in the lists
    const char* up;
    bool degrees;
    const char* result;
};

// clang-format off
const GeometryCase kCases[] = {
    {kGeometryTab, gp::kFromTo, "1 0 0", "0 1 1", "0.5", "-z", "+y", false, "0 -0.71 0.71 1.57"},
    {kGeometryTab, gp::kFromTo, "1 0 0", "-1 0 0", "0.5", "-z", "+y", false, "0 0 1 3.14"},
    {kGeometryTab, gp::kLookAt, "1 1 0", "0 0 1", "0.5", "-z", "+y", false, "0.86 -0.36 -0.36 1.72"},
    // The body's +x turned onto +z, its +y kept: a quarter turn about -y.
    {kGeometryTab, gp::kLookAt, "0 0 1", "0 1 0", "0.5", "+x", "+y", false, "0 -1 0 1.57"},
    {kGeometryTab, gp::kSlerp, "0 1 0 0", "0 1 0 1.5707963267948966", "0.5", "-z", "+y", false,
     "0 1 0 0.79"},
    {kGeometryTab, gp::kSlerp, "0 1 0 0", "0 1 0 1.5707963267948966", "0.25", "-z", "+y", false,
     "0 1 0 0.39"},
    {kGeometryTab, gp::kSlerp, "0 1 0 0", "0 1 0 1.5707963267948966", "2", "-z", "+y", false,
     "0 1 0 3.14"},
    {kGeometryTab, gp::kDifference, "0 0 1 0.5", "0 0 1 1.5", "0.5", "-z", "+y", false, "0 0 1 1"},
    {kGeometryTab, gp::kRotationAngle, "0 0 1 0.5", "1 0 0 0.5", "0.5", "-z", "+y", true, "40.3"},
    {kGeometryTab, gp::kRotationAngle, "0 0 1 5", "", "0.5", "-z", "+y", false, "1.28"},
    {kGeometryTab, gp::kProject, "3 4 5", "1 1 0", "0.5", "-z", "+y", false, "3.5 3.5 0"},
    {kGeometryTab, gp::kReject, "3 4 5", "1 1 0", "0.5", "-z", "+y", false, "-0.5 0.5 5"},
    {kGeometryTab, gp::kReflectInPlane, "1 2 3", "0 1 1", "0.5", "-z", "+y", false, "1 -3 -2"},
    {kGeometryTab, gp::kSwing, "0 0 1 1", "0 0 1", "0.5", "-z", "+y", false, "0 1 0 0"},
    {kGeometryTab, gp::kTwist, "0 0 1 1", "0 0 1", "0.5", "-z", "+y", false, "0 0 1 1"},
    {kFormsTab, fp::kFromAxisAngle, "0 0 1 90", "", "0.5", "-z", "+y", true, "0 0 1 1.57"},
    {kFormsTab, fp::kAxisAngle, "0 0 1 -1", "", "0.5", "-z", "+y", true, "0 0 -1 57.3"},
};
// clang-format on

// One window through all the cases, each setting every choice by key and
// click, so a choice left over from the case before would show.
TEST_F(GeometryPageTest, EachButtonRunsFromARealClickWithTheChosenTAndAxes) {
    Open([&] {
        for (const GeometryCase& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.button << " on '" << c.a << "' '" << c.b << "' t "
                                            << c.t << " " << c.forward << " " << c.up);
            TypeInto(Edit(kInputA), c.a);
            TypeInto(Edit(kInputB), c.b);
            Click(c.degrees ? kDegrees : kRadians);
            TypeT(c.t);
            ChooseAxis(gp::kForward, c.forward);
            ChooseAxis(gp::kUp, c.up);
            ClickAndRun(c.tab, c.button);
            EXPECT_EQ(Text(kResult), c.result);
            EXPECT_EQ(Text(kInputA), c.a);
        }
    });
    EXPECT_TRUE(boxes.empty());
}

// The t box takes what an operand box takes for one number, and reads it as
// one; what it holds stays as typed while other operations run, and a text
// that is no finite number reaches Slerp, which refuses it with its own
// message.
TEST_F(GeometryPageTest, TheTBoxTakesOneNumberAsTypedAndSlerpRefusesANonNumber) {
    Open([&] {
        TypeT("0.2x5 0");
        EXPECT_EQ(SlerpT()->text(), "0.250");
        Type(kInputA, "0 1 0 0");
        Type(kInputB, "0 1 0 1.5707963267948966");
        ClickAndRun(kGeometryTab, gp::kSlerp);
        EXPECT_EQ(Text(kResult), "0 1 0 0.39");
        ClickAndRun(kGeometryTab, gp::kDifference);
        EXPECT_EQ(SlerpT()->text(), "0.250");
        const QString kept = Text(kResult);

        // Empty, and beyond the double range.
        for (const char* t : {"", "1e999", "-2e400"}) {
            SCOPED_TRACE(t);
            boxes.clear();
            TypeT(t);
            EXPECT_EQ(SlerpT()->text(), t);
            ClickAndRun(kGeometryTab, gp::kSlerp);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Slerp t must be a finite number.");
            EXPECT_EQ(boxes[0].helpId, 3033);
            EXPECT_EQ(Text(kResult), kept);
            // Another operation leaves the box as typed.
            ClickAndRun(kGeometryTab, gp::kDifference);
            EXPECT_EQ(SlerpT()->text(), t);
        }
    });
}

TEST_F(GeometryPageTest, LookAtRefusesAxesThatAreNotPerpendicular) {
    Open([&] {
        Type(kInputA, "1 0 0");
        Type(kInputB, "0 1 0");
        ClickAndRun(kGeometryTab, gp::kLookAt);
        const QString kept = Text(kResult);
        for (const char* up : {"-z", "+z"}) {
            SCOPED_TRACE(up);
            boxes.clear();
            ChooseAxis(gp::kUp, up);
            ClickAndRun(kGeometryTab, gp::kLookAt);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Forward and Up must each be one of +x, -x,\n+y, -y, +z and "
                                     "-z, and perpendicular to\neach other.");
            EXPECT_EQ(boxes[0].helpId, 3032);
            EXPECT_EQ(Text(kResult), kept);
        }
    });
}

// The operand box put in the t box's place keeps its place in the Tab order:
// after the buttons, before the two lists, and the lists lead on out of the
// page, round to Input A as from any page's last control.
TEST_F(GeometryPageTest, TabGoesThroughTheButtonsThenTheTBoxAndTheLists) {
    Open([&] {
        QWidget* twist = Control(kGeometryTab, gp::kTwist);
        twist->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        ASSERT_NE(qobject_cast<COperandEdit*>(SlerpT()), nullptr);
        const std::vector<QWidget*> expected = {SlerpT(), List(gp::kForward), List(gp::kUp),
                                                Edit(kInputA)};
        EXPECT_EQ(visited, expected);
    });
}

// Choices set while the window is open (as the history gives them back, or
// as stored) reach the page whether or not it has been built, and come back
// out of the exchange as the page shows them.
TEST_F(GeometryPageTest, ChoicesSetBeforeOrAfterThePageIsBuiltAreShownAndKept) {
    Open([&] {
        ASSERT_EQ(PageOf(gp::kTemplateId), nullptr); // built when its tab is first shown
        window.SetGeometrySettings(0.125, "+x", "-y");
        window.UpdateData(true);
        EXPECT_EQ(SlerpT()->text(), "0.125");
        EXPECT_EQ(List(gp::kForward)->currentText(), "+x");
        EXPECT_EQ(List(gp::kUp)->currentText(), "-y");

        struct Case {
            double t;
            const char* forward;
            const char* up;
            const char* shownT; // and what the window holds after the exchange
            const char* shownForward;
            const char* shownUp;
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const Case cases[] = {
            {1e-05, "+z", "-x", "1e-05", "+z", "-x"},
            {-2.5, "-y", "+y", "-2.5", "-y", "+y"}, // the lists take equal axes too
            {nan, "x", "+Y", "0.5", "-z", "+y"},
            {inf, "", "+yy", "0.5", "-z", "+y"},
            {0.1, "-x", "+w", "0.1", "-x", "+y"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.shownT);
            window.SetGeometrySettings(c.t, c.forward, c.up);
            EXPECT_EQ(SlerpT()->text(), c.shownT);
            EXPECT_EQ(List(gp::kForward)->currentText(), c.shownForward);
            EXPECT_EQ(List(gp::kUp)->currentText(), c.shownUp);
            window.UpdateData(true);
            double t = 0;
            std::string forward;
            std::string up;
            window.GetGeometrySettings(t, forward, up);
            EXPECT_EQ(ShortestNumberText(t), c.shownT);
            EXPECT_EQ(forward, c.shownForward);
            EXPECT_EQ(up, c.shownUp);
        }
    });
}

} // namespace
} // namespace mainwindow_test

// Every operation from a real click on its page button, through the queued
// request, the engine and back into the Result box, with the program's own
// reflect-axes dialog answering Reflect.
#include "MainWindowFixture.h"
#include "res/templates/ReflectTemplate.h"
#include "res/templates/RotationPageTemplate.h"
#include "res/templates/ScalarPageTemplate.h"
#include "res/templates/VectorPageTemplate.h"
#include "ui/dialogs/ReflectDlg.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

namespace mainwindow_test {
namespace {

enum Page { Vectors, Scalars, Rotations };

// Ticks X and Z in the reflect-axes dialog and confirms with Enter, once the
// dialog is the active modal box (the main window is modal too, so wait for
// the dialog itself).
void AnswerReflectWithXAndZ(int triesLeft = 200) {
    QTimer::singleShot(5, [triesLeft] {
        auto* dialog = dynamic_cast<CReflectDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (triesLeft > 0) {
                AnswerReflectWithXAndZ(triesLeft - 1);
            } else {
                ADD_FAILURE() << "the reflect-axes dialog did not open";
            }
            return;
        }
        QTest::mouseClick(dialog->GetDlgItemAs<QCheckBox>(res::reflect::kReflectX), Qt::LeftButton);
        QTest::mouseClick(dialog->GetDlgItemAs<QCheckBox>(res::reflect::kReflectZ), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

struct ClickCase {
    Page page;
    int button;
    const char* a;
    const char* b;
    bool degrees;
    bool invert; // tick the Scalars page's Invert box first
    const char* result;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << "page " << c.page << " button " << c.button << " on '" << c.a << "', '" << c.b << "'";
}

class EndToEnd : public ::testing::TestWithParam<ClickCase>, public WindowUnderTest {
protected:
    void SetUp() override {
        ResetReflectDialog();
        window.UseStandardDialogs();
    }

    QTabWidget* Tabs() { return window.GetDlgItemAs<QTabWidget>(kTabs); }

    void ShowPage(Page page) {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(Tabs()->currentIndex(), page);
    }

    tw::TemplateDialog* PageOf(Page page) {
        for (auto* candidate : Tabs()->findChildren<tw::TemplateDialog*>()) {
            if (candidate->isVisible()) {
                const int id = candidate->Template().id;
                const int wanted[] = {res::vectorpage::kTemplateId, res::scalarpage::kTemplateId,
                                      res::rotationpage::kTemplateId};
                if (id == wanted[page]) {
                    return candidate;
                }
            }
        }
        return nullptr;
    }

    void ClickOnPage(Page page, int id) {
        tw::TemplateDialog* shown = PageOf(page);
        ASSERT_NE(shown, nullptr);
        const QString before = Text(kResult);
        QTest::mouseClick(shown->GetDlgItemAs<QAbstractButton>(id), Qt::LeftButton);
        // Queued: nothing has run while the click was handled.
        EXPECT_EQ(Text(kResult), before);
        QCoreApplication::processEvents(); // the request runs from the queue
    }
};

TEST_P(EndToEnd, ClickShowsTheResult) {
    const ClickCase& c = GetParam();
    Open([&] {
        Type(kInputA, c.a);
        Type(kInputB, c.b);
        Click(c.degrees ? kDegrees : kRadians);
        ShowPage(c.page);
        if (c.invert) {
            ClickOnPage(Scalars, res::scalarpage::kInvert);
        }
        if (c.page == Vectors && c.button == res::vectorpage::kReflect) {
            AnswerReflectWithXAndZ();
        }
        ClickOnPage(c.page, c.button);
        EXPECT_EQ(Text(kResult), c.result);
        EXPECT_EQ(Text(kInputA), c.a);
        EXPECT_EQ(Text(kInputB), c.b);
    });
    EXPECT_TRUE(boxes.empty());
}

namespace vp = res::vectorpage;
namespace sp = res::scalarpage;
namespace rp = res::rotationpage;

// Expected texts follow from the rules at precision 2: halves round up, zeros
// after the point are dropped, a negative that shows as zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, EndToEnd,
    ::testing::Values(
        ClickCase{Vectors, vp::kAdd, "1 2 3", "4 5 6", false, false, "5 7 9"},
        ClickCase{Vectors, vp::kSubtract, "1 2 3", "4 5 6", false, false, "-3 -3 -3"},
        ClickCase{Vectors, vp::kMultiply, "2", "1 2 3", false, false, "2 4 6"},
        ClickCase{Vectors, vp::kDivide, "1 2 3", "2 4 8", false, false, "0.5 0.5 0.38"},
        ClickCase{Vectors, vp::kDot, "1 2 3", "4 -5 6", false, false, "12"},
        ClickCase{Vectors, vp::kCross, "1 2 3", "4 5 6", false, false, "-3 6 -3"},
        ClickCase{Vectors, vp::kAngle, "1 0 0", "0 1 0", true, false, "90"},
        ClickCase{Vectors, vp::kNormalise, "3 4 12", "", false, false, "0.23 0.31 0.92"},
        ClickCase{Vectors, vp::kReflect, "1 2 3", "", false, false, "-1 2 -3"},
        ClickCase{Vectors, vp::kLength, "3 4 12", "", false, false, "13"},
        ClickCase{Scalars, sp::kAdd, "0.1", "0.2", false, false, "0.3"},
        ClickCase{Scalars, sp::kSubtract, "2", "3", false, false, "-1"},
        ClickCase{Scalars, sp::kMultiply, "1.5", "3", false, false, "4.5"},
        ClickCase{Scalars, sp::kDivide, "2", "3", false, false, "0.67"},
        ClickCase{Scalars, sp::kPi, "", "", false, false, "3.14"},
        ClickCase{Scalars, sp::kConvert, "180", "", false, false, "3.14"},
        ClickCase{Scalars, sp::kSin, "0.5", "", true, true, "30"},
        ClickCase{Scalars, sp::kCos, "60", "", true, false, "0.5"},
        ClickCase{Scalars, sp::kTan, "45", "", true, false, "1"},
        ClickCase{Rotations, rp::kAdd, "0 0 1 3", "0 0 1 4", false, false, "0 0 -1 5.57"},
        ClickCase{Rotations, rp::kSubtract, "0 0 1 3", "0 0 1 1", false, false, "0 0 1 2"},
        ClickCase{Rotations, rp::kNormalise, "0 0 2 1", "", false, false, "0 0 1 1"},
        ClickCase{Rotations, rp::kInvert, "0 0 2 1", "", false, false, "0 0 2 -1"},
        ClickCase{Rotations, rp::kRotateVector, "1 0 0", "0 0 1 1.570796327", false, false,
                  "-0 1 0"}));

} // namespace
} // namespace mainwindow_test

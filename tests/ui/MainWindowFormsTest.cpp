// The Forms page inside the main window: each button from a real click
// through the engine into Result, its choices (Euler order, Scalar last, the
// angle unit, a tool's convention) changing what comes out, bad operands reported with their help
// topic, the Convert and Identify dialogs, Ctrl+Tab over all five pages, and
// the tab strip showing all five tabs without scroll arrows.
#include "MainWindowFixture.h"
#include "cli/Arguments.h"
#include "cli/IdentifyCommand.h"
#include "history/HistoryStore.h"
#include "platform/Help.h"
#include "res/help/HelpTopics.h"
#include "res/templates/ConvertTemplate.h"
#include "res/templates/FormsPageTemplate.h"
#include "res/templates/IdentifyTemplate.h"
#include "tests/dialogs/ModalDriver.h"
#include "ui/History.h"
#include "ui/OperandEdit.h"
#include "ui/ResultEdit.h"
#include "ui/dialogs/FormsPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mainwindow_test {
namespace {

namespace fp = res::formspage;

constexpr int kFormsTab = 3;

class FormsPageTest : public MainWindowTest {
protected:
    QTabWidget* Tabs() { return window.GetDlgItemAs<QTabWidget>(kTabs); }

    tw::TemplateDialog* FormsPage() {
        for (auto* page : Tabs()->findChildren<tw::TemplateDialog*>()) {
            if (page->Template().id == fp::kTemplateId) {
                return page;
            }
        }
        return nullptr;
    }
    QComboBox* OrderList() { return FormsPage()->GetDlgItemAs<QComboBox>(fp::kEulerOrder); }
    QComboBox* ConventionList() { return FormsPage()->GetDlgItemAs<QComboBox>(fp::kConvention); }
    QAbstractButton* PageButton(int id) { return FormsPage()->GetDlgItemAs<QAbstractButton>(id); }

    void ShowForms() {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kFormsTab).center());
        ASSERT_EQ(Tabs()->currentIndex(), kFormsTab);
    }
    // Chooses list item `index` with the arrow keys, as a keyboard user does.
    void ChooseOrder(int index) { Choose(OrderList(), index); }
    void Choose(QComboBox* list, int index) {
        list->setFocus(Qt::TabFocusReason);
        while (list->currentIndex() < index) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        while (list->currentIndex() > index) {
            QTest::keyClick(list, Qt::Key_Up);
        }
        ASSERT_EQ(list->currentIndex(), index);
    }
    // Presses `key` where the focus is inside `dialog`: the window system
    // here leaves the application's focus in the main window.
    static void KeyIn(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = dialog.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &dialog, key, modifiers);
    }
    void ClickAndRun(int id) {
        const QString before = Text(kResult);
        QTest::mouseClick(PageButton(id), Qt::LeftButton);
        EXPECT_EQ(Text(kResult), before); // queued: nothing has run yet
        QCoreApplication::processEvents();
    }
};

struct FormsCase {
    int button;
    const char* a;
    int order; // list index: 0 xyz, 10 zxz, 17 ZYX, 22 ZXZ
    bool scalarLast;
    bool degrees;
    const char* result;
};

// clang-format off
const FormsCase kFormsCases[] = {
    {fp::kQuaternion, "0 0 1 1.570796327", 0, false, false, "0.71 0 0 0.71"},
    {fp::kQuaternion, "0 0 1 1.570796327", 0, true, false, "0 0 0.71 0.71"},
    {fp::kMatrix, "0 0 1 1.570796327", 0, false, false, "-0 -1 0 1 -0 0 0 0 1"},
    {fp::kEuler, "1 2 3 0.5", 0, false, false, "0.19 0.23 0.43"},
    {fp::kEuler, "1 2 3 0.5", 17, false, false, "0.43 0.23 0.19"},
    {fp::kEuler, "1 2 3 0.5", 17, false, true, "24.39 13.3 10.69"},
    {fp::kEuler, "1 0 0 0.5", 10, false, false, "0 0.5 0"},
    {fp::kFromQuaternion, "0.71 0 0 0.71", 0, false, false, "0 0 1 1.57"},
    {fp::kFromQuaternion, "0 0 0.71 0.71", 0, true, false, "0 0 1 1.57"},
    {fp::kFromMatrix, "0 -1 0 1 0 0 0 0 1", 0, false, false, "0 0 1 1.57"},
    // As pasted, to four decimals: the nearest rotation.
    {fp::kFromMatrix, "0.7071 -0.7071 0 0.7071 0.7071 0 0 0 1", 0, false, false, "0 0 1 0.79"},
    {fp::kFromEuler, "90 0 0", 0, false, true, "1 0 0 1.57"},
    {fp::kFromEuler, "90 0 0", 17, false, true, "0 0 1 1.57"},
    {fp::kFromEuler, "90 30 0", 22, false, true, "0.25 0.25 0.94 1.64"},
};
// clang-format on

struct ConventionCase {
    int convention; // list index: 0 turnwise, 1 unity, 2 unreal, 3 blender, 5 gltf
    int button;
    const char* a;
    const char* result; // "" when refused
    int shownOrder;     // the Euler order list's item shown, -1 none
    bool shownScalarLast;
};

// clang-format off
const ConventionCase kConventionCases[] = {
    // Unity: x y z w, Euler angles (x, y, z) in degrees whatever the unit.
    {1, fp::kQuaternion, "0 0 1 1.570796327", "0 0 0.71 0.71", 4, true},
    {1, fp::kEuler, "0 1 0 1.570796327", "0 90 0", 4, true},
    {1, fp::kFromEuler, "0 90 0", "0 1 0 1.57", 4, true},
    // Unreal: FRotator (pitch, yaw, roll); its pitch turns about y the other way.
    {2, fp::kEuler, "0 1 0 1.570796327", "-90 0 0", 17, true},
    // Blender: w x y z, Euler XYZ in the angle unit.
    {3, fp::kQuaternion, "0 0 1 1.570796327", "0.71 0 0 0.71", 0, false},
    {3, fp::kFromQuaternion, "0.71 0 0 0.71", "0 0 1 1.57", 0, false},
    // glTF writes no Euler angles: no order shown, Euler refused.
    {5, fp::kEuler, "0 1 0 1.570796327", "", -1, true},
    // Back to Turnwise's own: the user's ZYX and w first again.
    {0, fp::kEuler, "1 2 3 0.5", "0.43 0.23 0.19", 17, false},
};
// clang-format on

// A convention chosen with the arrow keys decides how the buttons write and
// read quaternions and Euler angles; the Euler order and Scalar last show the
// tool's and cannot be changed, and the user's own come back with Turnwise's.
TEST_F(FormsPageTest, AConventionChosenByKeyWritesTheToolsForms) {
    Open([&] {
        ShowForms();
        EXPECT_EQ(ConventionList()->currentText(),
                  "Turnwise (right-handed, y up; the Scalar last and Euler order settings)");
        ASSERT_EQ(ConventionList()->count(), 8);
        ChooseOrder(17); // the user's own ZYX, Scalar last clear
        for (const ConventionCase& c : kConventionCases) {
            SCOPED_TRACE(testing::Message() << "convention " << c.convention << ", button "
                                            << c.button << " on '" << c.a << "'");
            boxes.clear();
            Choose(ConventionList(), c.convention);
            Type(kInputA, c.a);
            ClickAndRun(c.button);
            if (*c.result != '\0') {
                EXPECT_EQ(Text(kResult), c.result);
                EXPECT_TRUE(boxes.empty());
            } else {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].text,
                          "glTF writes rotations as quaternions only:\nit has no Euler angles.");
            }
            const bool own = c.convention == 0;
            EXPECT_EQ(OrderList()->currentIndex(), c.shownOrder);
            EXPECT_EQ(OrderList()->isEnabled(), own);
            EXPECT_EQ(PageButton(fp::kScalarLast)->isChecked(), c.shownScalarLast);
            EXPECT_EQ(PageButton(fp::kScalarLast)->isEnabled(), own);
            EXPECT_EQ(window.State().convention,
                      std::string(CFormsPage::ConventionAt(c.convention)));
            // What a tool's convention shows is not taken as the user's.
            EXPECT_EQ(window.State().eulerOrder, "ZYX");
            EXPECT_FALSE(window.State().scalarLast);
        }
    });
}

namespace cv = res::convert;

// "Convert..." opens the dialog on A's text with the choices of last time;
// Enter puts the conversion into Result (and the history, whose entry names
// the frames), leaving A as it was, so Move to A takes it on. Choices made and
// then closed with Escape are the next opening's, and change nothing else.
TEST_F(FormsPageTest, ConvertPutsTheConversionOfAIntoResultFromRealKeys) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CHistory history(folder.filePath(QStringLiteral("history.jsonl")).toStdString());
    window.SetHistory(&history);
    Open([&] {
        ShowForms();
        Type(kPrecision, "4");
        QTest::keyClick(Edit(kPrecision), Qt::Key_Tab);
        Type(kInputA, "0.2 0.3 0.1 0.927");
        QString shown;
        fixture::OnNextModal([&](QDialog& dialog) {
            auto& convert = static_cast<tw::TemplateDialog&>(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Convert between conventions");
            auto* value = convert.GetDlgItemAs<QLineEdit>(cv::kValue);
            EXPECT_NE(dynamic_cast<COperandEdit*>(value), nullptr); // typed as an operand
            EXPECT_EQ(value->text(), "0.2 0.3 0.1 0.927");
            EXPECT_TRUE(
                convert.GetDlgItemAs<QComboBox>(cv::kFrom)->currentText().startsWith("Unity"));
            EXPECT_TRUE(convert.GetDlgItemAs<QComboBox>(cv::kTo)->currentText().startsWith("ROS"));
            EXPECT_EQ(convert.GetDlgItemAs<QComboBox>(cv::kKind)->currentText(), "Quaternion");
            shown = convert.GetDlgItemAs<QLineEdit>(cv::kConverted)->text();
            KeyIn(dialog, Qt::Key_Return);
            fixture::FailIfStillOpen(dialog);
        });
        QTest::mouseClick(PageButton(fp::kConvert), Qt::LeftButton);
        EXPECT_EQ(shown, "-0.1 0.2001 -0.3001 0.9273");
        EXPECT_EQ(Text(kResult), "-0.1 0.2001 -0.3001 0.9273");
        EXPECT_EQ(Text(kInputA), "0.2 0.3 0.1 0.927");
        const HistoryRead read = HistoryStore(history.Path()).Read();
        ASSERT_EQ(read.entries.size(), 1u);
        EXPECT_EQ(read.entries[0].op, "convert");
        EXPECT_EQ(read.entries[0].a, "0.2 0.3 0.1 0.927");
        EXPECT_EQ(read.entries[0].from, "unity");
        EXPECT_EQ(read.entries[0].to, "ros");
        EXPECT_EQ(read.entries[0].result, "-0.1 0.2001 -0.3001 0.9273");

        // Tab from the From list to the To list, one item down (NED), then Escape.
        fixture::OnNextModal([&](QDialog& dialog) {
            KeyIn(dialog, Qt::Key_F1);
            KeyIn(dialog, Qt::Key_Tab);
            KeyIn(dialog, Qt::Key_Down);
            KeyIn(dialog, Qt::Key_Escape);
            fixture::FailIfStillOpen(dialog);
        });
        QTest::mouseClick(PageButton(fp::kConvert), Qt::LeftButton);
        EXPECT_EQ(Text(kResult), "-0.1 0.2001 -0.3001 0.9273");
        EXPECT_EQ(window.GetConvertChoices(), (ConvertChoices{"unity", "ned", "quaternion", ""}));
        // The Scalars page's Convert still converts degrees and radians.
        EXPECT_TRUE(window.State().convertFrom.empty());
        EXPECT_TRUE(window.State().convertTo.empty());

        Click(kMoveToA);
        EXPECT_EQ(Text(kInputA), "-0.1 0.2001 -0.3001 0.9273");
    });
    EXPECT_TRUE(boxes.empty());
    // F1 in the dialog asked for the topic on conventions.
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].context, res::kConvertHelpContext);
    tw::SetHelpTopics(res::HelpTopicTable());
    EXPECT_EQ(tw::HelpTopicResource(res::kConvertHelpContext), ":/help/conventions.html");
}

namespace ir = res::identify;

// What `turnwise-calc identify A B` prints: its lines on stdout, or its
// message on stderr.
std::vector<std::string> CommandLineIdentify(std::string_view a, std::string_view b) {
    const std::string_view args[] = {"identify", a, b};
    const Command command = ParseArguments(args);
    const auto* request = std::get_if<IdentifyRequest>(&command);
    if (request == nullptr) {
        ADD_FAILURE() << "not an identify request";
        return {};
    }
    std::ostringstream out;
    std::ostringstream err;
    RunIdentifyCommand(*request, out, err);
    std::vector<std::string> lines;
    std::istringstream printed(out.str() + err.str());
    for (std::string line; std::getline(printed, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Listed(tw::TemplateDialog& dialog) {
    auto* list = dialog.GetDlgItemAs<QListWidget>(ir::kMatches);
    std::vector<std::string> lines;
    for (int row = 0; list != nullptr && row < list->count(); ++row) {
        lines.push_back(list->item(row)->text().toStdString());
    }
    return lines;
}

// "Identify..." from a real click lists, for A and B as the boxes hold them,
// the lines the command line prints for the same texts, the named tool's
// pair first; from the keyboard, Tab and Enter on Copy put exactly those
// lines on the clipboard, F1 asks for the identify topic and Escape closes.
// A pair no reading matches lists the command line's one line.
TEST_F(FormsPageTest, IdentifyListsWhatTheCommandLinePrintsAndCopiesIt) {
    struct Case {
        const char* a;
        const char* b;
    };
    const Case cases[] = {{"0 0.7071068 0 0.7071068", "0 90 0"}, {"0 0 1 3", "0.5 0 0"}};
    std::vector<std::vector<std::string>> listed;
    QString copied;
    Open([&] {
        ShowForms();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        for (const Case& c : cases) {
            Type(kInputA, c.a);
            Type(kInputB, c.b);
            fixture::OnNextModal([&](QDialog& dialog) {
                auto& identify = static_cast<tw::TemplateDialog&>(dialog);
                EXPECT_EQ(dialog.windowTitle(), "Identify readings");
                listed.push_back(Listed(identify));
                // The list has the focus; Tab leads to Copy.
                EXPECT_EQ(dialog.focusWidget(), identify.GetDlgItem(ir::kMatches));
                KeyIn(dialog, Qt::Key_Tab);
                EXPECT_EQ(dialog.focusWidget(), identify.GetDlgItem(ir::kCopy));
                KeyIn(dialog, Qt::Key_Return);
                EXPECT_TRUE(dialog.isVisible()); // Copy leaves the list open
                copied = QGuiApplication::clipboard()->text();
                KeyIn(dialog, Qt::Key_F1);
                KeyIn(dialog, Qt::Key_Escape);
                fixture::FailIfStillOpen(dialog);
            });
            QTest::mouseClick(PageButton(fp::kIdentify), Qt::LeftButton);
            if (listed.size() == 1) {
                std::string all;
                for (const std::string& line : listed.back()) {
                    all += line + '\n';
                }
                EXPECT_EQ(copied.toStdString(), all);
            }
        }
        // The boxes are as they were.
        EXPECT_EQ(Text(kInputA), "0 0 1 3");
        EXPECT_EQ(Text(kResult), "");
    });
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0], CommandLineIdentify(cases[0].a, cases[0].b));
    ASSERT_FALSE(listed[0].empty());
    EXPECT_EQ(listed[0].front(), "A: quaternion x y z w; B: Euler z-x-y fixed axes in degrees, "
                                 "written x y z (Unity)  [unity]");
    EXPECT_EQ(listed[1], std::vector<std::string>{"no reading makes them the same rotation"});
    EXPECT_EQ(CommandLineIdentify(cases[1].a, cases[1].b),
              std::vector<std::string>{"turnwise-calc: no reading makes them the same rotation"});
    EXPECT_EQ(copied, "no reading makes them the same rotation\n");
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(helps.size(), 2U);
    EXPECT_EQ(helps[0].context, res::kIdentifyHelpContext);
    tw::SetHelpTopics(res::HelpTopicTable());
    EXPECT_EQ(tw::HelpTopicResource(res::kIdentifyHelpContext), ":/help/identify.html");
}

// An operand that is not 3, 4 or 9 numbers gets one message box that names
// the box and says what it holds, and no list opens.
TEST_F(FormsPageTest, IdentifyOfAWrongCountSaysWhichBoxAndOpensNoList) {
    struct Case {
        const char* a;
        const char* b;
        const char* message;
    };
    const Case cases[] = {
        {"1 2", "0 90 0", "A must be three, four or nine numbers.\nIt holds 2 numbers."},
        {"0 90 0", "", "B must be three, four or nine numbers.\nIt is empty."},
        {"1 2 3 4 5", "1 2", "A must be three, four or nine numbers.\nIt holds 5 numbers."},
    };
    Open([&] {
        ShowForms();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "'" << c.a << "' '" << c.b << "'");
            Type(kInputA, c.a);
            Type(kInputB, c.b);
            if (*c.b == '\0') { // typing nothing leaves the text: delete it
                Edit(kInputB)->selectAll();
                QTest::keyClick(Edit(kInputB), Qt::Key_Delete);
            }
            ASSERT_EQ(Text(kInputB), c.b);
            boxes.clear();
            // Closes any box opened over the window once the click has run.
            bool opened = false;
            QTimer::singleShot(0, [&] {
                auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (modal != nullptr && modal != &window) {
                    opened = true;
                    modal->reject();
                }
            });
            QTest::mouseClick(PageButton(fp::kIdentify), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_FALSE(opened);
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0].text.toStdString(), c.message);
        }
    });
}

// One window through all the cases: each case sets the choices it needs by
// key and click, so a choice left over from the case before would show.
TEST_F(FormsPageTest, EachButtonRunsFromARealClickWithTheChosenForms) {
    Open([&] {
        ShowForms();
        for (const FormsCase& c : kFormsCases) {
            SCOPED_TRACE(testing::Message()
                         << c.button << " on '" << c.a << "' order " << c.order
                         << (c.scalarLast ? " scalar last" : "") << (c.degrees ? " degrees" : ""));
            Type(kInputA, c.a);
            Click(c.degrees ? kDegrees : kRadians);
            ChooseOrder(c.order);
            if (PageButton(fp::kScalarLast)->isChecked() != c.scalarLast) {
                QTest::mouseClick(PageButton(fp::kScalarLast), Qt::LeftButton);
            }
            ClickAndRun(c.button);
            EXPECT_EQ(Text(kResult), c.result);
            EXPECT_EQ(Text(kInputA), c.a);
        }
    });
    EXPECT_TRUE(boxes.empty());
}

// Each result reads back as an operand: moved to A, the reverse button gives
// the rotation back, within the rounding of the text in between.
TEST_F(FormsPageTest, AResultMovedToAConvertsBack) {
    Open([&] {
        ShowForms();
        Type(kPrecision, "9");
        QTest::keyClick(Edit(kPrecision), Qt::Key_Tab);
        const int pairs[][2] = {{fp::kQuaternion, fp::kFromQuaternion},
                                {fp::kMatrix, fp::kFromMatrix},
                                {fp::kEuler, fp::kFromEuler}};
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair[0]);
            Type(kInputA, "0.267261242 0.534522484 0.801783726 2.5");
            ClickAndRun(pair[0]);
            Click(kMoveToA);
            ClickAndRun(pair[1]);
            const QStringList back = Text(kResult).split(u' ');
            const double expected[] = {0.267261242, 0.534522484, 0.801783726, 2.5};
            ASSERT_EQ(back.size(), 4) << Text(kResult).toStdString();
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(back[i].toDouble(), expected[i], 1e-8) << i;
            }
        }
    });
    EXPECT_TRUE(boxes.empty());
}

// A result longer than the Result box shows from its first character, as
// a box whose text the program sets does, also when a click gives the same
// text again; the end is what is cut off. Checked in the box's rendering:
// its left part draws as a box holding only the result's first characters.
TEST_F(FormsPageTest, ALongResultShowsFromItsStart) {
    Open([&] {
        ShowForms();
        Type(kPrecision, "9");
        QTest::keyClick(Edit(kPrecision), Qt::Key_Tab);
        Type(kInputA, "0.267261242 0.534522484 0.801783726 2.5");
        QLineEdit* result = Edit(kResult);
        int click = 0;
        for (const int button : {fp::kQuaternion, fp::kMatrix, fp::kMatrix}) {
            SCOPED_TRACE(testing::Message() << "button " << button << ", click " << click);
            // The user left the box showing its end before the click.
            result->end(false);
            ClickAndRun(button);
            const QString text = Text(kResult);
            ASSERT_GT(result->fontMetrics().horizontalAdvance(text), result->width());
            EXPECT_EQ(result->cursorPosition(), 0);

            const QImage shown = result->grab().toImage();
            CResultEdit start(result->parentWidget());
            start.setGeometry(result->geometry());
            start.setFont(result->font());
            start.setText(text.left(12));
            const QImage expected = start.grab().toImage();
            const int width = result->fontMetrics().horizontalAdvance(text.left(10));
            EXPECT_TRUE(shown.copy(0, 0, width, shown.height()) ==
                        expected.copy(0, 0, width, expected.height()))
                << "the box does not show the start of '" << text.toStdString() << "'";
            ++click;
        }
    });
    EXPECT_TRUE(boxes.empty());
}

// Copy as writes the constructor of what the button made, in the order the
// settings wrote it: a quaternion Scalar last wrote for Unity and Eigen, and
// Unity's Euler angles for three.js. Once the box holds another text, a tool
// item no longer guesses what four numbers are.
TEST_F(FormsPageTest, CopyAsWritesTheConstructorOfWhatTheButtonMade) {
    Open([&] {
        ShowForms();
        auto* result = window.GetDlgItemAs<CResultEdit>(kResult);
        ASSERT_NE(result, nullptr);
        const auto copyAs = [result](const char* caption) {
            QApplication::clipboard()->setText(QStringLiteral("before"));
            const std::unique_ptr<QMenu> menu(result->CreateContextMenu());
            for (QAction* item : menu->actions()) {
                if (item->menu() == nullptr) {
                    continue;
                }
                for (QAction* action : item->menu()->actions()) {
                    if (action->text() == QString::fromUtf8(caption)) {
                        action->trigger();
                        return action->isEnabled() ? QApplication::clipboard()->text().toStdString()
                                                   : "off: " + action->toolTip().toStdString();
                    }
                }
            }
            return std::string("no item");
        };
        PageButton(fp::kScalarLast)->click();
        Type(kInputA, "0 0 1 1.570796327");
        ClickAndRun(fp::kQuaternion);
        ASSERT_EQ(Text(kResult), "0 0 0.71 0.71");
        EXPECT_EQ(copyAs("&Unity C#"), "new Quaternion(0.0f, 0.0f, 0.71f, 0.71f)");
        EXPECT_EQ(copyAs("&Eigen"), "Eigen::Quaterniond(0.71, 0.0, 0.0, 0.71)");
        Choose(ConventionList(), 1);
        Type(kInputA, "0 1 0 1.570796327");
        ClickAndRun(fp::kEuler);
        ASSERT_EQ(Text(kResult), "0 90 0");
        EXPECT_EQ(copyAs("&three.js"),
                  "new THREE.Euler(THREE.MathUtils.degToRad(0), THREE.MathUtils.degToRad(90), "
                  "THREE.MathUtils.degToRad(0), 'YXZ')");
        EXPECT_EQ(copyAs("U&nreal C++"),
                  "off: Unreal's FRotator takes pitch, yaw and roll: roll about x, then pitch "
                  "about y, then yaw about z, the fixed axes");
        ClickAndRun(fp::kQuaternion);
        result->setText(QStringLiteral("0 0 0.70 0.71"));
        EXPECT_EQ(copyAs("&Unity C#"),
                  "off: four numbers may be a quaternion or an axis and an angle; compute the "
                  "Result again so that it is known which");
    });
}

struct BadOperandCase {
    int button;
    const char* a;
    const char* message;
    int helpId;
};

const BadOperandCase kBadOperandCases[] = {
    {fp::kQuaternion, "0 0 0 1", "The axis of A has zero length, so A\nturns about no axis.", 3025},
    {fp::kEuler, "1 2", "A must be a 3D axis-angle rotation.", 3027},
    {fp::kFromQuaternion, "0 0 0 0", "The quaternion A has zero length, so it\nis no rotation.",
     3028},
    {fp::kFromMatrix, "2 0 0 0 2 0 0 0 2",
     "A is a scaled matrix, not a rotation: its\nrows must have length 1.", 3029},
    {fp::kFromMatrix, "-1 0 0 0 1 0 0 0 1",
     "A is a reflection, not a rotation: its\ndeterminant is -1 instead of +1.", 3029},
    {fp::kFromEuler, "1 2", "A must be three Euler angles, in the order\nof the Euler sequence.",
     3030},
};

TEST_F(FormsPageTest, ABadOperandShowsTheOperationsMessageAndKeepsTheResult) {
    Open([&] {
        ShowForms();
        Type(kInputA, "0 0 1 1");
        ClickAndRun(fp::kMatrix);
        const QString kept = Text(kResult);
        ASSERT_FALSE(kept.isEmpty());
        for (const BadOperandCase& c : kBadOperandCases) {
            SCOPED_TRACE(testing::Message() << c.button << " on '" << c.a << "'");
            boxes.clear();
            Type(kInputA, c.a);
            ClickAndRun(c.button);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].helpId, c.helpId);
            EXPECT_EQ(Text(kResult), kept);
        }
    });
}

// Choices set while the window is open (as the history gives them back)
// reach the Forms page whether or not it has been built yet, and an
// exchange before it is built keeps them.
TEST_F(FormsPageTest, ChoicesSetBeforeThePageIsFirstShownAreShownAndKept) {
    Open([&] {
        ASSERT_EQ(FormsPage(), nullptr); // built when its tab is first shown
        window.SetFormSettings("ZYX", true);
        window.UpdateData(true);
        ShowForms();
        ASSERT_NE(FormsPage(), nullptr);
        EXPECT_EQ(OrderList()->currentIndex(), 17);
        EXPECT_TRUE(PageButton(fp::kScalarLast)->isChecked());
        window.UpdateData(true); // now from the page's controls
        std::string order;
        bool scalarLast = false;
        window.GetFormSettings(order, scalarLast);
        EXPECT_EQ(order, "ZYX");
        EXPECT_TRUE(scalarLast);
    });
}

TEST_F(FormsPageTest, TheWindowHandsOverTheChoicesItOpenedWithAndTheOnesMade) {
    struct Case {
        const char* given;
        bool scalarLast;
        int shownIndex;        // in the list once open
        const char* heldOrder; // given back before any change
    };
    const Case cases[] = {
        {"ZYX", true, 17, "ZYX"},
        {"xyz", false, 0, "xyz"},
        {"xYz", false, 0, "xyz"}, // not a sequence: the first item
        {"", true, 0, "xyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        WindowUnderTest test;
        test.window.SetFormSettings(c.given, c.scalarLast);
        std::string order;
        bool scalarLast = !c.scalarLast;
        test.window.GetFormSettings(order, scalarLast);
        EXPECT_EQ(order, c.heldOrder);
        EXPECT_EQ(scalarLast, c.scalarLast);
        test.Open([&] {
            // Built when its tab is first shown, with the choices given.
            test.window.GetDlgItemAs<QTabWidget>(kTabs)->setCurrentIndex(kFormsTab);
            tw::TemplateDialog* page = nullptr;
            for (auto* candidate : test.window.findChildren<tw::TemplateDialog*>()) {
                page = candidate->Template().id == fp::kTemplateId ? candidate : page;
            }
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetDlgItemAs<QComboBox>(fp::kEulerOrder)->currentIndex(), c.shownIndex);
            EXPECT_EQ(page->GetDlgItemAs<QAbstractButton>(fp::kScalarLast)->isChecked(),
                      c.scalarLast);
            // Changed, then taken by the exchange Exit makes.
            page->GetDlgItemAs<QComboBox>(fp::kEulerOrder)->setCurrentIndex(23);
            page->GetDlgItemAs<QAbstractButton>(fp::kScalarLast)->click();
            test.Click(kExit);
        });
        test.window.GetFormSettings(order, scalarLast);
        EXPECT_EQ(order, "ZYZ");
        EXPECT_EQ(scalarLast, !c.scalarLast);
    }
}

TEST_F(FormsPageTest, ControlTabCyclesThroughAllFivePages) {
    Open([&] {
        Click(kMoveToA); // a control outside the pages
        Tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Tabs()->tabBar(), Qt::Key_Tab);
        ASSERT_TRUE(Tabs()->isAncestorOf(QApplication::focusWidget()));
        const int route[] = {1, 2, 3, 4, 0, 1};
        for (int index : route) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(Tabs()->currentIndex(), index);
        }
        const int back[] = {0, 4, 3};
        for (int index : back) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(Tabs()->currentIndex(), index);
        }
        EXPECT_EQ(QApplication::focusWidget(), ConventionList());
    });
}

// Run at scale factor 1 and, as a separate test, at 2 (QT_SCALE_FACTOR).
TEST(MainWindowTabs, AllFiveTabsShowWithoutScrollArrows) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    WindowUnderTest test;
    test.Open([&] {
        EXPECT_EQ(test.window.devicePixelRatio(), scale);
        auto* tabs = test.window.GetDlgItemAs<QTabWidget>(kTabs);
        QTabBar* bar = tabs->tabBar();
        ASSERT_EQ(bar->count(), 5);
        EXPECT_EQ(bar->tabText(3), "Forms");
        EXPECT_EQ(bar->tabText(4), "Geometry");
        for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            EXPECT_FALSE(arrow->isVisible()) << arrow->objectName().toStdString();
        }
        for (int index = 0; index < bar->count(); ++index) {
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(index))) << index;
            // The text is not shortened to fit.
            const QString text = bar->tabText(index);
            EXPECT_GE(bar->tabRect(index).width(), bar->fontMetrics().horizontalAdvance(text))
                << index;
        }
        EXPECT_LE(bar->tabRect(4).right(), tabs->width());
        std::cout << "tab bar " << bar->width() << " px, tabs need " << bar->tabRect(4).right() + 1
                  << " px, tab control " << tabs->width() << " px at scale " << scale << '\n';
    });
}

} // namespace
} // namespace mainwindow_test

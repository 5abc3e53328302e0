// What a screen reader hears: every control's accessible name and its
// description (the control's tooltip), read through Qt's accessibility
// interfaces as assistive technology reads them.
#include "MainWindowFixture.h"

#include "platform/MessageBoxDialog.h"
#include "res/templates/AboutTemplate.h"
#include "res/templates/FormsPageTemplate.h"
#include "res/templates/GeometryPageTemplate.h"
#include "res/templates/IdentifyTemplate.h"
#include "res/templates/ReflectTemplate.h"
#include "res/templates/RotationPageTemplate.h"
#include "res/templates/ScalarPageTemplate.h"
#include "res/templates/VectorPageTemplate.h"
#include "ui/MainWindowTooltips.h"
#include "ui/OperandEdit.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/FormsPage.h"
#include "ui/dialogs/GeometryPage.h"
#include "ui/dialogs/IdentifyDlg.h"
#include "ui/dialogs/ReflectDlg.h"
#include "ui/dialogs/RotationPage.h"
#include "ui/dialogs/ScalarPage.h"
#include "ui/dialogs/VectorPage.h"

#include <QAccessible>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace mainwindow_test {
namespace {

// Reads one text of a widget from the interface Qt hands to assistive technology, not from the
// widget's own properties, so a check sees what a screen reader would be given. NameOf and
// DescriptionOf both go through here, and the cases below compare their answers with literals or
// with the tooltip tables. An object with no interface, a null one included, gives a marker text
// instead of a crash, so a comparison with the expected wording fails and shows why.
QString Said(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(text) : QStringLiteral("<not accessible>");
}

QString NameOf(QObject* object) {
    return Said(object, QAccessible::Name);
}

QString DescriptionOf(QObject* object) {
    return Said(object, QAccessible::Description);
}

// One expected pair for ExpectNames: a control's id within its dialog and the exact name it must
// announce, held as UTF-8.
struct NamedControl {
    int id;
    const char* name;
};

// Looks each id up in the given dialog and compares the whole name, so a stray colon or a missing
// "..." fails. The trace carries the template and control ids, because a failure here would
// otherwise show only this shared line.
void ExpectNames(const tw::TemplateDialog& dialog, std::initializer_list<NamedControl> controls) {
    for (const NamedControl& control : controls) {
        SCOPED_TRACE(testing::Message() << dialog.Template().id << " control " << control.id);
        QWidget* widget = dialog.GetDlgItem(control.id);
        // ASSERT returns from this helper only: the controls after a missing one go unchecked, but
        // the calling test carries on.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(NameOf(widget), QString::fromUtf8(control.name));
    }
}

// The page of type `Page` in the window (the pages share one meta-object, so
// findChild cannot tell them apart).
template <typename Page> Page* FindPage(QWidget& window) {
    // findChildren searches the whole tree below the window and gives base pointers. The
    // dynamic_cast then tells the pages apart by their C++ type, which does not depend on the
    // meta-object.
    for (COperationPage* page : window.findChildren<COperationPage*>()) {
        if (auto* found = dynamic_cast<Page*>(page)) {
            return found;
        }
    }
    // Null also means that the page has not been built yet, so callers must show its tab first and
    // check the result.
    return nullptr;
}

// Adds nothing to the main window fixture; it gives these cases a suite name of their own.
class AccessibilityTest : public MainWindowTest {};

TEST_F(AccessibilityTest, MainWindowControlsAreNamed) {
    Open([&] {
        EXPECT_EQ(NameOf(&window), "Turnwise");
        ExpectNames(window, {
                                {kInputA, "Input A"},
                                {kInputB, "Input B"},
                                {kResult, "Result"},
                                {kPrecision, "Precision"},
                                {kPasteA, "Paste into A"},
                                {kPasteB, "Paste into B"},
                                {kCopyResult, "Copy result"},
                                {kMoveToA, "Move to A"},
                                {kMoveToB, "Move to B"},
                                {kSwap, "Swap"},
                                {kPrecisionSpin, "Change precision"},
                                {kOnTop, "Always on top"},
                                {kRadians, "Radians"},
                                {kDegrees, "Degrees"},
                                {kHelp, "Help"},
                                {kAbout, "About"},
                                {kExit, "Exit"},
                            });
        // The tabs as the tab bar reports them.
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(window.GetDlgItemAs<QTabWidget>(kTabs)->tabBar());
        // Inside the lambda a failed ASSERT leaves the lambda alone, not the test body. It is
        // needed here because the loop below dereferences the bar.
        ASSERT_NE(bar, nullptr);
        QStringList tabs;
        for (int i = 0; i < bar->childCount(); ++i) {
            // The tab bar's interface counts its scroll buttons among its children as well, so the
            // role picks out the tabs.
            if (bar->child(i)->role() == QAccessible::PageTab) {
                tabs << bar->child(i)->text(QAccessible::Name);
            }
        }
        // Comparing whole lists checks the order and the number of tabs too. The page test below
        // relies on that order when it selects Scalars as index 1.
        EXPECT_EQ(tabs, QStringList({"Vectors", "Scalars", "Rotations", "Forms", "Geometry"}));
        // The angle units are announced as radio buttons, not check boxes.
        for (int id : {kRadians, kDegrees}) {
            QAccessibleInterface* unit =
                QAccessible::queryAccessibleInterface(window.GetDlgItem(id));
            // Stops before the role is read through a null pointer.
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->role(), QAccessible::RadioButton) << id;
        }
    });
}

TEST_F(AccessibilityTest, MainWindowControlsAreDescribedByTheirTooltips) {
    Open([&] {
        // The tooltip table drives the loop, so a tip added there is checked without a change
        // here. It has to run before Always on top is clicked, since that click changes the
        // control's description away from its starting text.
        for (const tw::ControlTip& tooltip : MainWindowTooltips()) {
            SCOPED_TRACE(tooltip.id);
            EXPECT_EQ(DescriptionOf(window.GetDlgItem(tooltip.id)),
                      QString::fromUtf8(tooltip.text));
        }
        // Always on top describes what pressing it does now.
        Click(kOnTop);
        EXPECT_EQ(DescriptionOf(window.GetDlgItem(kOnTop)), "Stop window from staying on top.");
        // The second click checks the way back as well, and leaves the window in the state it
        // started in.
        Click(kOnTop);
        EXPECT_EQ(DescriptionOf(window.GetDlgItem(kOnTop)), "Keep window above others.");
    });
}

// Each page's buttons are named by their captions and described by the
// tooltips the page shows.
TEST_F(AccessibilityTest, PageControlsAreNamedAndDescribed) {
    Open([&] {
        // A page is built when its tab is first shown: each tab in turn, the
        // first last, as at start.
        auto* tabs = window.GetDlgItemAs<QTabWidget>(kTabs);
        // With five tabs this selects 4, 3, 2, 1 and then 0, so each page has been shown before
        // FindPage looks for it, and Vectors is the one left in front.
        for (int index = tabs->count() - 1; index >= 0; --index) {
            tabs->setCurrentIndex(index);
        }
        auto* vectors = FindPage<CVectorPage>(window);
        auto* scalars = FindPage<CScalarPage>(window);
        auto* rotations = FindPage<CRotationPage>(window);
        auto* forms = FindPage<CFormsPage>(window);
        auto* geometry = FindPage<CGeometryPage>(window);
        // One assertion guards all five pointers, which are dereferenced from here on; a page that
        // was not built ends the lambda here.
        ASSERT_TRUE(vectors && scalars && rotations && forms && geometry);
        namespace v = res::vectorpage;
        namespace s = res::scalarpage;
        namespace r = res::rotationpage;
        namespace f = res::formspage;
        namespace g = res::geometrypage;
        // Ids are looked up within one page, and the namespaces v, s and r each have their own
        // kAdd, so each list must go with the page its ids come from.
        ExpectNames(*vectors, {{v::kAdd, "Add"},
                               {v::kSubtract, "Subtract"},
                               {v::kMultiply, "Multiply"},
                               {v::kDivide, "Divide"},
                               {v::kDot, "Dot"},
                               {v::kCross, "Cross"},
                               {v::kAngle, "Angle"},
                               {v::kNormalise, "Normalise"},
                               {v::kReflect, "Reflect"},
                               {v::kLength, "Length"}});
        // Sin, Cos and Tan are expected under their plain names here, while Invert has not yet
        // been clicked.
        ExpectNames(*scalars, {{s::kAdd, "Add"},
                               {s::kSubtract, "Subtract"},
                               {s::kMultiply, "Multiply"},
                               {s::kDivide, "Divide"},
                               {s::kPi, "Pi"},
                               {s::kConvert, "Convert"},
                               {s::kSin, "Sin"},
                               {s::kCos, "Cos"},
                               {s::kTan, "Tan"},
                               {s::kInvert, "Invert"}});
        ExpectNames(*rotations, {{r::kAdd, "Add"},
                                 {r::kSubtract, "Subtract"},
                                 {r::kNormalise, "Normalise"},
                                 {r::kInvert, "Invert"},
                                 {r::kRotateVector, "Rotate Vector"}});
        ExpectNames(*forms, {{f::kQuaternion, "Quaternion"},
                             {f::kMatrix, "Matrix"},
                             {f::kEuler, "Euler"},
                             {f::kFromQuaternion, "From quaternion"},
                             {f::kFromMatrix, "From matrix"},
                             {f::kFromEuler, "From Euler"},
                             {f::kScalarLast, "Scalar last"},
                             {f::kAxisAngle, "Axis-angle"},
                             {f::kFromAxisAngle, "From axis-angle"},
                             {f::kConvert, "Convert..."},
                             {f::kIdentify, "Identify..."}});
        ExpectNames(*geometry, {{g::kFromTo, "From to"},
                                {g::kLookAt, "Look at"},
                                {g::kSlerp, "Slerp"},
                                {g::kDifference, "Difference"},
                                {g::kRotationAngle, "Rotation angle"},
                                {g::kProject, "Project"},
                                {g::kReject, "Reject"},
                                {g::kReflectInPlane, "Reflect in plane"},
                                {g::kSwing, "Swing"},
                                {g::kTwist, "Twist"}});
        // The drop-down lists and the t box: named, and, as this desktop's
        // screen readers expect, labelled by the label beside them (a list's
        // name reads as the chosen item). The t box is the operand box the
        // window put in the template's place, and keeps its label.
        struct Labelled {
            tw::TemplateDialog* page;
            int id;
            QAccessible::Role role;
            const char* name;
            const char* label;
        };
        // The two texts differ on purpose: the name has no colon, while the visible label beside
        // the control keeps it, as in "Up" and "Up:".
        const Labelled labelled[] = {
            {forms, f::kConvention, QAccessible::ComboBox, "Convention", "Convention:"},
            {forms, f::kEulerOrder, QAccessible::ComboBox, "Euler order", "Euler order:"},
            {geometry, g::kSlerpT, QAccessible::EditableText, "Slerp t", "Slerp t:"},
            {geometry, g::kForward, QAccessible::ComboBox, "Forward", "Forward:"},
            {geometry, g::kUp, QAccessible::ComboBox, "Up", "Up:"},
        };
        for (const Labelled& c : labelled) {
            SCOPED_TRACE(c.name);
            QWidget* control = c.page->GetDlgItem(c.id);
            // Reads the widget's property directly instead of calling NameOf, which for a combo
            // box would return the current choice, not the name that was set.
            EXPECT_EQ(control->accessibleName(), c.name);
            QAccessibleInterface* controlInterface = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(controlInterface, nullptr);
            EXPECT_EQ(controlInterface->role(), c.role);
            QStringList labels;
            // Asked of a control, the Label relation leads to the widgets that label it; each
            // entry pairs such a widget's interface with the kind of relation.
            for (const auto& relation : controlInterface->relations(QAccessible::Label)) {
                labels << relation.first->text(QAccessible::Name);
            }
            // A list of exactly one entry is expected, so a control with no label fails, and so
            // does one tied to two.
            EXPECT_EQ(labels, QStringList{c.label});
        }
        // The cast gives null for any other widget class, so this fails if the template's own
        // control is still in place under that id.
        EXPECT_NE(qobject_cast<COperandEdit*>(geometry->GetDlgItem(g::kSlerpT)), nullptr);
        // The casts give the braced list a single element type; five different page pointers would
        // not compile as one list.
        for (COperationPage* page :
             {static_cast<COperationPage*>(vectors), static_cast<COperationPage*>(scalars),
              static_cast<COperationPage*>(rotations), static_cast<COperationPage*>(forms),
              static_cast<COperationPage*>(geometry)}) {
            // Goes through the template's rows, so a control added to a page's template is covered
            // without touching this test.
            for (const tw::ControlRow& row : page->Template().rows) {
                SCOPED_TRACE(testing::Message() << "page control " << row.id);
                EXPECT_EQ(DescriptionOf(page->GetDlgItem(row.id)), page->TooltipText(row.id));
            }
        }
        // The loop above only shows that description and tooltip agree, which they would also do
        // if both were empty or wrong. These literals pin the actual wording for a few controls.
        EXPECT_EQ(DescriptionOf(vectors->GetDlgItem(v::kDot)),
                  "Calculate the dot product of two vectors.");
        EXPECT_EQ(DescriptionOf(scalars->GetDlgItem(s::kSin)), "Calculate the sine of A.");
        EXPECT_EQ(DescriptionOf(forms->GetDlgItem(f::kScalarLast)),
                  "Write quaternions as x y z w instead of w x y z.");
        EXPECT_EQ(DescriptionOf(geometry->GetDlgItem(g::kSlerpT)),
                  "The fraction of the way from A to B that Slerp goes: 0 gives A, 1 gives B.");

        // Ticking Invert turns the descriptions of Sin, Cos and Tan with it.
        window.GetDlgItemAs<QTabWidget>(kTabs)->setCurrentIndex(1);
        // The tab loop left Vectors in front, so Scalars is selected before its box is clicked. A
        // mouse click takes the path a user's does, emitting clicked as well as toggled, where
        // setChecked would emit only toggled.
        QTest::mouseClick(scalars->GetDlgItem(s::kInvert), Qt::LeftButton);
        EXPECT_EQ(DescriptionOf(scalars->GetDlgItem(s::kSin)), "Calculate the inverse sine of A.");
        EXPECT_EQ(DescriptionOf(scalars->GetDlgItem(s::kTan)),
                  "Calculate the inverse tangent of A.");
        QTest::mouseClick(scalars->GetDlgItem(s::kInvert), Qt::LeftButton);
        // Cos is read only after the second click, so this covers the return to the plain wording,
        // while the Sin and Tan checks above cover the change to the inverse one.
        EXPECT_EQ(DescriptionOf(scalars->GetDlgItem(s::kCos)), "Calculate the cosine of A.");
    });
}

// The identify list is named for a screen reader as the label before it
// says, and that label is tied to it; a reader hears each line as a list
// item, and every control is described by its tooltip.
TEST(DialogAccessibilityTest, TheIdentifyListIsNamedByItsLabel) {
    namespace ir = res::identify;
    // Nothing here runs the dialog: the interfaces can be queried on a widget that is not shown,
    // given the QApplication that the test program's main creates. The single reading passed in is
    // the one list item expected below.
    CIdentifyDlg identify({"A: quaternion x y z w; B: quaternion w x y z"});
    EXPECT_EQ(NameOf(&identify), "Identify readings");
    ExpectNames(
        identify,
        {{ir::kMatches, "Readings that match"}, {ir::kCopy, "Copy"}, {ir::kClose, "Close"}});
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(identify.GetDlgItem(ir::kMatches));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    // Qt gives an item view no Label relation of its own: the label says
    // which control it labels.
    QAccessibleInterface* label =
        QAccessible::queryAccessibleInterface(identify.GetDlgItem(ir::kMatchesLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "Readings that match:");
    // The opposite direction to the Label relation used for the pages: asked of the label,
    // Labelled leads to the control it describes.
    const auto labelled = label->relations(QAccessible::Labelled);
    // Must hold before entry 0 is read, and also rules out a label tied to a second control.
    ASSERT_EQ(labelled.size(), 1);
    // Compares the objects themselves, so another control with the same name would not pass.
    EXPECT_EQ(labelled[0].first->object(), identify.GetDlgItem(ir::kMatches));
    // Guards child(0) below and checks that one reading makes exactly one line.
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name),
              "A: quaternion x y z w; B: quaternion w x y z");
    // Requires only that some description is present, so the wording of these tooltips can change
    // without breaking the test.
    for (const int id : {ir::kMatches, ir::kCopy, ir::kClose}) {
        EXPECT_FALSE(DescriptionOf(identify.GetDlgItem(id)).isEmpty()) << id;
    }
}

// Boxes are named by their captions, their controls by theirs.
TEST(DialogAccessibilityTest, BoxesCarryTheirCaptionsAsNames) {
    // The box is built but not run; its accessible name comes from the caption alone, with no user
    // action needed.
    CReflectDlg reflect;
    EXPECT_EQ(NameOf(&reflect), "Select axes to reflect");
    ExpectNames(reflect, {{res::reflect::kReflectX, "X"},
                          {res::reflect::kReflectY, "Y"},
                          {res::reflect::kReflectZ, "Z"},
                          {res::reflect::kOk, "OK"}});

    CAboutDlg about;
    EXPECT_EQ(NameOf(&about), "About Turnwise");
    // The logo is a button of its own put in the template's place.
    ExpectNames(about, {{res::about::kOk, "OK"}, {res::about::kLogo, "Logo"}});

    // The application name is global to the process and other tests run in the same one, so it is
    // saved here and put back at the end.
    const QString previousName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Turnwise"));
    // Built after the name is set, because the box is expected to announce the application's name
    // as its caption.
    tw::MessageBoxDialog box({QStringLiteral("A must be a 3D vector."), 3008});
    EXPECT_EQ(NameOf(&box), "Turnwise");
    EXPECT_EQ(NameOf(box.OkButton()), "OK");
    EXPECT_EQ(NameOf(box.HelpButton()), "Help");
    // Reached even when a check above fails, since those in this body are EXPECTs and an ASSERT
    // inside ExpectNames returns from that helper only. An ASSERT placed between the two name
    // changes would skip the restore.
    QCoreApplication::setApplicationName(previousName);
}

} // namespace
} // namespace mainwindow_test

// The operation pages: what each control asks for and which tooltip it shows.
#include "ModalDriver.h"
#include "RequestSink.h"

#include "tests/OperationCatalogue.h"
#include "ui/dialogs/FormsPage.h"
#include "ui/dialogs/GeometryPage.h"
#include "ui/dialogs/RotationPage.h"
#include "ui/dialogs/ScalarPage.h"
#include "ui/dialogs/VectorPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

enum class Page { Vectors, Scalars, Rotations, Forms, Geometry };

constexpr int kInvertBox = 1029;

const char* Name(Page page) {
    switch (page) {
    case Page::Vectors:
        return "Vectors";
    case Page::Scalars:
        return "Scalars";
    case Page::Rotations:
        return "Rotations";
    case Page::Forms:
        return "Forms";
    case Page::Geometry:
        return "Geometry";
    }
    return "";
}

std::unique_ptr<COperationPage> MakePage(Page page) {
    switch (page) {
    case Page::Vectors:
        return std::make_unique<CVectorPage>();
    case Page::Scalars:
        return std::make_unique<CScalarPage>();
    case Page::Rotations:
        return std::make_unique<CRotationPage>();
    case Page::Forms:
        return std::make_unique<CFormsPage>();
    case Page::Geometry:
        return std::make_unique<CGeometryPage>();
    }
    return nullptr;
}

// A page set up as a child of a shown window, as the tab control does it,
// its requests going to `sink`.
class PageHost {
public:
    PageHost(Page kind, fixture::RequestSink& sink) : page(MakePage(kind)) {
        sink.Watch(*page);
        page->CreateChild(&window);
        page->show();
        window.resize(page->size());
        window.show();
    }
    ~PageHost() { page.reset(); }

    COperationPage& Get() { return *page; }
    QAbstractButton* Button(int id) { return page->GetDlgItemAs<QAbstractButton>(id); }
    void TickInvert() { QTest::mouseClick(Button(kInvertBox), Qt::LeftButton); }

    QWidget window;

private:
    std::unique_ptr<COperationPage> page;
};

struct RequestCase {
    Page page;
    int id;
    int code;
    bool inverse; // with Sin, Cos and Tan: Invert is ticked first
};

// The codes as numbers: control ids and codes are unrelated (Reflect 1017
// asks for 1035, the Rotations page's Invert 1042 for 1042).
// clang-format off
const RequestCase kRequestCases[] = {
    {Page::Vectors, 1013, 1029, false},   {Page::Vectors, 1018, 1030, false},
    {Page::Vectors, 1014, 1036, false},   {Page::Vectors, 1019, 1037, false},
    {Page::Vectors, 1015, 1031, false},   {Page::Vectors, 1020, 1032, false},
    {Page::Vectors, 1016, 1033, false},   {Page::Vectors, 1021, 1034, false},
    {Page::Vectors, 1017, 1035, false},   {Page::Vectors, 1022, 1038, false},
    {Page::Scalars, 1037, 1029, false},   {Page::Scalars, 1023, 1030, false},
    {Page::Scalars, 1024, 1036, false},   {Page::Scalars, 1025, 1037, false},
    {Page::Scalars, 1043, 1045, false},   {Page::Scalars, 1044, 1044, false},
    {Page::Scalars, 1026, 1039, false},   {Page::Scalars, 1027, 1040, false},
    {Page::Scalars, 1028, 1041, false},   {Page::Scalars, 1026, 1039, true},
    {Page::Scalars, 1027, 1040, true},    {Page::Scalars, 1028, 1041, true},
    {Page::Rotations, 1035, 1029, false}, {Page::Rotations, 1034, 1030, false},
    {Page::Rotations, 1033, 1034, false}, {Page::Rotations, 1042, 1042, false},
    {Page::Rotations, 1036, 1043, false},
    {Page::Forms, 1046, 1046, false},     {Page::Forms, 1048, 1047, false},
    {Page::Forms, 1050, 1048, false},     {Page::Forms, 1047, 1049, false},
    {Page::Forms, 1049, 1050, false},     {Page::Forms, 1051, 1051, false},
    {Page::Forms, 1055, 1063, false},     {Page::Forms, 1056, 1062, false},
    {Page::Geometry, 1057, 1052, false},  {Page::Geometry, 1058, 1053, false},
    {Page::Geometry, 1059, 1054, false},  {Page::Geometry, 1060, 1055, false},
    {Page::Geometry, 1061, 1056, false},  {Page::Geometry, 1062, 1057, false},
    {Page::Geometry, 1063, 1058, false},  {Page::Geometry, 1064, 1059, false},
    {Page::Geometry, 1065, 1060, false},  {Page::Geometry, 1066, 1061, false},
};
// clang-format on

TEST(PageButtons, EachClickAsksForItsOperationAfterTheHandlerReturns) {
    fixture::RequestSink mainWindow;
    for (const RequestCase& c : kRequestCases) {
        SCOPED_TRACE(std::string(Name(c.page)) + " " + std::to_string(c.id) +
                     (c.inverse ? " inverse" : ""));
        PageHost host(c.page, mainWindow);
        if (c.inverse) {
            host.TickInvert();
        }
        QTest::mouseClick(host.Button(c.id), Qt::LeftButton);
        EXPECT_TRUE(mainWindow.Arrived().empty()); // queued, not called

        const auto requests = mainWindow.Deliver();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(static_cast<int>(requests[0].op), c.code);
        EXPECT_EQ(requests[0].inverse, c.inverse);
    }
}

bool OnPage(const catalogue::OnPages& pages, Page page) {
    switch (page) {
    case Page::Vectors:
        return pages.vectors;
    case Page::Scalars:
        return pages.scalars;
    case Page::Rotations:
        return pages.rotations;
    case Page::Forms:
        return pages.forms;
    case Page::Geometry:
        return pages.geometry;
    }
    return false;
}

// Every push button of each page is clicked: each operation is asked for on
// exactly the pages the catalogue gives it.
TEST(PageButtons, EachOperationHasItsButtonOnItsPages) {
    fixture::RequestSink mainWindow;
    for (const Page page :
         {Page::Vectors, Page::Scalars, Page::Rotations, Page::Forms, Page::Geometry}) {
        SCOPED_TRACE(Name(page));
        PageHost host(page, mainWindow);
        std::set<CalcOp> asked;
        for (QPushButton* button : host.Get().findChildren<QPushButton*>()) {
            button->click();
            for (const fixture::Request& request : mainWindow.Deliver()) {
                asked.insert(request.op);
            }
        }
        for (const catalogue::OperationRow& row : catalogue::kOperations) {
            EXPECT_EQ(asked.count(row.code) != 0, OnPage(row.pages, page)) << row.name;
        }
    }
}

TEST(PageButtons, RequestsArriveInTheOrderOfTheClicks) {
    fixture::RequestSink mainWindow;
    PageHost host(Page::Scalars, mainWindow);
    host.TickInvert();
    for (int id : {1026, 1043, 1037, 1027}) { // Sin, Pi, Add, Cos
        host.Button(id)->click();
    }
    EXPECT_TRUE(mainWindow.Arrived().empty());
    const std::vector<fixture::Request> expected = {
        {CalcOp::Sin, true}, {CalcOp::Pi, false}, {CalcOp::Add, false}, {CalcOp::Cos, true}};
    EXPECT_EQ(mainWindow.Deliver(), expected);
}

TEST(PageButtons, TheInvertBoxAsksForNothingAndStartsClear) {
    fixture::RequestSink mainWindow;
    PageHost host(Page::Scalars, mainWindow);
    auto& page = static_cast<CScalarPage&>(host.Get());
    EXPECT_EQ(page.m_bInvert, 0);
    EXPECT_FALSE(host.Button(kInvertBox)->isChecked());

    host.TickInvert();
    EXPECT_TRUE(host.Button(kInvertBox)->isChecked());
    EXPECT_TRUE(mainWindow.Deliver().empty());
}

TEST(PageButtons, TrigonometryFollowsTheBoxAtEachClick) {
    fixture::RequestSink mainWindow;
    PageHost host(Page::Scalars, mainWindow);
    const bool ticks[] = {true, false, true}; // tick, clear, tick again
    for (bool ticked : ticks) {
        host.TickInvert();
        QTest::mouseClick(host.Button(1027), Qt::LeftButton); // Cos
        const auto requests = mainWindow.Deliver();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].inverse, ticked);
    }
}

TEST(PageButtons, KeyboardPressesTheFocusedButton) {
    fixture::RequestSink mainWindow;
    PageHost host(Page::Vectors, mainWindow);
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return};
    for (Qt::Key key : keys) {
        QAbstractButton* cross = host.Button(1020);
        cross->setFocus();
        QTest::keyClick(cross, key);
        const auto requests = mainWindow.Deliver();
        ASSERT_EQ(requests.size(), 1u) << key;
        EXPECT_EQ(static_cast<int>(requests[0].op), 1032);
    }
}

TEST(PageButtons, InsideItsWindowEnterOnTheInvertBoxDoesNothingAndEscapeClosesTheWindow) {
    fixture::RequestSink mainWindow;
    CScalarPage page;
    mainWindow.Watch(page);
    page.CreateChild(&mainWindow);
    mainWindow.setFixedSize(page.size());
    page.show();
    bool stayedOpen = false;
    fixture::OnNextModal([&](QDialog&) {
        auto* invert = page.GetDlgItemAs<QAbstractButton>(kInvertBox);
        invert->setFocus();
        QTest::keyClick(invert, Qt::Key_Return);
        EXPECT_FALSE(invert->isChecked());
        stayedOpen = mainWindow.isVisible();

        QWidget* sin = page.GetDlgItem(1026);
        sin->setFocus();
        QTest::keyClick(sin, Qt::Key_Escape);
        fixture::FailIfStillOpen(mainWindow);
    });
    EXPECT_EQ(mainWindow.DoModal(), tw::DialogResult::Cancel);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(mainWindow.Deliver().empty());
}

// The Euler order list and the Scalar last box ask for nothing; the list
// names all 24 sequences once, in plain words, and both exchange with the
// page's members.
TEST(FormsPageChoices, ListAllSequencesAndExchangeWithoutAskingForAnything) {
    fixture::RequestSink mainWindow;
    PageHost host(Page::Forms, mainWindow);
    auto& page = static_cast<CFormsPage&>(host.Get());
    auto* list = page.GetDlgItemAs<QComboBox>(1052);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    ASSERT_EQ(list->count(), 24);
    ASSERT_EQ(CFormsPage::EulerOrderCount(), 24);
    std::set<std::string> sequences;
    for (int index = 0; index < list->count(); ++index) {
        const std::string sequence(CFormsPage::EulerOrderAt(index));
        sequences.insert(sequence);
        EXPECT_EQ(CFormsPage::IndexOfEulerOrder(sequence), index);
        const bool intrinsic = std::isupper(static_cast<unsigned char>(sequence[0])) != 0;
        EXPECT_EQ(list->itemText(index).toStdString(),
                  sequence +
                      (intrinsic ? " - intrinsic, turning axes" : " - extrinsic, fixed axes"));
    }
    EXPECT_EQ(sequences.size(), 24u);
    EXPECT_EQ(list->itemText(0), "xyz - extrinsic, fixed axes");
    EXPECT_EQ(CFormsPage::IndexOfEulerOrder("xYz"), -1);
    EXPECT_EQ(CFormsPage::IndexOfEulerOrder(""), -1);
    EXPECT_EQ(CFormsPage::EulerOrderAt(24), "");
    EXPECT_EQ(CFormsPage::EulerOrderAt(-1), "");

    // The page opens on its members' values: xyz, Scalar last clear.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(host.Button(1053)->isChecked());

    // A choice made by keyboard and a tick by click reach the members.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::mouseClick(host.Button(1053), Qt::LeftButton);
    page.UpdateData(true);
    EXPECT_EQ(page.m_nEulerOrder, 1);
    EXPECT_EQ(page.m_bScalarLast, 1);

    // Into the controls: an index outside the list chooses none.
    const int indexes[] = {17, 24, -1, 0};
    for (int index : indexes) {
        page.m_nEulerOrder = index;
        page.UpdateData(false);
        EXPECT_EQ(list->currentIndex(), index == 24 ? -1 : index) << index;
    }
    EXPECT_TRUE(mainWindow.Deliver().empty());
}

// The Forward and Up lists offer the six body axes in the engine's words and
// the t box starts at 0.5; all three exchange with the page's members, and
// choosing asks for nothing.
TEST(GeometryPageChoices, ListTheSixAxesAndExchangeWithoutAskingForAnything) {
    fixture::RequestSink mainWindow;
    PageHost host(Page::Geometry, mainWindow);
    auto& page = static_cast<CGeometryPage&>(host.Get());
    const QStringList axes = {"+x", "-x", "+y", "-y", "+z", "-z"};
    ASSERT_EQ(CGeometryPage::AxisCount(), 6);
    for (int id : {1068, 1069}) {
        auto* list = page.GetDlgItemAs<QComboBox>(id);
        ASSERT_NE(list, nullptr) << id;
        EXPECT_FALSE(list->isEditable());
        QStringList items;
        for (int index = 0; index < list->count(); ++index) {
            items.push_back(list->itemText(index));
            EXPECT_EQ(CGeometryPage::IndexOfAxis(list->itemText(index).toStdString()), index);
            EXPECT_EQ(CGeometryPage::AxisAt(index), list->itemText(index).toStdString());
        }
        EXPECT_EQ(items, axes) << id;
    }
    for (const char* unlisted : {"x", "+X", "+w", " +x", ""}) {
        EXPECT_EQ(CGeometryPage::IndexOfAxis(unlisted), -1) << unlisted;
    }
    EXPECT_EQ(CGeometryPage::AxisAt(6), "");
    EXPECT_EQ(CGeometryPage::AxisAt(-1), "");

    // The page opens on the defaults: t 0.5, forward -z, up +y.
    auto* t = page.GetDlgItemAs<QLineEdit>(1067);
    EXPECT_EQ(t->text(), "0.5");
    EXPECT_EQ(page.GetDlgItemAs<QComboBox>(1068)->currentText(), "-z");
    EXPECT_EQ(page.GetDlgItemAs<QComboBox>(1069)->currentText(), "+y");

    // Typed and chosen by keyboard, they reach the members.
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, "0.25");
    auto* forward = page.GetDlgItemAs<QComboBox>(1068);
    forward->setFocus();
    QTest::keyClick(forward, Qt::Key_Up); // -z to +z
    page.UpdateData(true);
    EXPECT_EQ(page.m_strSlerpT, "0.25");
    EXPECT_EQ(page.m_nForward, 4);
    EXPECT_EQ(page.m_nUp, 2);
    EXPECT_TRUE(mainWindow.Deliver().empty());
}

struct TooltipCase {
    Page page;
    int id;
    bool inverted;
    const char* text; // empty: no tooltip
};

const TooltipCase kTooltipCases[] = {
    {Page::Vectors, 1013, false, "Add two values."},
    {Page::Vectors, 1018, false, "Subtract two values."},
    {Page::Vectors, 1014, false, "Multiply two values."},
    {Page::Vectors, 1019, false, "Divide two values."},
    {Page::Vectors, 1015, false, "Calculate the dot product of two vectors."},
    {Page::Vectors, 1020, false, "Calculate the cross product of two vectors."},
    {Page::Vectors, 1016, false, "Measure the angle between two vectors."},
    {Page::Vectors, 1021, false, "Make the length of the vector or rotation axis in A equal to 1."},
    {Page::Vectors, 1017, false, "Reflect the vector in A in any of the three axes."},
    {Page::Vectors, 1022, false, "Calculate the length of the vector in A."},
    {Page::Scalars, 1037, false, "Add two values."},
    {Page::Scalars, 1023, false, "Subtract two values."},
    {Page::Scalars, 1024, false, "Multiply two values."},
    {Page::Scalars, 1025, false, "Divide two values."},
    {Page::Scalars, 1043, false, ""},
    {Page::Scalars, 1044, false, ""},
    {Page::Scalars, 1026, false, "Calculate the sine of A."},
    {Page::Scalars, 1027, false, "Calculate the cosine of A."},
    {Page::Scalars, 1028, false, "Calculate the tangent of A."},
    {Page::Scalars, 1026, true, "Calculate the inverse sine of A."},
    {Page::Scalars, 1027, true, "Calculate the inverse cosine of A."},
    {Page::Scalars, 1028, true, "Calculate the inverse tangent of A."},
    {Page::Scalars, 1029, false, "Toggle between normal or inverse trigonometric functions."},
    {Page::Scalars, 1029, true, "Toggle between normal or inverse trigonometric functions."},
    {Page::Scalars, 1043, true, ""},
    {Page::Rotations, 1035, false, "Add two values."},
    {Page::Rotations, 1034, false, "Subtract two values."},
    {Page::Rotations, 1033, false,
     "Make the length of the vector or rotation axis in A equal to 1."},
    {Page::Rotations, 1042, false, "Invert the rotation in A."},
    {Page::Rotations, 1036, false, "Apply a rotation to a vector."},
    {Page::Forms, 1046, false, "Write the rotation in A as a quaternion."},
    {Page::Forms, 1047, false, "Make a rotation from the quaternion in A."},
    {Page::Forms, 1048, false, "Write the rotation in A as a 3x3 matrix, row by row."},
    {Page::Forms, 1049, false, "Make a rotation from the 3x3 matrix in A, row by row."},
    {Page::Forms, 1050, false, "Write the rotation in A as Euler angles in the Euler order."},
    {Page::Forms, 1051, false, "Make a rotation from the Euler angles in A."},
    {Page::Forms, 1052, false,
     "The Euler sequence: lower case turns about the fixed axes, upper case about the turning "
     "axes."},
    {Page::Forms, 1053, false, "Write quaternions as x y z w instead of w x y z."},
    {Page::Forms, 1055, false,
     "Write the rotation in A as its unit axis and its angle in the angle unit."},
    {Page::Forms, 1056, false,
     "Make a rotation from the axis and the angle in the angle unit in A."},
    {Page::Geometry, 1057, false,
     "Make the shortest rotation that turns the direction of A onto the direction of B."},
    {Page::Geometry, 1058, false,
     "Make the rotation that turns the Forward axis onto A and the Up axis towards B."},
    {Page::Geometry, 1059, false,
     "Make the rotation the fraction Slerp t of the way from rotation A to rotation B."},
    {Page::Geometry, 1060, false, "Make the rotation that, applied after A, gives B."},
    {Page::Geometry, 1061, false,
     "Measure the angle between rotations A and B, or the turn of A alone."},
    {Page::Geometry, 1062, false, "Project the vector in A onto the direction of B."},
    {Page::Geometry, 1063, false, "Take the part of the vector in A perpendicular to B."},
    {Page::Geometry, 1064, false,
     "Reflect the vector in A in the plane through the origin with normal B."},
    {Page::Geometry, 1065, false,
     "Split the rotation in A into a swing after a twist about B: the swing."},
    {Page::Geometry, 1066, false,
     "Split the rotation in A into a swing after a twist about B: the twist."},
    {Page::Geometry, 1067, false,
     "The fraction of the way from A to B that Slerp goes: 0 gives A, 1 gives B."},
    {Page::Geometry, 1068, false, "The body's own forward axis, which Look at turns onto A."},
    {Page::Geometry, 1069, false, "The body's own up axis, which Look at turns towards B."},
    {Page::Geometry, 1070, false, ""},
};

TEST(PageTooltips, EachControlAnswersItsTextAsTheInvertBoxStandsAtTheRequest) {
    fixture::RequestSink sink;
    for (const TooltipCase& c : kTooltipCases) {
        SCOPED_TRACE(std::string(Name(c.page)) + " " + std::to_string(c.id) +
                     (c.inverted ? " inverted" : ""));
        PageHost host(c.page, sink);
        if (c.inverted) {
            host.TickInvert();
        }
        EXPECT_EQ(host.Get().TooltipText(c.id).toStdString(), c.text);
    }
}

// Sends the request the pointer resting on `widget` makes.
void RestPointerOn(QWidget* widget) {
    const QPoint inside = widget->rect().center();
    QHelpEvent request(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &request);
}

TEST(PageTooltips, RestingThePointerShowsTheTextOrNoTipAtAll) {
    fixture::RequestSink sink;
    PageHost host(Page::Scalars, sink);
    // The tab control around a page has a tip of its own that must not show
    // through a control without one.
    host.window.setToolTip(QStringLiteral("the window's own tip"));

    RestPointerOn(host.Button(1026)); // Sin
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Calculate the sine of A."));

    host.TickInvert();
    RestPointerOn(host.Button(1026));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Calculate the inverse sine of A."));

    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    RestPointerOn(host.Button(1043)); // Pi
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}

} // namespace

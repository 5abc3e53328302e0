/*
 * Drives the exchange between a dialog's members and its controls without opening the dialog.
 * UpdateData(false) writes the members into the controls and UpdateData(true) reads them back, so
 * the tests set one side, exchange, and look at the other. The dialog and its bindings come from
 * the shared fixture header.
 */
#include "ExchangeFixture.h"
#include "QtTestApp.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using namespace fixture;

class DataExchangeTest : public QtFixture {
protected:
    void SetUp() override { TestApp(); }
    bool Checked(int id) { return dialog.GetDlgItemAs<QAbstractButton>(id)->isChecked(); }
    ExchangeDialog dialog;
};

TEST_F(DataExchangeTest, TextGoesBothWays) {
    dialog.UpdateData(false);
    auto* name = dialog.GetDlgItemAs<QLineEdit>(kName);
    EXPECT_EQ(name->text(), QStringLiteral("first"));
    EXPECT_EQ(dialog.GetDlgItemAs<QLineEdit>(kNote)->text(), QStringLiteral("second"));
    name->setText(QStringLiteral("1 2 \u00e9"));
    EXPECT_TRUE(dialog.UpdateData(true));
    // The QString e-acute U+00E9 arrives in the std::string as the two bytes c3 a9.
    EXPECT_EQ(dialog.name, "1 2 \xc3\xa9"); // UTF-8
}

// Qt leaves the cursor, and so the view, at the end of a text it is given;
// a read-only box shows a text the program gives it from its start, also
// when the text is the one it already holds.
TEST_F(DataExchangeTest, AReadOnlyBoxShowsTheProgramsTextFromItsStart) {
    auto* name = dialog.GetDlgItemAs<QLineEdit>(kName);
    auto* note = dialog.GetDlgItemAs<QLineEdit>(kNote);
    note->setReadOnly(true);
    dialog.name = "0.000000001 0.000000002 0.000000003 0.000000004";
    // Both boxes get the same long text, so that read-only is the one difference that matters to
    // the cursor.
    dialog.note = QString::fromStdString(dialog.name);
    for (const char* round : {"new text", "the same text again"}) {
        SCOPED_TRACE(round);
        // Moves the cursor away from the start, so that the second round, which sets an unchanged
        // text, still has something to put right.
        note->end(false);
        dialog.UpdateData(false);
        EXPECT_EQ(note->cursorPosition(), 0);
        EXPECT_FALSE(note->hasSelectedText());
        // A box the user types into keeps Qt's place, at the end.
        EXPECT_EQ(name->cursorPosition(), name->text().size());
    }
}

TEST_F(DataExchangeTest, RadioValueSelectsOneButtonOrNone) {
    struct Case {
        int value;
        bool checked[3];
        int readBack;
    };
    // A value is the button's index in its group, so 0 to 2 select one of the three buttons.
    // Others, such as 3, just past the end, clear the group, which reads back as -1. The last row
    // selects again after a cleared state.
    const Case cases[] = {
        {0, {true, false, false}, 0},    {2, {false, false, true}, 2},
        {3, {false, false, false}, -1},  {7, {false, false, false}, -1},
        {-1, {false, false, false}, -1}, {1, {false, true, false}, 1},
    };
    for (const Case& c : cases) {
        dialog.groupA = c.value;
        dialog.UpdateData(false);
        EXPECT_EQ(Checked(kRadioA0), c.checked[0]) << c.value;
        EXPECT_EQ(Checked(kRadioA1), c.checked[1]) << c.value;
        EXPECT_EQ(Checked(kRadioA2), c.checked[2]) << c.value;
        // Overwrites the member with a value no row expects, so the check below fails if reading
        // back leaves it untouched.
        dialog.groupA = 99;
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.groupA, c.readBack) << c.value;
    }
}

TEST_F(DataExchangeTest, RadioGroupsOnOneWindowAreIndependent) {
    dialog.groupA = 2;
    dialog.groupB = 1;
    dialog.UpdateData(false);
    // Moves the second group from b1 to b0; with one group for the whole window, this click would
    // also switch a2 off.
    dialog.GetDlgItemAs<QAbstractButton>(kRadioB0)->click();
    EXPECT_TRUE(Checked(kRadioA2));
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.groupA, 2);
    EXPECT_EQ(dialog.groupB, 0);
    // A click still selects within the group after the group was cleared.
    dialog.groupA = 5;
    // 5 is out of range for three buttons, so this clears the first group. The two clicks then
    // show that its buttons still exclude each other: a1 goes off when a0 goes on, and the group
    // reads 0.
    dialog.UpdateData(false);
    dialog.GetDlgItemAs<QAbstractButton>(kRadioA1)->click();
    dialog.GetDlgItemAs<QAbstractButton>(kRadioA0)->click();
    EXPECT_FALSE(Checked(kRadioA1));
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.groupA, 0);
}

TEST_F(DataExchangeTest, CheckBoxesReadAsZeroOrOne) {
    struct Case {
        int value;
        bool checked;
        int readBack;
    };
    const Case cases[] = {{0, false, 0}, {1, true, 1}, {5, true, 1}, {-1, true, 1}};
    // Both kinds of check box go through the same rows; a nonzero value, even -1, checks the box
    // and comes back as 1.
    for (int id : {kCheck, kPushCheck}) {
        for (const Case& c : cases) {
            dialog.check = dialog.pushCheck = c.value;
            dialog.UpdateData(false);
            EXPECT_EQ(Checked(id), c.checked) << id << " " << c.value;
            dialog.check = dialog.pushCheck = 42;
            dialog.UpdateData(true);
            EXPECT_EQ(id == kCheck ? dialog.check : dialog.pushCheck, c.readBack) << id;
        }
    }
    // The last row, -1, left the box checked, so one click turns it off and it reads 0.
    dialog.GetDlgItemAs<QAbstractButton>(kPushCheck)->click(); // a push-like box toggles
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.pushCheck, 0);
}

} // namespace

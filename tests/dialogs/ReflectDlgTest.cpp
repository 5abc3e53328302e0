// The reflect-axes dialog: one for the run, remembering what OK confirmed.
#include "ModalDriver.h"

#include "ui/dialogs/ReflectDlg.h"

#include <QAbstractButton>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using fixture::FailIfStillOpen;
using fixture::OnNextModal;

constexpr int kX = 1030;
constexpr int kY = 1031;
constexpr int kZ = 1032;

using Boxes = std::array<bool, 3>; // X, Y, Z

Boxes Shown(QDialog& dialog) {
    auto& reflect = static_cast<CReflectDlg&>(dialog);
    return {reflect.GetDlgItemAs<QAbstractButton>(kX)->isChecked(),
            reflect.GetDlgItemAs<QAbstractButton>(kY)->isChecked(),
            reflect.GetDlgItemAs<QAbstractButton>(kZ)->isChecked()};
}

void Click(QDialog& dialog, int id) {
    QTest::mouseClick(static_cast<CReflectDlg&>(dialog).GetDlgItem(id), Qt::LeftButton);
}

Boxes Answer(const ReflectAxes& axes) {
    return {axes.x, axes.y, axes.z};
}

class ReflectDlgTest : public ::testing::Test {
protected:
    ReflectDlgTest() {
        ResetReflectDialog();
        owner.setGeometry(200, 150, 400, 300);
        owner.show();
    }
    ~ReflectDlgTest() override { ResetReflectDialog(); }

    QWidget owner;
};

struct Opening {
    const char* what;
    Boxes shownOnOpening;
    std::function<void(QDialog&)> user;
    Boxes answer;
};

TEST_F(ReflectDlgTest, EveryOpeningShowsTheChoiceLastConfirmedWithOk) {
    const Opening openings[] = {
        {"first of the run: OK at once",
         {false, false, false},
         [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
         {false, false, false}},
        {"tick X and Z, OK",
         {false, false, false},
         [](QDialog& d) {
             Click(d, kX);
             Click(d, kZ);
             Click(d, tw::kIdOk);
         },
         {true, false, true}},
        {"clear all, Escape",
         {true, false, true},
         [](QDialog& d) {
             Click(d, kX);
             Click(d, kZ);
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         {true, false, true}},
        {"tick Y, close box",
         {true, false, true},
         [](QDialog& d) {
             Click(d, kY);
             d.close();
         },
         {true, false, true}},
        {"keyboard alone: Tab to X, Space clears it, Enter",
         {true, false, true},
         [](QDialog& d) {
             QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
             QTest::keyClick(d.focusWidget(), Qt::Key_Space);
             QTest::keyClick(d.focusWidget(), Qt::Key_Return);
         },
         {false, false, true}},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        Boxes shown{};
        bool focusOnOk = false;
        OnNextModal([&](QDialog& dialog) {
            shown = Shown(dialog);
            focusOnOk =
                dialog.focusWidget() == static_cast<CReflectDlg&>(dialog).GetDlgItem(tw::kIdOk);
            opening.user(dialog);
            FailIfStillOpen(dialog);
        });
        const ReflectAxes axes = AskReflectAxesByDialog(&owner);
        EXPECT_EQ(shown, opening.shownOnOpening);
        EXPECT_TRUE(focusOnOk);
        EXPECT_EQ(Answer(axes), opening.answer);
    }
}

TEST_F(ReflectDlgTest, OneDialogForTheRunUntilTheProgramStartsAgain) {
    CReflectDlg* first = &ReflectDialog();
    EXPECT_EQ(&ReflectDialog(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Select axes to reflect"));
    first->m_bReflectY = 1;
    OnNextModal([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(Answer(AskReflectAxesByDialog(&owner)), (Boxes{false, true, false}));
    EXPECT_EQ(&ReflectDialog(), first);

    ResetReflectDialog(); // as after a restart
    OnNextModal([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(Answer(AskReflectAxesByDialog(&owner)), (Boxes{false, false, false}));
}

TEST_F(ReflectDlgTest, OpensCentredOverItsOwner) {
    QPoint dialogCentre;
    OnNextModal([&](QDialog& dialog) {
        dialogCentre = dialog.geometry().center();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    AskReflectAxesByDialog(&owner);
    EXPECT_LE((dialogCentre - owner.geometry().center()).manhattanLength(), 2)
        << dialogCentre.x() << "," << dialogCentre.y();
}

TEST_F(ReflectDlgTest, AReflectWhileTheDialogIsOpenLeavesTheOpenDialogAlone) {
    // A second Reflect code can arrive from the queue while the dialog is
    // open: it answers the confirmed choice and keeps what the user ticked.
    ReflectDialog().m_bReflectZ = 1;
    Boxes nested{};
    OnNextModal([&](QDialog& dialog) {
        Click(dialog, kX);
        nested = Answer(AskReflectAxesByDialog(&owner));
        Click(dialog, tw::kIdOk);
        FailIfStillOpen(dialog);
    });
    EXPECT_EQ(Answer(AskReflectAxesByDialog(&owner)), (Boxes{true, false, true}));
    EXPECT_EQ(nested, (Boxes{false, false, true}));
}

TEST_F(ReflectDlgTest, GoesWithTheWindowThatOwnsIt) {
    auto* window = new QWidget;
    window->show();
    OnNextModal([](QDialog& dialog) {
        Click(dialog, kX);
        Click(dialog, tw::kIdOk);
    });
    AskReflectAxesByDialog(window);
    QPointer<CReflectDlg> dialog = &ReflectDialog();
    delete window;
    EXPECT_EQ(dialog, nullptr);
    // The next Reflect makes a new one without touching the old.
    EXPECT_EQ(ReflectDialog().m_bReflectX, 0);
}

} // namespace

/*
 * Opens the fixture dialog in its real modal loop and checks how it opens, exchanges data and
 * closes. RunModal queues a test's action, enters the loop and returns the dialog's result; a
 * dialog the action did not close is ended with Cancel. Tests that must tell this forced Cancel
 * from a real one pass stayedOpen.
 */
#include "ExchangeFixture.h"
#include "QtTestApp.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace fixture;

// Runs `action` inside the dialog's modal loop. If the dialog is still open
// once the action's events have been handled, it is closed with Cancel so the
// test goes on, and `stayedOpen` (when given) is set.
tw::DialogResult RunModal(ExchangeDialog& dialog, std::function<void()> action,
                          bool* stayedOpen = nullptr) {
    if (stayedOpen != nullptr) {
        *stayedOpen = false;
    }
    // Queued before DoModal blocks, so it fires once the loop is running. The action is moved into
    // the lambda, which outlives this statement; the dialog is the timer's context, so the timer
    // dies with it.
    QTimer::singleShot(0, &dialog, [&dialog, action = std::move(action), stayedOpen] {
        action();
        // A second queued step lets events that the action posted be handled before the dialog is
        // judged to be still open.
        QTimer::singleShot(0, &dialog, [&dialog, stayedOpen] {
            if (!dialog.isVisible()) {
                return;
            }
            if (stayedOpen != nullptr) {
                *stayedOpen = true;
            }
            dialog.done(QDialog::Rejected);
        });
    });
    return dialog.DoModal();
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    QLineEdit* Name(ExchangeDialog& d) { return d.GetDlgItemAs<QLineEdit>(kName); }
};

TEST_F(DialogTest, OpeningShowsTheMembersAndFocusesTheFirstTabStop) {
    ExchangeDialog dialog;
    QString shown;
    bool focused = false;
    RunModal(dialog, [&] {
        shown = Name(dialog)->text();
        // Asks the dialog for its focus widget, which does not depend on the window being the
        // active one on the desktop.
        focused = dialog.focusWidget() == Name(dialog);
    });
    EXPECT_EQ(shown, QStringLiteral("first"));
    EXPECT_TRUE(focused);
}

TEST_F(DialogTest, OkExchangesThenClosesWithOk) {
    ExchangeDialog dialog;
    const tw::DialogResult result = RunModal(dialog, [&] {
        Name(dialog)->setText(QStringLiteral("typed"));
        dialog.GetDlgItemAs<QAbstractButton>(tw::kIdOk)->click();
    });
    EXPECT_EQ(result, tw::DialogResult::Ok);
    EXPECT_EQ(dialog.name, "typed");
}

TEST_F(DialogTest, EscapeAndCloseBoxCancelWithoutExchange) {
    // Each way gets a new dialog below, so the exchange count and the name start afresh.
    const std::function<void(ExchangeDialog&)> ways[] = {
        [](ExchangeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](ExchangeDialog& d) { d.close(); },
    };
    for (const auto& cancel : ways) {
        ExchangeDialog dialog;
        bool stayedOpen = false;
        const tw::DialogResult result = RunModal(
            dialog,
            [&] {
                Name(dialog)->setText(QStringLiteral("typed"));
                cancel(dialog);
            },
            &stayedOpen);
        // Without this check, the Cancel that RunModal forces on an open dialog would pass for the
        // dialog's own.
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(result, tw::DialogResult::Cancel);
        EXPECT_EQ(dialog.name, "first");
        EXPECT_EQ(dialog.exchanges, 1); // only the one into the controls at opening
    }
}

TEST_F(DialogTest, EnterClosesOnlyThroughAnEnabledDefaultButton) {
    struct Case {
        const tw::DialogTemplate* dialogTemplate;
        bool disableDefault;
        bool closes;
    };
    // The first template's OK is a plain push button, the second's a default one. The second also
    // leaves out most controls that DoDataExchange binds, so the exchange has to cope with missing
    // ones.
    const Case cases[] = {
        {&kTemplate, false, false}, // no default button: Enter in an edit does nothing
        {&kTemplateWithDefault, false, true},
        {&kTemplateWithDefault, true, false},
    };
    for (const Case& c : cases) {
        ExchangeDialog dialog(*c.dialogTemplate);
        if (c.disableDefault) {
            dialog.GetDlgItem(tw::kIdOk)->setEnabled(false);
        }
        bool stayedOpen = false;
        const tw::DialogResult result = RunModal(
            dialog, [&] { QTest::keyClick(Name(dialog), Qt::Key_Return); }, &stayedOpen);
        EXPECT_EQ(!stayedOpen, c.closes) << c.dialogTemplate->id << c.disableDefault;
        // A dialog that stayed open gives Cancel, because RunModal closed it that way.
        EXPECT_EQ(result, c.closes ? tw::DialogResult::Ok : tw::DialogResult::Cancel);
    }
}

TEST_F(DialogTest, EnterOnAFocusedButtonClicksIt) {
    ExchangeDialog dialog;
    const tw::DialogResult result = RunModal(dialog, [&] {
        QWidget* ok = dialog.GetDlgItem(tw::kIdOk);
        // In this template Enter in an edit does nothing, so the Ok result can come only from the
        // focused button.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
    });
    EXPECT_EQ(result, tw::DialogResult::Ok);
}

TEST_F(DialogTest, EveryOpeningRunsTheFirstExchangeAgain) {
    ExchangeDialog dialog(kTemplateWithDefault);
    RunModal(dialog, [&] {
        Name(dialog)->setText(QStringLiteral("kept"));
        QTest::keyClick(Name(dialog), Qt::Key_Return);
    });
    QString shown;
    // Reopens the same object: the name stored by Enter must appear in the edit, and the text
    // typed now must be lost on Escape.
    RunModal(dialog, [&] {
        shown = Name(dialog)->text();
        Name(dialog)->setText(QStringLiteral("dropped"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(shown, QStringLiteral("kept"));
    EXPECT_EQ(dialog.name, "kept");
}

} // namespace

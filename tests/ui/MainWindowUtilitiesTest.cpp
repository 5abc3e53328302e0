// Move to A and B, Swap, copying the Result, the paste buttons and tooltips.
#include "MainWindowFixture.h"
#include "MarkedText.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QToolTip>

namespace mainwindow_test {
namespace {

TEST_F(MainWindowTest, MoveAndSwapChangeOnlyTheOperands) {
    struct Case {
        int button;
        const char *a, *b, *result;
        const char *aAfter, *bAfter;
    };
    const Case cases[] = {
        {kMoveToA, "1", "2", "5", "5", "2"},
        {kMoveToB, "1", "2", "5", "1", "5"},
        {kSwap, "1", "2 3 4", "5", "2 3 4", "1"},
        {kMoveToA, "1", "2", "", "", "2"},
    };
    Open([&] {
        Click(kDegrees);
        Type(kPrecision, "7");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.button << " A '" << c.a << "' B '" << c.b << "'");
            Type(kInputA, c.a);
            Type(kInputB, c.b);
            Edit(kResult)->setText(QString::fromLatin1(c.result));
            Click(c.button);
            EXPECT_EQ(Text(kInputA), c.aAfter);
            EXPECT_EQ(Text(kInputB), c.bAfter);
            EXPECT_EQ(Text(kResult), c.result);
            EXPECT_EQ(Text(kPrecision), "7");
            EXPECT_TRUE(Button(kDegrees)->isChecked());
        }
    });
}

TEST_F(MainWindowTest, CopyTakesTheResultsSelectionOrElseItsWholeText) {
    struct Case {
        const char* result; // '|' the caret, '[...]' the selection
        const char* clipboard;
    };
    const Case cases[] = {
        {"1 2 3|", "1 2 3"},
        {"1 |2 3", "1 2 3"},
        {"1 [2] 3", "2"},
        {"|", "before"}, // nothing to copy: the clipboard keeps its text
    };
    Open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.result);
            const MarkedText marked = Unmark(c.result);
            QLineEdit* result = Edit(kResult);
            result->setText(QString::fromStdString(marked.text));
            result->setFocus(Qt::MouseFocusReason);
            result->setSelection(static_cast<int>(marked.start),
                                 static_cast<int>(marked.end - marked.start));
            QApplication::clipboard()->setText(QStringLiteral("before"));

            Click(kCopyResult);

            EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
            EXPECT_EQ(result->cursorPosition(), static_cast<int>(marked.end));
            EXPECT_EQ(result->selectionLength(), static_cast<int>(marked.end - marked.start));
            if (marked.end != marked.start) {
                EXPECT_EQ(result->selectionStart(), static_cast<int>(marked.start));
            }
        }
    });
}

TEST_F(MainWindowTest, PasteButtonsPutTheFilteredClipboardIntoTheirBox) {
    Open([&] {
        QApplication::clipboard()->setText(QStringLiteral("7 8 9"));
        Click(kPasteA);
        EXPECT_EQ(Text(kInputA), "7 8 9");
        EXPECT_EQ(Text(kInputB), "");

        QApplication::clipboard()->setText(QStringLiteral("abc"));
        Click(kPasteB);
        EXPECT_EQ(Text(kInputB), "");

        Edit(kResult)->setText(QStringLiteral("-3 6 -3"));
        Click(kCopyResult);
        Click(kPasteB);
        EXPECT_EQ(Text(kInputB), "-3 6 -3");
    });
}

// Selects the marked stretch of the box's text with the keys: the caret to
// the stretch's end, then Shift+Left back to its start.
void SelectWithKeys(QLineEdit* edit, const MarkedText& marked) {
    QTest::keyClick(edit, Qt::Key_Home);
    for (std::size_t i = 0; i < marked.end; ++i) {
        QTest::keyClick(edit, Qt::Key_Right);
    }
    for (std::size_t i = marked.start; i < marked.end; ++i) {
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    }
}

// Clicking a paste button takes the focus from the box; the box's selection
// must still be what the paste replaces, one filtered character at a time.
TEST_F(MainWindowTest, PasteButtonsReplaceTheSelectionTheBoxWasLeftWith) {
    struct Case {
        int box;
        int button;
        const char* before; // '[...]' the selection
        const char* clipboard;
        const char* after;
    };
    const Case cases[] = {
        {kInputA, kPasteA, "[1.5]", "2.5", "2.5"},
        {kInputA, kPasteA, "1 [2] 3", "4.5", "1 4.5 3"},
        {kInputB, kPasteB, "1.[5]", "2.5", "1.25"}, // the value keeps its one '.'
        {kInputB, kPasteB, "[1.5] 2", "3 x4", "3 4 2"},
        {kInputA, kPasteA, "[1.5]", "abc", "1.5"}, // nothing let through: nothing replaced
    };
    enum class Press { MouseClick, TabThenSpace };
    Open([&] {
        for (Press press : {Press::MouseClick, Press::TabThenSpace}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << (press == Press::MouseClick ? "click" : "Tab, Space") << " on "
                             << c.button << ", box '" << c.before << "', clipboard '" << c.clipboard
                             << "'");
                const MarkedText marked = Unmark(c.before);
                Type(c.box, marked.text.c_str());
                SelectWithKeys(Edit(c.box), marked);
                QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));

                if (press == Press::MouseClick) {
                    QTest::mouseClick(Button(c.button), Qt::LeftButton);
                } else {
                    // From either box, two Tabs reach its paste button.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), Button(c.button));
                    QTest::keyClick(Button(c.button), Qt::Key_Space);
                }

                EXPECT_EQ(QApplication::focusWidget(), Button(c.button));
                EXPECT_EQ(Text(c.box), QString::fromLatin1(c.after));
            }
        }
    });
}

// The tip a control shows when the pointer rests on it.
QString ToolTipOf(QWidget* control) {
    const QPoint centre = control->rect().center();
    QHelpEvent rest(QEvent::ToolTip, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &rest);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

TEST_F(MainWindowTest, EveryControlShowsItsTooltip) {
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {kInputA, "Type the value for A here."},
        {kInputB, "Type the value for B here."},
        {kResult, "The result of the last calculation."},
        {kPasteA, "Paste the contents of the clipboard into A."},
        {kPasteB, "Paste the contents of the clipboard into B."},
        {kCopyResult, "Copy the result onto the clipboard."},
        {kMoveToA, "Copy the result into A."},
        {kMoveToB, "Copy the result into B."},
        {kSwap, "Swap the contents of A and B."},
        {kAbout, "About Turnwise."},
        {kPrecision, "The maximum number of figures to display after the decimal point."},
        {kPrecisionSpin, "Changes the precision value."},
        {kTabs, "Select which set of operations to show."},
        {kRadians, "Use angles in radians."},
        {kDegrees, "Use angles in degrees."},
        {kOnTop, "Keep window above others."},
        {kHelp, "Get help on using Turnwise."},
        {kExit, "Exit Turnwise."},
    };
    Open([&] {
        for (const Case& c : cases) {
            EXPECT_EQ(ToolTipOf(window.GetDlgItem(c.id)), c.text) << c.id;
        }
    });
}

TEST_F(MainWindowTest, AlwaysOnTopsTipReadsTheButtonAsItIsNow) {
    Open([&] {
        Button(kOnTop)->setChecked(true); // changed without an exchange
        EXPECT_EQ(ToolTipOf(Button(kOnTop)), "Stop window from staying on top.");
        Click(kOnTop); // up again
        EXPECT_EQ(ToolTipOf(Button(kOnTop)), "Keep window above others.");
    });
}

} // namespace
} // namespace mainwindow_test

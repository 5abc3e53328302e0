#include "ui/OperandEdit.h"
#include "MarkedText.h"
#include "platform/MessageBox.h"
#include "ui/OperandFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Shows texts readably in failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '\'' << text.toStdString() << '\'';
}

namespace {

class OperandEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit.SetMaxValues(10);
        edit.resize(400, 30);
        edit.show();
        QApplication::clipboard()->clear();
    }

    // Puts the marked text into the box with its caret or selection.
    void Place(const char* marked) {
        const MarkedText box = Unmark(marked);
        edit.setText(QString::fromLatin1(box.text));
        if (box.start == box.end) {
            edit.setCursorPosition(static_cast<int>(box.start));
        } else {
            edit.setSelection(static_cast<int>(box.start), static_cast<int>(box.end - box.start));
        }
    }

    COperandEdit edit;
};

TEST_F(OperandEditTest, StartsAsAOneValueBox) {
    COperandEdit fresh;
    EXPECT_EQ(fresh.MaxValues(), 1);
    QTest::keyClicks(&fresh, "1 2");
    EXPECT_EQ(fresh.text(), "12");
}

TEST_F(OperandEditTest, TypedKeysKeepOnlyWhatTheTestAllows) {
    struct Typing {
        int maxValues;
        const char* keys;
        const char* expected;
    };
    const Typing cases[] = {
        {10, "1.5 -2e-3 4", "1.5 -2e-3 4"}, {10, " 1  -  2", "1 -2"}, {10, "1. 2e 3", "1.2e3"},
        {10, "1.5.e5e", "1.5e5"},           {10, "1,5+xE", "15E"},    {2, "1 2 3", "1 23"},
        {1, "-1.5e-3 2", "-1.5e-32"},
    };
    for (const Typing& c : cases) {
        edit.clear();
        edit.SetMaxValues(c.maxValues);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), c.expected) << "typing '" << c.keys << "'";
    }
}

TEST_F(OperandEditTest, TypedCharactersOutsideAsciiAreDropped) {
    Place("1|");
    for (const QString& typed : {QString::fromUtf8("\uff13"), QString::fromUtf8("\u00e9"),
                                 QString::fromUtf8("\U0001F600")}) {
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, typed, Qt::NoModifier);
    }
    EXPECT_EQ(edit.text(), "1");
}

TEST_F(OperandEditTest, ARefusedKeyLeavesTheSelection) {
    Place("[1.5]");
    QTest::keyClick(&edit, Qt::Key_Comma);
    EXPECT_EQ(edit.text(), "1.5");
    EXPECT_EQ(edit.selectedText(), "1.5");
    QTest::keyClick(&edit, Qt::Key_Period);
    EXPECT_EQ(edit.text(), ".");
}

TEST_F(OperandEditTest, ControlKeysKeepTheirMeaning) {
    Place("1.5 2|");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1.5 ");

    edit.setSelection(0, 3);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1.5");
    EXPECT_EQ(edit.text(), "1.5 ");

    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), " ");

    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "1.5 ");
}

// The ways text reaches the box, each given the text to bring.
struct Route {
    const char* name;
    std::function<void(COperandEdit&, const QString&)> bring;
};

void SendContextMenuPaste(COperandEdit& edit) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    QMenu* menu = edit.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith("&Paste")) {
            paste = action;
        }
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    delete menu;
}

void DropAtEnd(COperandEdit& edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(edit.width() - 4, edit.height() / 2),
                          Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(edit.width() - 4, edit.height() / 2), Qt::CopyAction | Qt::MoveAction,
                     &data, Qt::LeftButton, Qt::NoModifier);
    event.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(&edit, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(event.dropAction(), Qt::CopyAction) << "the source must keep what was refused";
}

void CommitFromInputMethod(COperandEdit& edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&edit, &event);
}

const Route kRoutes[] = {
    {"paste method",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         edit.PasteClipboard();
     }},
    {"Ctrl+V",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"context menu",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         SendContextMenuPaste(edit);
     }},
    {"drop", DropAtEnd},
    {"input method", CommitFromInputMethod},
};

TEST_F(OperandEditTest, EveryRouteInsertsOneCharacterAtATimeThroughTheTest) {
    struct Brought {
        const char* marked;
        QString text;
        const char* expected;
    };
    const Brought cases[] = {
        {"|", "1,5", "15"},
        {"|", "1.0\t2.0", "1.020"},
        {"|", "3 4 5", "3 4 5"},
        {"1.5|", ".25 x6", "1.525 6"},
        {"|", QString::fromUtf8("1\u00e92 \uff13 \u00bd.5\U0001F600"), "12 .5"},
    };
    for (const Route& route : kRoutes) {
        for (const Brought& c : cases) {
            Place(c.marked);
            route.bring(edit, c.text);
            EXPECT_EQ(edit.text(), c.expected)
                << route.name << ": '" << c.text.toStdString() << "' into '" << c.marked << "'";
        }
    }
}

TEST_F(OperandEditTest, PasteReplacesTheSelectionAsOneUndoableEdit) {
    Place("1 [2.5] 3");
    QApplication::clipboard()->setText("-7e2");
    edit.PasteClipboard();
    EXPECT_EQ(edit.text(), "1 -7e2 3");
    EXPECT_EQ(edit.cursorPosition(), 6);
    EXPECT_FALSE(edit.hasSelectedText());

    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "1 2.5 3");
}

TEST_F(OperandEditTest, PasteOfNothingAllowedChangesNothing) {
    const auto expectUnchanged = [this](const char* what) {
        EXPECT_EQ(edit.text(), "1.5 2") << what;
        EXPECT_EQ(edit.selectedText(), "1.5") << what;
    };
    Place("[1.5] 2");
    edit.PasteClipboard(); // an empty clipboard
    expectUnchanged("empty clipboard");

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    ASSERT_FALSE(QApplication::clipboard()->mimeData()->hasText());
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    expectUnchanged("a picture and no text");

    QApplication::clipboard()->setText("abc,+");
    edit.PasteClipboard();
    expectUnchanged("no character allowed");
}

TEST_F(OperandEditTest, APastedMebibyteIsFilteredUpToTheBoxLength) {
    std::string digits(std::size_t{1} << 20, ' ');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i % 7 != 6) {
            digits[i] = static_cast<char>('0' + i % 10);
        }
    }
    QApplication::clipboard()->setText(QString::fromLatin1(digits));
    edit.PasteClipboard();
    const std::string filtered = operandfilter::FilterPastedText("", 0, 0, digits, 10);
    EXPECT_EQ(edit.text().toStdString(), filtered.substr(0, edit.maxLength()));
}

// The menu's "Paste numbers", as the menu key opens the menu.
void SendContextMenuPasteNumbers(COperandEdit& edit) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    QMenu* menu = edit.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->text().startsWith("Paste &numbers")) {
            ASSERT_GT(i, 0);
            EXPECT_TRUE(actions[i - 1]->text().startsWith("&Paste")) << "right after Paste";
            EXPECT_TRUE(actions[i]->text().endsWith("\tCtrl+Shift+V"));
            actions[i]->trigger();
        }
    }
    delete menu;
}

const Route kNumberRoutes[] = {
    {"PasteNumbers",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         edit.PasteNumbers();
     }},
    {"Ctrl+Shift+V",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
     }},
    {"context menu",
     [](COperandEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         SendContextMenuPasteNumbers(edit);
     }},
};

// Where the plain paste runs the characters of separate numbers together
// ("(0.2,0.3)" as "0.20.3", "vec3(1.0, 2.0)" as "31.0 2.0"), pasting numbers
// keeps each one and replaces the whole text, whatever was selected.
TEST_F(OperandEditTest, PasteNumbersReplacesTheTextAsOneUndoableEdit) {
    struct Brought {
        QString text;
        const char* expected;
    };
    const Brought cases[] = {
        {"(0.2,0.3,0.1,0.927)", "0.2 0.3 0.1 0.927"},
        {"vec3(1.0, 2.0, 3.0)", "1.0 2.0 3.0"},
        {"1\t2\n3", "1 2 3"},
        {"new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)", "0.2 0.3 0.1 0.927"},
        {"array([ 1.0000000e+00, -2.3e-01, 1., -.5])", "1.0000000e00 -2.3e-01 1 -.5"},
        {"Matrix(((1.0, 0.0, 0.0),\n (0.0, 1.0, 0.0),\n (0.0, 0.0, 1.0)))",
         "1.0 0.0 0.0 0.0 1.0 0.0 0.0 0.0 1.0"},
        {QString::fromUtf8("t \u2212"
                           "0.5\u00a0s"),
         "-0.5"},
    };
    std::vector<QString> shown;
    const tw::MessageBoxHook previous = tw::SetMessageBoxHook(
        [&shown](const tw::MessageBoxRequest& box) { shown.push_back(box.text); });
    for (const Route& route : kNumberRoutes) {
        for (const Brought& c : cases) {
            SCOPED_TRACE(std::string(route.name) + ": " + c.text.toStdString());
            Place("1 [2] 3");
            route.bring(edit, c.text);
            EXPECT_EQ(edit.text(), c.expected);
            EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
            shown.clear();
            EXPECT_FALSE(edit.hasSelectedText());
            QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(edit.text(), "1 2 3");
        }
    }
    // The plain paste is as it was.
    Place("|");
    QApplication::clipboard()->setText("vec3(1.0, 2.0, 3.0)");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "31.0 2.0 3.0");
    tw::SetMessageBoxHook(previous);
}

// Too many numbers, none, or numbers too long for the box: a message says
// which, and the box keeps its text and selection.
TEST_F(OperandEditTest, PasteNumbersTheBoxCannotTakeSaysSoAndChangesNothing) {
    std::vector<QString> shown;
    const tw::MessageBoxHook previous = tw::SetMessageBoxHook(
        [&shown](const tw::MessageBoxRequest& box) { shown.push_back(box.text); });
    struct Refused {
        int maxValues;
        QString text;
        QString message;
    };
    const Refused cases[] = {
        {4, "Matrix(((1, 0, 0), (0, 1, 0), (0, 0, 1)))",
         "The clipboard holds 9 numbers; this box takes at most 4."},
        {1, "vec2(1, 2)", "The clipboard holds 2 numbers; this box takes at most 1."},
        {10, "Quaternion.identity", "The clipboard holds no numbers."},
        {10, "vec3 mat4 0x1F", "The clipboard holds no numbers."},
        {10, QString(40000, u'7'),
         "The clipboard's numbers cannot go in this box: their text is 40000 characters long; "
         "its box holds at most 32767."},
    };
    for (const Route& route : kNumberRoutes) {
        for (const Refused& c : cases) {
            SCOPED_TRACE(std::string(route.name) + ": " + c.message.toStdString());
            edit.SetMaxValues(c.maxValues);
            Place("[8]");
            shown.clear();
            route.bring(edit, c.text);
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_EQ(shown[0], c.message);
            EXPECT_EQ(edit.text(), "8");
            EXPECT_EQ(edit.selectedText(), "8");
        }
    }
    // No text on the clipboard, or a read-only box: nothing happens at all.
    shown.clear();
    edit.SetMaxValues(10);
    Place("[1 2]");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    edit.setReadOnly(true);
    QApplication::clipboard()->setText("3 4");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(edit.text(), "1 2");
    tw::SetMessageBoxHook(previous);
}

TEST_F(OperandEditTest, WhyCannotHoldSaysWhatAPasteWouldLoseOrCut) {
    struct HoldCase {
        const char* name;
        std::string text;
        int maxValues;
        std::string why;
    };
    const HoldCase cases[] = {
        {"operand text", "1.5 -2e3 0", 10, ""},
        {"nothing", "", 10, ""},
        {"ten values", "1 2 3 4 5 6 7 8 9 10", 10, ""},
        {"thirteen values", "1 2 3 4 5 6 7 8 9 10 11 12 13", 10,
         "has 13 values; its box holds at most 10"},
        {"two values in a one-value box", "1 2", 1, "has 2 values; its box holds at most 1"},
        {"the box's length", std::string(32767, '7'), 10, ""},
        {"past the box's length", std::string(40000, '7'), 10,
         "is 40000 characters long; its box holds at most 32767"},
        {"letters only", "abc", 10, "holds \"a\" at character 1, where its box does not take it"},
        {"a point out of place", "1.2.3", 10,
         "holds \".\" at character 4, where its box does not take it"},
        {"a letter outside ASCII, counted as one", "\xc3\xa9 1 \xe2\x80\xae", 10,
         "holds \"\xc3\xa9\" at character 1, where its box does not take it"},
        {"a direction override",
         "1 \xe2\x80\xae"
         "2",
         10, "holds \"\\u202e\" at character 3, where its box does not take it"},
        {"a line break", "1\n2", 10,
         "holds \"\\n\" at character 2, where its box does not take it"},
        {"a zero character",
         std::string("1\0"
                     "2",
                     3),
         10, "holds \"\\x00\" at character 2, where its box does not take it"},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        COperandEdit box;
        box.SetMaxValues(c.maxValues);
        EXPECT_EQ(box.WhyCannotHold(c.text), c.why);
        // The paste of a text the box can hold gives that text exactly.
        if (c.why.empty()) {
            box.setText(QStringLiteral("9 9"));
            box.selectAll();
            box.PasteText(QString::fromStdString(c.text));
            EXPECT_EQ(box.text().toStdString(), c.text.empty() ? "9 9" : c.text);
        }
    }
}

} // namespace

namespace {

// Whatever another program offers as text, the paste keeps only what the
// box accepts and returns: text with NUL characters (it ends at the first,
// as text on the clipboard does), malformed UTF-8 (read as replacement
// characters) and 10 MiB of text.
TEST_F(OperandEditTest, HostileClipboardTextIsFiltered) {
    const auto paste = [this](QMimeData* offered) {
        edit.clear();
        QApplication::clipboard()->setMimeData(offered);
        edit.PasteClipboard();
        return edit.text();
    };

    auto* withNul = new QMimeData;
    withNul->setText(QString::fromUtf8(QByteArray("1\0002\000 3", 6)));
    EXPECT_EQ(paste(withNul), "1");

    auto* malformed = new QMimeData;
    malformed->setData(QStringLiteral("text/plain"), QByteArray("\xff"
                                                                "1.5\xc3 \xe2\x82"
                                                                "2\x80"));
    EXPECT_EQ(paste(malformed), "1.5 2");

    // Values of five sevens: nine separators are allowed, then the tenth
    // value takes digits until the box is full.
    QByteArray tenMebibytes(10 << 20, '7');
    for (qsizetype i = 5; i < tenMebibytes.size(); i += 6) {
        tenMebibytes[i] = ' ';
    }
    auto* huge = new QMimeData;
    huge->setData(QStringLiteral("text/plain"), tenMebibytes);
    const QString pasted = paste(huge);
    EXPECT_EQ(pasted.size(), edit.maxLength());
    EXPECT_TRUE(
        pasted.startsWith(QStringLiteral("77777 ").repeated(9) + QStringLiteral("7777777")));
    EXPECT_EQ(pasted.count(QLatin1Char(' ')), 9);
}

} // namespace

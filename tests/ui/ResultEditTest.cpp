// The Result box's "Copy as" menu: each item puts the whole Result on the
// clipboard in its form, chosen with the mouse or the keyboard; items are
// off when there is nothing to copy or the form cannot hold the Result.
#include "ui/ResultEdit.h"

#include "engine/CalcSettings.h"
#include "engine/ResultShape.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

const QString kCopyAs = QStringLiteral("Copy &as");
const QString kPlain = QStringLiteral("&Plain text");
const QString kCsv = QStringLiteral("C&omma-separated");
const QString kJson = QStringLiteral("Python or &JSON list");
const QString kC = QStringLiteral("&C/C++ initialiser");
const QString kGlsl = QStringLiteral("&GLSL (vec3/vec4/mat3, column-major)");

QAction* FindAction(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

class ResultEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit.resize(400, 30);
        edit.show();
        QApplication::clipboard()->clear();
    }

    // The box's context menu, built as a right click builds it.
    std::unique_ptr<QMenu> Menu() { return std::unique_ptr<QMenu>(edit.CreateContextMenu()); }

    static QMenu* CopyAsMenu(const QMenu& menu) {
        QAction* copyAs = FindAction(menu, kCopyAs);
        return copyAs == nullptr ? nullptr : copyAs->menu();
    }

    CResultEdit edit;
};

TEST_F(ResultEditTest, EachItemCopiesTheWholeResultInItsForm) {
    struct Item {
        const char* result;
        QString caption;
        const char* copied;
    };
    const Item items[] = {
        {"-3 6 -3", kPlain, "-3 6 -3"},
        {"-3 6 -3", kCsv, "-3, 6, -3"},
        {"-3 6 -3", kJson, "[-3, 6, -3]"},
        {"-3 6 -3", kC, "{-3.0, 6.0, -3.0}"},
        {"-3 6 -3", kGlsl, "vec3(-3.0, 6.0, -3.0)"},
        {"0 0 1 1.57", kGlsl, "vec4(0.0, 0.0, 1.0, 1.57)"},
        // Row by row in the Result, column by column in mat3's constructor.
        {"1 0 0 0 0 -1 0 1 0", kGlsl, "mat3(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1.0, 0.0)"},
        {"-inf nan inf", kCsv, "-inf, nan, inf"},
    };
    for (const Item& item : items) {
        edit.setText(QString::fromLatin1(item.result));
        edit.setSelection(1, 2); // a part selected: Copy as still takes it all
        QApplication::clipboard()->setText(QStringLiteral("before"));
        const std::unique_ptr<QMenu> menu = Menu();
        QMenu* copyAs = CopyAsMenu(*menu);
        ASSERT_NE(copyAs, nullptr);
        QAction* action = FindAction(*copyAs, item.caption);
        ASSERT_NE(action, nullptr) << item.caption.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.caption.toStdString();
        action->trigger();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), item.copied)
            << item.caption.toStdString() << " of '" << item.result << "'";
        EXPECT_EQ(edit.text().toStdString(), item.result);
    }
}

TEST_F(ResultEditTest, ItemsAreOffWhenThereIsNothingToCopyOrTheFormCannotHoldIt) {
    const std::unique_ptr<QMenu> empty = Menu();
    QMenu* copyAs = CopyAsMenu(*empty);
    ASSERT_NE(copyAs, nullptr);
    EXPECT_FALSE(copyAs->menuAction()->isEnabled());
    for (QAction* action : copyAs->actions()) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }

    struct Refused {
        const char* result;
        QString caption;
        const char* why;
    };
    const Refused refusals[] = {
        {"inf 1 2", kJson, "JSON has no literal for inf or nan"},
        {"nan", kC, "C has no literal for inf or nan"},
        {"1 2 3 4 5 6 7 8 9 10", kGlsl,
         "GLSL has no type for 10 numbers (it takes 1, 2, 3, 4 or 9: float, vec2, vec3, vec4 or "
         "mat3)"},
    };
    for (const Refused& refused : refusals) {
        edit.setText(QString::fromLatin1(refused.result));
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        const std::unique_ptr<QMenu> menu = Menu();
        QMenu* items = CopyAsMenu(*menu);
        ASSERT_NE(items, nullptr);
        EXPECT_TRUE(items->menuAction()->isEnabled());
        EXPECT_TRUE(items->toolTipsVisible());
        QAction* action = FindAction(*items, refused.caption);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << refused.result;
        EXPECT_EQ(action->toolTip().toStdString(), refused.why);
        action->trigger(); // a disabled action does nothing
        EXPECT_EQ(QApplication::clipboard()->text(), "kept");
        EXPECT_TRUE(FindAction(*items, kPlain)->isEnabled());
    }
}

// The tools' items write the kind the window set with the text, say in their
// tooltip that frames stay as they are, and forget the kind once the text is
// another.
TEST_F(ResultEditTest, ToolItemsWriteTheKindSetWithTheText) {
    edit.setText(QStringLiteral("0.9 0.1 -0.2 0.3"));
    edit.SetShape(ShapeOfResult(CalcOp::Quaternion, CalcSettings{}, "0.9 0.1 -0.2 0.3"));
    const std::unique_ptr<QMenu> menu = Menu();
    QMenu* copyAs = CopyAsMenu(*menu);
    ASSERT_NE(copyAs, nullptr);
    QAction* unity = FindAction(*copyAs, QStringLiteral("&Unity C#"));
    ASSERT_NE(unity, nullptr);
    ASSERT_TRUE(unity->isEnabled());
    EXPECT_NE(unity->toolTip().indexOf(QStringLiteral("changes frames")), -1);
    unity->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "new Quaternion(0.1f, -0.2f, 0.3f, 0.9f)");

    edit.setText(QStringLiteral("0.9 0.1 -0.2 0.4"));
    const std::unique_ptr<QMenu> after = Menu();
    QAction* unityAfter = FindAction(*CopyAsMenu(*after), QStringLiteral("&Unity C#"));
    ASSERT_NE(unityAfter, nullptr);
    EXPECT_FALSE(unityAfter->isEnabled());
    EXPECT_TRUE(FindAction(*CopyAsMenu(*after), kJson)->isEnabled());
}

// Opened with the keyboard, as the menu key does, and chosen by mnemonics.
TEST_F(ResultEditTest, TheKeyboardReachesEveryItem) {
    struct Keys {
        Qt::Key item;
        const char* copied;
    };
    const Keys keys[] = {
        {Qt::Key_P, "0.5 -0 2"},
        {Qt::Key_O, "0.5, -0, 2"},
        {Qt::Key_J, "[0.5, -0, 2]"},
        {Qt::Key_C, "{0.5, -0.0, 2.0}"},
        {Qt::Key_G, "vec3(0.5, -0.0, 2.0)"},
        // Three numbers of no known operation: a vector.
        {Qt::Key_U, "new Vector3(0.5f, -0.0f, 2.0f)"},
        {Qt::Key_N, "FVector(0.5, -0.0, 2.0)"},
        {Qt::Key_B, "Vector((0.5, -0.0, 2.0))"},
        {Qt::Key_T, "new THREE.Vector3(0.5, -0, 2)"},
        {Qt::Key_E, "Eigen::Vector3d(0.5, -0.0, 2.0)"},
        {Qt::Key_L, "glm::vec3(0.5f, -0.0f, 2.0f)"},
        {Qt::Key_Y, "np.array([0.5, -0.0, 2.0])"},
    };
    edit.setText(QStringLiteral("0.5 -0 2"));
    for (const Keys& key : keys) {
        QApplication::clipboard()->clear();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                edit.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_A);
        auto* copyAs = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(copyAs, nullptr);
        ASSERT_NE(copyAs, menu) << "A opens Copy as";
        QTest::keyClick(copyAs, key.item);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), key.copied);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "choosing closes the menus";
    }
}

TEST_F(ResultEditTest, AccessibleNamesAreTheCaptions) {
    edit.setText(QStringLiteral("1 2 3"));
    const std::unique_ptr<QMenu> menu = Menu();
    QMenu* copyAs = CopyAsMenu(*menu);
    ASSERT_NE(copyAs, nullptr);
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(copyAs);
    ASSERT_NE(items, nullptr);
    const char* names[] = {"Plain text",
                           "Comma-separated",
                           "Python or JSON list",
                           "C/C++ initialiser",
                           "GLSL (vec3/vec4/mat3, column-major)",
                           "Unity C#",
                           "Unreal C++",
                           "Blender Python",
                           "three.js",
                           "Eigen",
                           "GLM",
                           "numpy"};
    ASSERT_EQ(items->childCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(items->child(i)->text(QAccessible::Name).toStdString(), names[i]);
    }
    const QString copyAsName = [&] {
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(menu.get());
        for (int i = 0; i < top->childCount(); ++i) {
            if (top->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Copy a"))) {
                return top->child(i)->text(QAccessible::Name);
            }
        }
        return QString();
    }();
    EXPECT_EQ(copyAsName, "Copy as");
}

} // namespace

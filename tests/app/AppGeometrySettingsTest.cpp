// The Geometry page's choices, Slerp t, Forward and Up, kept in the settings
// file: typed and chosen by key, written at Exit, read back by the next run,
// and a stored value the page cannot hold replaced by the default while the
// rest of the file stays as it was.
#include "AppFixture.h"
#include "res/templates/GeometryPageTemplate.h"

#include <QComboBox>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace app_test {
namespace {

namespace gp = res::geometrypage;

constexpr int kGeometryTab = 4;

tw::TemplateDialog* ShowGeometryPage(CTurnwiseDlg& window) {
    QTabBar* bar = window.GetDlgItemAs<QTabWidget>(kTabs)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kGeometryTab).center());
    for (auto* page : window.findChildren<tw::TemplateDialog*>()) {
        if (page->Template().id == gp::kTemplateId) {
            return page;
        }
    }
    return nullptr;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Shown {
    QString t;
    QString forward;
    QString up;
};

Shown ShownOn(tw::TemplateDialog& page) {
    return {page.GetDlgItemAs<QLineEdit>(gp::kSlerpT)->text(),
            page.GetDlgItemAs<QComboBox>(gp::kForward)->currentText(),
            page.GetDlgItemAs<QComboBox>(gp::kUp)->currentText()};
}

TEST_F(AppTest, TheGeometryChoicesPersistThroughTheSettingsFile) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString path = config.filePath(QStringLiteral("Turnwise.conf"));
    {
        CTurnwiseApp app(std::make_unique<tw::IniProfileStore>(path));
        Run(app, [](CTurnwiseDlg& window) {
            tw::TemplateDialog* page = ShowGeometryPage(window);
            ASSERT_NE(page, nullptr);
            const Shown first = ShownOn(*page);
            EXPECT_EQ(first.t, "0.5");
            EXPECT_EQ(first.forward, "-z");
            EXPECT_EQ(first.up, "+y");
            auto* t = page->GetDlgItemAs<QLineEdit>(gp::kSlerpT);
            QTest::mouseClick(t, Qt::LeftButton);
            t->selectAll();
            QTest::keyClicks(t, "0.25");
            auto* forward = page->GetDlgItemAs<QComboBox>(gp::kForward);
            forward->setFocus(Qt::TabFocusReason);
            for (int step = 0; step < 5; ++step) { // up from -z to +x
                QTest::keyClick(forward, Qt::Key_Up);
            }
            auto* up = page->GetDlgItemAs<QComboBox>(gp::kUp);
            up->setFocus(Qt::TabFocusReason);
            QTest::keyClick(up, Qt::Key_Down); // +y to -y
            Click(window, kExit);
        });
    }
    const QByteArray written = ReadAll(path);
    for (const char* line : {"\nSlerpT=0.25\n", "\nForwardAxis=+x\n", "\nUpAxis=-y\n"}) {
        EXPECT_TRUE(written.contains(line)) << line << " in " << written.toStdString();
    }

    CTurnwiseApp again(std::make_unique<tw::IniProfileStore>(path));
    Run(again, [](CTurnwiseDlg& window) {
        tw::TemplateDialog* page = ShowGeometryPage(window);
        ASSERT_NE(page, nullptr);
        const Shown shown = ShownOn(*page);
        EXPECT_EQ(shown.t, "0.25");
        EXPECT_EQ(shown.forward, "+x");
        EXPECT_EQ(shown.up, "-y");
        // The operations use them.
        auto* a = window.GetDlgItemAs<QLineEdit>(kInputA);
        auto* b = window.GetDlgItemAs<QLineEdit>(kInputB);
        a->setText(QStringLiteral("0 1 0 0"));
        b->setText(QStringLiteral("0 1 0 1.5707963267948966"));
        window.OnOperationRequested(CalcOp::Slerp, false);
        EXPECT_EQ(window.GetDlgItemAs<QLineEdit>(kResult)->text(), "0 1 0 0.39");
        a->setText(QStringLiteral("0 0 1"));
        b->setText(QStringLiteral("0 1 0"));
        window.OnOperationRequested(CalcOp::LookAt, false);
        EXPECT_EQ(window.GetDlgItemAs<QLineEdit>(kResult)->text(), "0.71 0 0.71 3.14");
        window.close();
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AppTest, StoredGeometryChoicesThePageCannotHoldGiveTheDefaults) {
    struct Case {
        QByteArray values;
        const char* t; // as the page opens with them, and as written back
        const char* forward;
        const char* up;
    };
    const Case cases[] = {
        {"SlerpT=abc\nForwardAxis=x\nUpAxis=+Y\n", "0.5", "-z", "+y"},
        {"SlerpT=nan\nForwardAxis=+w\nUpAxis=++y\n", "0.5", "-z", "+y"},
        {"SlerpT=1e999\nForwardAxis=\nUpAxis=y\n", "0.5", "-z", "+y"},
        {"SlerpT=-inf\nForwardAxis=-x \nUpAxis= -x\n", "0.5", "-x", "-x"},
        {"SlerpT=\nForwardAxis=+z\nUpAxis=-z\n", "0.5", "+z", "-z"},
        {"SlerpT= 1e-5\nforwardaxis=+y\nupaxis=+x\n", "1e-05", "+y", "+x"},
        {"SlerpT=-2.50\n", "-2.5", "-z", "+y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.toStdString());
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        const QString path = config.filePath(QStringLiteral("Turnwise.conf"));
        // A comment and another section, which writing keeps byte for byte.
        const QByteArray comment = "; kept as written\n";
        const QByteArray other = "[Other]\nSlerpT=what\n";
        WriteAll(path, comment + "[Turnwise]\n" + c.values + other);

        CTurnwiseApp app(std::make_unique<tw::IniProfileStore>(path));
        Run(app, [&](CTurnwiseDlg& window) {
            tw::TemplateDialog* page = ShowGeometryPage(window);
            ASSERT_NE(page, nullptr);
            const Shown shown = ShownOn(*page);
            EXPECT_EQ(shown.t, c.t);
            EXPECT_EQ(shown.forward, c.forward);
            EXPECT_EQ(shown.up, c.up);
            Click(window, kExit);
        });
        tw::IniProfileStore stored(path);
        EXPECT_EQ(stored.GetProfileString("Turnwise", "SlerpT", ""), c.t);
        EXPECT_EQ(stored.GetProfileString("Turnwise", "ForwardAxis", ""), c.forward);
        EXPECT_EQ(stored.GetProfileString("Turnwise", "UpAxis", ""), c.up);
        const QByteArray written = ReadAll(path);
        EXPECT_TRUE(written.startsWith(comment)) << written.toStdString();
        EXPECT_TRUE(written.contains(other)) << written.toStdString();
    }
    EXPECT_TRUE(boxes.empty());
}

// A t box left holding no number is no t to keep: the default is written,
// which the next run shows.
TEST_F(AppTest, ATBoxHoldingNoNumberAtExitWritesTheDefault) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString path = config.filePath(QStringLiteral("Turnwise.conf"));
    WriteAll(path, "[Turnwise]\nSlerpT=0.75\n");
    CTurnwiseApp app(std::make_unique<tw::IniProfileStore>(path));
    Run(app, [](CTurnwiseDlg& window) {
        tw::TemplateDialog* page = ShowGeometryPage(window);
        ASSERT_NE(page, nullptr);
        auto* t = page->GetDlgItemAs<QLineEdit>(gp::kSlerpT);
        EXPECT_EQ(t->text(), "0.75");
        QTest::mouseClick(t, Qt::LeftButton);
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        Click(window, kExit);
    });
    tw::IniProfileStore stored(path);
    EXPECT_EQ(stored.GetProfileString("Turnwise", "SlerpT", ""), "0.5");
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace app_test

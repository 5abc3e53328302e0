// The About box with its logo button, and the Credits box it opens.
#include "ModalDriver.h"

#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/LogoButton.h"
#include "ui/dialogs/LogoPlacement.h"

#include "platform/TemplateBuilder.h"
#include "res/templates/AboutTemplate.h"
#include "res/templates/Icons.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using fixture::FailIfStillOpen;
using fixture::OnNextModal;

TEST(LogoPlacement, CentresAcrossTheClientWidthTruncatingTowardsZero) {
    struct Case {
        int clientLeft, clientRight, width, left;
    };
    const Case cases[] = {
        {0, 235, 210, 12}, // 12.5 truncated
        {0, 236, 210, 13}, {10, 245, 210, 22},
        {0, 210, 210, 0},  {0, 199, 210, -5}, // wider than the box: -5.5 goes to -5, not -6
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredLeft(c.clientLeft, c.clientRight, c.width), c.left)
            << c.clientLeft << " " << c.clientRight << " " << c.width;
    }
}

QStringList Labels(QWidget& box) {
    QStringList texts;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

// The pictures have rounded, see-through corners; the rest of the face must
// be the picture pixel for pixel.
constexpr int kCorner = 4;

QImage Inside(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32)
        .copy(image.rect().adjusted(kCorner, kCorner, -kCorner, -kCorner));
}

QImage Picture(const char* path) {
    return Inside(QPixmap(QString::fromUtf8(path)).toImage());
}

QImage Face(QWidget* button) {
    return Inside(button->grab().toImage());
}

class AboutDlgTest : public ::testing::Test {
protected:
    AboutDlgTest() {
        owner.setGeometry(150, 100, 500, 400);
        owner.show();
    }
    QWidget owner;
};

TEST_F(AboutDlgTest, ShowsNameAndVersionWithTheLogoSizedToItsPictureAndCentred) {
    const int templateTop =
        tw::DialogUnits::ForFont(tw::TemplateFont(res::about::kTemplate)).ToPixelsY(7);
    OnNextModal([&](QDialog& dialog) {
        auto& about = static_cast<CAboutDlg&>(dialog);
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Turnwise"));
        const QStringList labels = Labels(about);
        EXPECT_TRUE(labels.contains(QStringLiteral("Turnwise v1.0")))
            << labels.join("|").toStdString();
        EXPECT_TRUE(labels.contains(QStringLiteral("Graphics Calculator")));

        CLogoButton* logo = about.Logo();
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(about.GetDlgItem(res::about::kLogo), logo);
        EXPECT_TRUE(logo->HasPictures());
        EXPECT_EQ(logo->size(), QSize(210, 46));
        EXPECT_EQ(logo->x(), CentredLeft(0, about.width(), 210));
        EXPECT_EQ(logo->y(), templateTop);
        EXPECT_EQ(about.focusWidget(), about.GetDlgItem(tw::kIdOk));
        EXPECT_LE((about.geometry().center() - owner.geometry().center()).manhattanLength(), 2);
        QTest::keyClick(&about, Qt::Key_Escape);
        FailIfStillOpen(about);
    });
    ShowAboutBox(&owner);
}

TEST_F(AboutDlgTest, TheLogoShowsTheRedPictureOnlyWhileHeldAndNoFocusMark) {
    ASSERT_NE(Picture(res::kLogoUp), Picture(res::kLogoDown));
    CAboutDlg about(&owner);
    OnNextModal([&](QDialog&) {
        CLogoButton* logo = about.Logo();
        logo->setFocus();
        EXPECT_EQ(Face(logo), Picture(res::kLogoUp)); // focused, yet no mark
        QTest::mousePress(logo, Qt::LeftButton);
        EXPECT_EQ(Face(logo), Picture(res::kLogoDown));
        // Released away from the logo: nothing opens, the blue picture returns.
        QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_EQ(Face(logo), Picture(res::kLogoUp));
        EXPECT_EQ(QApplication::activeModalWidget(), &about);
        about.done(QDialog::Accepted);
    });
    about.DoModal();
}

TEST_F(AboutDlgTest, TheLogoOpensCreditsOverTheAboutBoxAsOftenAsClicked) {
    CAboutDlg about(&owner);
    int creditsOpened = 0;
    auto readCredits = [&](QDialog& credits) {
        ++creditsOpened;
        EXPECT_EQ(credits.windowTitle(), QStringLiteral("Credits"));
        EXPECT_EQ(credits.parentWidget(), &about);
        const QStringList labels = Labels(credits);
        ASSERT_EQ(labels.size(), 3);
        EXPECT_EQ(labels[0], QStringLiteral("Turnwise v1.0 Credits..."));
        EXPECT_TRUE(labels[1].startsWith(QStringLiteral("Programming: ")));
        EXPECT_TRUE(labels[2].startsWith(QStringLiteral("Additional Programming: ")));
        EXPECT_LE((credits.geometry().center() - about.geometry().center()).manhattanLength(), 2);
    };
    OnNextModal([&](QDialog&) {
        // By mouse, closed with OK.
        OnNextModal([&](QDialog& credits) {
            readCredits(credits);
            QTest::mouseClick(credits.findChild<QPushButton*>(), Qt::LeftButton);
            FailIfStillOpen(credits);
        });
        QTest::mouseClick(about.Logo(), Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &about);

        // By keyboard: Tab to the logo and Space, closed with Escape.
        OnNextModal([&](QDialog& credits) {
            readCredits(credits);
            QTest::keyClick(&credits, Qt::Key_Escape);
            FailIfStillOpen(credits);
        });
        for (int i = 0; i < 2 && about.focusWidget() != about.Logo(); ++i) {
            QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(about.focusWidget(), about.Logo());
        QTest::keyClick(about.Logo(), Qt::Key_Space);
        EXPECT_EQ(QApplication::activeModalWidget(), &about);

        QTest::keyClick(&about, Qt::Key_Escape);
        FailIfStillOpen(about);
    });
    about.DoModal();
    EXPECT_EQ(creditsOpened, 2);
}

// Enter closes the About box wherever the focus is, the logo included: the
// logo is a picture, never the default button, and opens Credits only by a
// click or Space.
TEST_F(AboutDlgTest, EnterClosesTheAboutBoxWhereverTheFocusIs) {
    struct Case {
        int tabs; // from OK, where the focus starts
        Qt::Key key;
    };
    const Case cases[] = {
        {0, Qt::Key_Return},
        {1, Qt::Key_Return},
        {0, Qt::Key_Enter},
        {1, Qt::Key_Enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tabs << " Tab, key " << c.key);
        CAboutDlg about(&owner);
        bool closedByKey = false;
        OnNextModal([&](QDialog&) {
            for (int i = 0; i < c.tabs; ++i) {
                QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
            }
            ASSERT_EQ(about.focusWidget(),
                      c.tabs == 0 ? about.GetDlgItem(res::about::kOk) : about.Logo());
            // A pressed logo would open Credits modally over the About box:
            // close it again, so the failure cannot hang the test.
            int logoPresses = 0;
            QObject::connect(about.Logo(), &QAbstractButton::pressed, &about, [&] {
                ++logoPresses;
                OnNextModal([](QDialog& credits) { credits.done(QDialog::Rejected); });
            });
            QTest::keyClick(about.focusWidget(), c.key);
            EXPECT_EQ(logoPresses, 0);
            closedByKey = !about.isVisible();
            FailIfStillOpen(about);
        });
        about.DoModal();
        EXPECT_TRUE(closedByKey);
    }
}

} // namespace

// One table gives a window's controls their tooltips and their accessible
// descriptions, both following the window's toggle.
#include "platform/ControlTips.h"
#include "QtTestApp.h"
#include "platform/TemplateBuilder.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// clang-format off
constexpr tw::ControlRow kRows[] = {
    {.id = 11, .kind = tw::ControlKind::PushButton, .caption = "Sin", .x = 5, .y = 5, .width = 40, .height = 14, .style = tw::kTabStop},
    {.id = 12, .kind = tw::ControlKind::PushButton, .caption = "Pi", .x = 5, .y = 25, .width = 40, .height = 14, .style = tw::kTabStop},
    {.id = 13, .kind = tw::ControlKind::AutoCheckBox, .caption = "Invert", .x = 5, .y = 45, .width = 40, .height = 14, .style = tw::kTabStop},
};
constexpr tw::DialogTemplate kTemplate{.id = 920, .frame = tw::DialogFrame::Child, .caption = "", .width = 60, .height = 70, .font = {}, .rows = kRows};
// clang-format on

constexpr tw::ControlTip kTips[] = {
    {.id = 11, .text = "Sine.", .textWhenToggled = "Inverse sine."},
    {.id = 12, .text = nullptr},
    {.id = 13, .text = "Invert."},
};

class ControlTipsTest : public QtFixture {
protected:
    ControlTipsTest() {
        controls = tw::BuildControls(kTemplate, &host);
        // The window around the host has a tip that must never show through.
        outer.setToolTip(QStringLiteral("outer"));
        host.setParent(&outer);
        tips.Install(controls, &host);
        outer.show();
    }

    // The tip shown when the pointer rests on `widget`; empty for none.
    static QString TipShownOver(QWidget* widget) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        const QPoint inside = widget->rect().center();
        QHelpEvent request(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &request);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QWidget outer;
    QWidget host;
    tw::ControlSet controls;
    bool toggled = false;
    int readsBeforeTip = 0;
    tw::ControlTips tips{{std::begin(kTips), std::end(kTips)},
                         [this] { return toggled; },
                         [this] { ++readsBeforeTip; }};
};

TEST_F(ControlTipsTest, TipAndDescriptionReadTheSameTextAsTheToggleStands) {
    QWidget* sin = controls.Find(11);
    EXPECT_EQ(TipShownOver(sin), "Sine.");
    EXPECT_EQ(sin->accessibleDescription(), "Sine.");
    EXPECT_EQ(readsBeforeTip, 1);

    toggled = true;
    EXPECT_EQ(TipShownOver(sin), "Inverse sine.");    // the tip follows at once
    EXPECT_EQ(sin->accessibleDescription(), "Sine."); // the description on Describe
    tips.Describe();
    EXPECT_EQ(sin->accessibleDescription(), "Inverse sine.");
    EXPECT_EQ(TipShownOver(controls.Find(13)), "Invert.");
    EXPECT_EQ(readsBeforeTip, 2); // only tips that follow the toggle read it
}

TEST_F(ControlTipsTest, AControlWithoutTextAndTheBackgroundShowNoTipAtAll) {
    EXPECT_EQ(TipShownOver(controls.Find(12)), "");
    EXPECT_EQ(controls.Find(12)->accessibleDescription(), "");
    EXPECT_EQ(TipShownOver(&host), "");
    EXPECT_EQ(tips.TextFor(tw::kIdNone), "");
    EXPECT_EQ(tips.TextFor(99), "");
}

} // namespace

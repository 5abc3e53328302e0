// A small dialog with one binding of each kind, two radio groups side by
// side and, depending on the template, a default button.
#pragma once

#include "platform/TemplateDialog.h"

#include <string>

namespace fixture {

inline constexpr int kName = 10;
inline constexpr int kNote = 11;
inline constexpr int kRadioA0 = 20; // first group: three buttons
inline constexpr int kRadioA1 = 21;
inline constexpr int kRadioA2 = 22;
inline constexpr int kRadioB0 = 30; // second group on the same window
inline constexpr int kRadioB1 = 31;
inline constexpr int kCheck = 40;
inline constexpr int kPushCheck = 41;
inline constexpr int kDefault = 50;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kName, Edit, "", 5, 5, 80, 12, kTabStop | kBorder},
    {kNote, Edit, "", 5, 20, 80, 12, kTabStop | kBorder},
    {kRadioA0, RadioButton, "a0", 5, 35, 30, 10, kGroupStart},
    {kRadioA1, RadioButton, "a1", 5, 45, 30, 10},
    {kRadioA2, RadioButton, "a2", 5, 55, 30, 10},
    {kRadioB0, RadioButton, "b0", 50, 35, 30, 10, kGroupStart},
    {kRadioB1, RadioButton, "b1", 50, 45, 30, 10},
    {kCheck, AutoCheckBox, "check", 5, 70, 40, 10, kTabStop},
    {kPushCheck, PushLikeCheckBox, "push", 50, 70, 40, 14, kTabStop},
    {kIdOk, PushButton, "OK", 5, 90, 40, 14, kTabStop},
};

// The same window with an enabled default button that is not OK.
inline constexpr ControlRow kRowsWithDefault[] = {
    {kName, Edit, "", 5, 5, 80, 12, kTabStop | kBorder},
    {kIdOk, DefaultPushButton, "OK", 5, 90, 40, 14, kTabStop},
};

inline constexpr DialogTemplate kTemplate{900, DialogFrame::Modal, "Fixture", 120, 110, {}, kRows};
inline constexpr DialogTemplate kTemplateWithDefault{901, DialogFrame::Modal, "Fixture", 120, 110,
                                                     {},  kRowsWithDefault};

class ExchangeDialog : public tw::TemplateDialog {
public:
    explicit ExchangeDialog(const DialogTemplate& t = kTemplate) : TemplateDialog(t) {}

    std::string name = "first";
    QString note = QStringLiteral("second");
    int groupA = 1;
    int groupB = 0;
    int check = 1;
    int pushCheck = 0;
    int exchanges = 0;

protected:
    void DoDataExchange(tw::DataExchange& dx) override {
        ++exchanges;
        dx.Text(kName, name);
        dx.Text(kNote, note);
        dx.Radio(kRadioA0, groupA);
        dx.Radio(kRadioB0, groupB);
        dx.Check(kCheck, check);
        dx.Check(kPushCheck, pushCheck);
    }
};

} // namespace fixture

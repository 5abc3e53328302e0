#include "ui/HistoryRestore.h"

#include "engine/OperationTable.h"
#include "platform/UpDownControl.h"
#include "res/templates/MainWindowTemplate.h"
#include "ui/OperandEdit.h"
#include "ui/TurnwiseDlg.h"

#include <QAbstractButton>

namespace {

using namespace res::mainwindow;

void PlaceText(CTurnwiseDlg& window, int id, const std::string& text) {
    auto* edit = window.GetDlgItemAs<COperandEdit>(id);
    if (edit == nullptr) {
        return;
    }
    edit->selectAll();
    if (text.empty()) {
        edit->del();
    } else {
        edit->PasteText(QString::fromStdString(text));
    }
}

} // namespace

void RestoreOperands(CTurnwiseDlg& window, const HistoryEntry& entry) {
    const OperationDescription* op = FindOperation(entry.op);
    if (op == nullptr || !op->pairs.empty()) {
        PlaceText(window, kInputA, entry.a);
    }
    if (entry.b) {
        PlaceText(window, kInputB, *entry.b);
    }
    window.UpdateData(true);
}

std::string SettingsDifference(CTurnwiseDlg& window, const HistoryEntry& entry) {
    window.UpdateData(true);
    const CalcState& now = window.State();
    std::string text;
    if (entry.angleUnit && *entry.angleUnit != now.angleType) {
        text = *entry.angleUnit == AngleUnit::Degrees ? "degrees" : "radians";
    }
    if (entry.precision != now.precision) {
        text += text.empty() ? "" : ", ";
        text += "precision " + std::to_string(entry.precision);
    }
    return text;
}

void RestoreSettings(CTurnwiseDlg& window, const HistoryEntry& entry) {
    window.UpdateData(true);
    int precision = 0;
    int angleType = 0;
    int onTop = 0;
    window.GetSettings(precision, angleType, onTop);
    if (entry.angleUnit) {
        angleType = *entry.angleUnit == AngleUnit::Degrees ? 1 : 0;
        window.GetDlgItemAs<QAbstractButton>(angleType != 0 ? kDegrees : kRadians)
            ->setChecked(true);
    }
    window.SetSettings(entry.precision, angleType, onTop);
    // The box shows it as the window shows a stored precision at start.
    window.GetDlgItemAs<tw::UpDownControl>(kPrecisionSpin)->SetPos(entry.precision);
    window.UpdateData(true);
}

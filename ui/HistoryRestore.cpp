#include "ui/HistoryRestore.h"

#include "engine/OperationTable.h"
#include "history/VisibleText.h"
#include "platform/UpDownControl.h"
#include "res/templates/MainWindowTemplate.h"
#include "ui/OperandEdit.h"
#include "ui/TurnwiseDlg.h"
#include "ui/dialogs/FormsPage.h"

#include <QAbstractButton>
#include <algorithm>
#include <vector>

namespace {

using namespace res::mainwindow;

void PlaceText(COperandEdit& edit, const std::string& text) {
    edit.selectAll();
    if (text.empty()) {
        edit.del();
    } else {
        edit.PasteText(QString::fromStdString(text));
    }
}

const char* QuaternionOrder(bool scalarLast) {
    return scalarLast ? "scalar last" : "scalar first";
}

} // namespace

std::string RestoreOperands(CTurnwiseDlg& window, const HistoryEntry& entry) {
    struct Placed {
        const char* name;
        COperandEdit* edit;
        const std::string& text;
    };
    // Every box is checked before any changes.
    std::vector<Placed> placed;
    const OperationDescription* op = FindOperation(entry.op);
    if (op == nullptr || !op->pairs.empty()) {
        placed.push_back({"A", window.GetDlgItemAs<COperandEdit>(kInputA), entry.a});
    }
    if (entry.b) {
        placed.push_back({"B", window.GetDlgItemAs<COperandEdit>(kInputB), *entry.b});
    }
    for (const Placed& each : placed) {
        if (each.edit == nullptr) {
            return "the window has no box for " + std::string(each.name);
        }
        if (const std::string why = each.edit->WhyCannotHold(each.text); !why.empty()) {
            return std::string(each.name) + " " + why;
        }
    }
    for (const Placed& each : placed) {
        PlaceText(*each.edit, each.text);
    }
    window.UpdateData(true);
    return {};
}

std::string SettingsDifference(CTurnwiseDlg& window, const HistoryEntry& entry) {
    window.UpdateData(true);
    const CalcState& now = window.State();
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += text.empty() ? "" : ", ";
        text += part;
    };
    if (entry.angleUnit && *entry.angleUnit != now.angleType) {
        add(*entry.angleUnit == AngleUnit::Degrees ? "degrees" : "radians");
    }
    if (entry.order && *entry.order != now.eulerOrder) {
        add("order " + VisibleText(*entry.order));
    }
    if (entry.scalarLast && *entry.scalarLast != now.scalarLast) {
        add(QuaternionOrder(*entry.scalarLast));
    }
    if (entry.precision != now.precision) {
        add("precision " + std::to_string(entry.precision));
    }
    return text;
}

std::string RestoreSettings(CTurnwiseDlg& window, const HistoryEntry& entry) {
    window.UpdateData(true);
    if (entry.order && CFormsPage::IndexOfEulerOrder(*entry.order) < 0) {
        return "the Euler order list has no \"" + VisibleText(*entry.order) + "\"";
    }
    int precision = 0;
    int angleType = 0;
    int onTop = 0;
    window.GetSettings(precision, angleType, onTop);
    if (entry.angleUnit) {
        angleType = *entry.angleUnit == AngleUnit::Degrees ? 1 : 0;
        window.GetDlgItemAs<QAbstractButton>(angleType != 0 ? kDegrees : kRadians)
            ->setChecked(true);
    }
    // An entry holds a precision within the box's range; one made in memory
    // is held to it here as well.
    precision = std::clamp(entry.precision, kLowestPrecision, kHighestPrecision);
    window.SetSettings(precision, angleType, onTop);
    // The box shows it as the window shows a stored precision at start.
    window.GetDlgItemAs<tw::UpDownControl>(kPrecisionSpin)->SetPos(precision);
    if (entry.order || entry.scalarLast) {
        std::string order;
        bool scalarLast = false;
        window.GetFormSettings(order, scalarLast);
        window.SetFormSettings(entry.order.value_or(order), entry.scalarLast.value_or(scalarLast));
    }
    window.UpdateData(true);
    return {};
}

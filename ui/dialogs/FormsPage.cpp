#include "ui/dialogs/FormsPage.h"

#include "platform/DataExchange.h"
#include "res/templates/FormsPageTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <iterator>

namespace {

using namespace res::formspage;

constexpr PageButton kButtons[] = {
    {kQuaternion, CalcOp::Quaternion, "Write the rotation in A as a quaternion."},
    {kFromQuaternion, CalcOp::FromQuaternion, "Make a rotation from the quaternion in A."},
    {kMatrix, CalcOp::Matrix, "Write the rotation in A as a 3x3 matrix, row by row."},
    {kFromMatrix, CalcOp::FromMatrix, "Make a rotation from the 3x3 matrix in A, row by row."},
    {kEuler, CalcOp::Euler, "Write the rotation in A as Euler angles in the Euler order."},
    {kFromEuler, CalcOp::FromEuler, "Make a rotation from the Euler angles in A."},
    {kEulerOrder, std::nullopt,
     "The Euler sequence: lower case turns about the fixed axes, upper case about the turning "
     "axes."},
    {kScalarLast, std::nullopt, "Write quaternions as x y z w instead of w x y z."},
    {kAxisAngle, CalcOp::AxisAngle,
     "Write the rotation in A as its unit axis and its angle in the angle unit."},
    {kFromAxisAngle, CalcOp::FromAxisAngle,
     "Make a rotation from the axis and the angle in the angle unit in A."},
};

struct EulerOrderItem {
    std::string_view sequence;
    const char* text;
};

// The 24 sequences: about the fixed axes first, each kind with the
// Tait-Bryan sequences before the proper Euler ones.
// clang-format off
constexpr EulerOrderItem kEulerOrders[] = {
    {"xyz", "xyz - extrinsic, fixed axes"},   {"xzy", "xzy - extrinsic, fixed axes"},
    {"yxz", "yxz - extrinsic, fixed axes"},   {"yzx", "yzx - extrinsic, fixed axes"},
    {"zxy", "zxy - extrinsic, fixed axes"},   {"zyx", "zyx - extrinsic, fixed axes"},
    {"xyx", "xyx - extrinsic, fixed axes"},   {"xzx", "xzx - extrinsic, fixed axes"},
    {"yxy", "yxy - extrinsic, fixed axes"},   {"yzy", "yzy - extrinsic, fixed axes"},
    {"zxz", "zxz - extrinsic, fixed axes"},   {"zyz", "zyz - extrinsic, fixed axes"},
    {"XYZ", "XYZ - intrinsic, turning axes"}, {"XZY", "XZY - intrinsic, turning axes"},
    {"YXZ", "YXZ - intrinsic, turning axes"}, {"YZX", "YZX - intrinsic, turning axes"},
    {"ZXY", "ZXY - intrinsic, turning axes"}, {"ZYX", "ZYX - intrinsic, turning axes"},
    {"XYX", "XYX - intrinsic, turning axes"}, {"XZX", "XZX - intrinsic, turning axes"},
    {"YXY", "YXY - intrinsic, turning axes"}, {"YZY", "YZY - intrinsic, turning axes"},
    {"ZXZ", "ZXZ - intrinsic, turning axes"}, {"ZYZ", "ZYZ - intrinsic, turning axes"},
};
// clang-format on

constexpr int kEulerOrderCount = static_cast<int>(std::size(kEulerOrders));

} // namespace

CFormsPage::CFormsPage(QWidget* parent) : COperationPage(kTemplate, kButtons, parent) {
    // Filled before the first exchange chooses an item.
    auto* list = GetDlgItemAs<QComboBox>(kEulerOrder);
    for (const EulerOrderItem& item : kEulerOrders) {
        list->addItem(QString::fromUtf8(item.text));
    }
    // Tall enough that the whole list opens without scrolling.
    list->setMaxVisibleItems(kEulerOrderCount);
    // Screen readers on this desktop name a drop-down list by the label it
    // is tied to (its own name is the chosen item).
    GetDlgItemAs<QLabel>(kEulerOrderLabel)->setBuddy(list);
}

int CFormsPage::EulerOrderCount() {
    return kEulerOrderCount;
}

std::string_view CFormsPage::EulerOrderAt(int index) {
    return index >= 0 && index < kEulerOrderCount ? kEulerOrders[index].sequence
                                                  : std::string_view();
}

int CFormsPage::IndexOfEulerOrder(std::string_view sequence) {
    for (int index = 0; index < kEulerOrderCount; ++index) {
        if (kEulerOrders[index].sequence == sequence) {
            return index;
        }
    }
    return -1;
}

void CFormsPage::DoDataExchange(tw::DataExchange& exchange) {
    exchange.ListIndex(kEulerOrder, m_nEulerOrder);
    exchange.Check(kScalarLast, m_bScalarLast);
}

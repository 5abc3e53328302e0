#include "ui/dialogs/FormsPage.h"

#include "engine/Conventions.h"
#include "platform/DataExchange.h"
#include "res/templates/FormsPageTemplate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <algorithm>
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
    {kConvention, std::nullopt,
     "The tool whose axes, quaternion order and Euler angles the forms use: Turnwise's own "
     "follows Scalar last and the Euler order."},
    {kConvert, std::nullopt,
     "Convert a vector or a rotation from one tool's convention to another's."},
    {kIdentify, std::nullopt,
     "List the readings (quaternion order, Euler sequence and unit, matrix layout) under which "
     "A and B are the same rotation."},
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
    auto* conventions = GetDlgItemAs<QComboBox>(kConvention);
    for (const Convention& convention : Conventions()) {
        conventions->addItem(QString::fromUtf8(
            convention.description.data(), static_cast<qsizetype>(convention.description.size())));
    }
    conventions->setMaxVisibleItems(ConventionCount());
    // The items say in words what each tool writes: the open list is as wide
    // as they are, though the closed one shows only the start of the chosen.
    int widest = 0;
    for (int index = 0; index < conventions->count(); ++index) {
        widest = std::max(
            widest, conventions->fontMetrics().horizontalAdvance(conventions->itemText(index)));
    }
    conventions->view()->setMinimumWidth(widest +
                                         conventions->fontMetrics().averageCharWidth() * 4);
    GetDlgItemAs<QLabel>(kConventionLabel)->setBuddy(conventions);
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

int CFormsPage::ConventionCount() {
    return static_cast<int>(Conventions().size());
}

std::string_view CFormsPage::ConventionAt(int index) {
    return index >= 0 && index < ConventionCount()
               ? Conventions()[static_cast<std::size_t>(index)].name
               : std::string_view();
}

int CFormsPage::IndexOfConvention(std::string_view name) {
    for (int index = 0; index < ConventionCount(); ++index) {
        if (ConventionAt(index) == name) {
            return index;
        }
    }
    return -1;
}

void CFormsPage::ShowFormChoices(const std::string& convention, const std::string& eulerOrder,
                                 bool scalarLast) {
    m_nConvention = IndexOfConvention(convention);
    const Convention& shown =
        m_nConvention >= 0 ? *FindConvention(convention) : DefaultConvention();
    const bool ownOrder = shown.eulerForm == EulerForm::Setting;
    const bool ownScalar = shown.quaternionOrder == QuaternionOrder::Setting;
    // A tool that writes no Euler angles shows no order.
    m_nEulerOrder =
        IndexOfEulerOrder(ownOrder ? std::string_view(eulerOrder) : shown.eulerSequence);
    m_bScalarLast = WritesScalarLast(shown, scalarLast) ? 1 : 0;
    UpdateData(false);
    for (const int id : {kEulerOrderLabel, kEulerOrder}) {
        GetDlgItem(id)->setEnabled(ownOrder);
    }
    GetDlgItem(kScalarLast)->setEnabled(ownScalar);
}

void CFormsPage::TakeFormChoices(std::string& convention, std::string& eulerOrder,
                                 bool& scalarLast) {
    UpdateData(true);
    if (const std::string_view chosen = ConventionAt(m_nConvention); !chosen.empty()) {
        convention = std::string(chosen);
    }
    if (const std::string_view chosen = EulerOrderAt(m_nEulerOrder);
        !chosen.empty() && GetDlgItem(kEulerOrder)->isEnabled()) {
        eulerOrder = std::string(chosen);
    }
    if (GetDlgItem(kScalarLast)->isEnabled()) {
        scalarLast = m_bScalarLast != 0;
    }
}

void CFormsPage::DoDataExchange(tw::DataExchange& exchange) {
    exchange.ListIndex(kConvention, m_nConvention);
    exchange.ListIndex(kEulerOrder, m_nEulerOrder);
    exchange.Check(kScalarLast, m_bScalarLast);
}

#include "ui/dialogs/GeometryPage.h"

#include "engine/CalcSettings.h"
#include "engine/RequestFields.h"
#include "platform/DataExchange.h"
#include "res/templates/GeometryPageTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <iterator>

namespace {

using namespace res::geometrypage;

constexpr PageButton kButtons[] = {
    {kFromTo, CalcOp::FromTo,
     "Make the shortest rotation that turns the direction of A onto the direction of B."},
    {kLookAt, CalcOp::LookAt,
     "Make the rotation that turns the Forward axis onto A and the Up axis towards B."},
    {kSlerp, CalcOp::Slerp,
     "Make the rotation the fraction Slerp t of the way from rotation A to rotation B."},
    {kDifference, CalcOp::Difference, "Make the rotation that, applied after A, gives B."},
    {kRotationAngle, CalcOp::RotationAngle,
     "Measure the angle between rotations A and B, or the turn of A alone."},
    {kProject, CalcOp::Project, "Project the vector in A onto the direction of B."},
    {kReject, CalcOp::Reject, "Take the part of the vector in A perpendicular to B."},
    {kReflectInPlane, CalcOp::ReflectInPlane,
     "Reflect the vector in A in the plane through the origin with normal B."},
    {kSwing, CalcOp::Swing,
     "Split the rotation in A into a swing after a twist about B: the swing."},
    {kTwist, CalcOp::Twist,
     "Split the rotation in A into a swing after a twist about B: the twist."},
    {kSlerpT, std::nullopt,
     "The fraction of the way from A to B that Slerp goes: 0 gives A, 1 gives B."},
    {kForward, std::nullopt, "The body's own forward axis, which Look at turns onto A."},
    {kUp, std::nullopt, "The body's own up axis, which Look at turns towards B."},
};

// The six body axes, as the engine reads them.
constexpr std::string_view kAxes[] = {"+x", "-x", "+y", "-y", "+z", "-z"};

constexpr int kAxisCount = static_cast<int>(std::size(kAxes));

} // namespace

CGeometryPage::CGeometryPage(QWidget* parent) : COperationPage(kTemplate, kButtons, parent) {
    // Filled before the first exchange chooses an item.
    for (const int id : {kForward, kUp}) {
        auto* list = GetDlgItemAs<QComboBox>(id);
        for (const std::string_view axis : kAxes) {
            list->addItem(QString::fromUtf8(axis.data(), static_cast<qsizetype>(axis.size())));
        }
    }
    // Screen readers on this desktop name a box or a drop-down list by the
    // label it is tied to (a list's own name is the chosen item).
    GetDlgItemAs<QLabel>(kSlerpTLabel)->setBuddy(GetDlgItem(kSlerpT));
    GetDlgItemAs<QLabel>(kForwardLabel)->setBuddy(GetDlgItem(kForward));
    GetDlgItemAs<QLabel>(kUpLabel)->setBuddy(GetDlgItem(kUp));
    m_strSlerpT = ShortestNumberText(kDefaultSlerpT);
    m_nForward = IndexOfAxis(kDefaultForwardAxis);
    m_nUp = IndexOfAxis(kDefaultUpAxis);
}

int CGeometryPage::AxisCount() {
    return kAxisCount;
}

std::string_view CGeometryPage::AxisAt(int index) {
    return index >= 0 && index < kAxisCount ? kAxes[index] : std::string_view();
}

int CGeometryPage::IndexOfAxis(std::string_view axis) {
    for (int index = 0; index < kAxisCount; ++index) {
        if (kAxes[index] == axis) {
            return index;
        }
    }
    return -1;
}

void CGeometryPage::DoDataExchange(tw::DataExchange& exchange) {
    exchange.Text(kSlerpT, m_strSlerpT);
    exchange.ListIndex(kForward, m_nForward);
    exchange.ListIndex(kUp, m_nUp);
}

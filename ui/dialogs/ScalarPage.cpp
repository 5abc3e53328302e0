#include "ui/dialogs/ScalarPage.h"

#include "platform/DataExchange.h"
#include "res/templates/ScalarPageTemplate.h"

namespace {

using namespace res::scalarpage;

constexpr PageButton kButtons[] = {
    {kAdd, CalcOp::Add, "Add two values."},
    {kSubtract, CalcOp::Subtract, "Subtract two values."},
    {kMultiply, CalcOp::Multiply, "Multiply two values."},
    {kDivide, CalcOp::Divide, "Divide two values."},
    {kPi, CalcOp::Pi, nullptr},
    {kConvert, CalcOp::Convert, nullptr},
    {kSin, CalcOp::Sin, "Calculate the sine of A.", "Calculate the inverse sine of A."},
    {kCos, CalcOp::Cos, "Calculate the cosine of A.", "Calculate the inverse cosine of A."},
    {kTan, CalcOp::Tan, "Calculate the tangent of A.", "Calculate the inverse tangent of A."},
    {kInvert, std::nullopt, "Toggle between normal or inverse trigonometric functions."},
};

} // namespace

CScalarPage::CScalarPage(QWidget* parent) : COperationPage(kTemplate, kButtons, parent) {
    // Sin, Cos and Tan describe the inverse functions while Invert is ticked.
    OnClicked(kInvert, [this] { DescribeControls(); });
}

void CScalarPage::DoDataExchange(tw::DataExchange& exchange) {
    exchange.Check(kInvert, m_bInvert);
}

int CScalarPage::InverseFlag() {
    UpdateData(true);
    return m_bInvert != 0 ? 1 : 0;
}

#include "ui/dialogs/VectorPage.h"

#include "res/templates/VectorPageTemplate.h"

namespace {

using namespace res::vectorpage;

constexpr PageButton kButtons[] = {
    {kAdd, CalcOp::Add, "Add two values."},
    {kSubtract, CalcOp::Subtract, "Subtract two values."},
    {kMultiply, CalcOp::Multiply, "Multiply two values."},
    {kDivide, CalcOp::Divide, "Divide two values."},
    {kDot, CalcOp::Dot, "Calculate the dot product of two vectors."},
    {kCross, CalcOp::Cross, "Calculate the cross product of two vectors."},
    {kAngle, CalcOp::Angle, "Measure the angle between two vectors."},
    {kNormalise, CalcOp::Normalise,
     "Make the length of the vector or rotation axis in A equal to 1."},
    {kReflect, CalcOp::Reflect, "Reflect the vector in A in any of the three axes."},
    {kLength, CalcOp::Length, "Calculate the length of the vector in A."},
};

} // namespace

CVectorPage::CVectorPage(QWidget* parent) : COperationPage(kTemplate, kButtons, parent) {}

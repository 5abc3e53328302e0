#include "ui/dialogs/RotationPage.h"

#include "res/templates/RotationPageTemplate.h"

namespace {

using namespace res::rotationpage;

constexpr PageButton kButtons[] = {
    {kAdd, CalcOp::Add, "Add two values."},
    {kSubtract, CalcOp::Subtract, "Subtract two values."},
    {kNormalise, CalcOp::Normalise,
     "Make the length of the vector or rotation axis in A equal to 1."},
    {kInvert, CalcOp::InvertRotation, "Invert the rotation in A."},
    {kRotateVector, CalcOp::RotateVector, "Apply a rotation to a vector."},
};

} // namespace

CRotationPage::CRotationPage(QWidget* parent) : COperationPage(kTemplate, kButtons, parent) {}

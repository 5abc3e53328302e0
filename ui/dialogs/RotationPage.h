// The Rotations page (template 134): arithmetic on rotations, normalising,
// inverting and turning a vector.
#pragma once

#include "ui/dialogs/OperationPage.h"

class CRotationPage : public COperationPage {
public:
    explicit CRotationPage(QWidget* parent = nullptr);
};

// The Vectors page (template 129): arithmetic, dot and cross products, angle,
// normalising, reflecting and length.
#pragma once

#include "ui/dialogs/OperationPage.h"

class CVectorPage : public COperationPage {
public:
    explicit CVectorPage(QWidget* parent = nullptr);
};

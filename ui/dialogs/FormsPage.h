// The Forms page (template 136): a rotation as a quaternion, a matrix, Euler
// angles or an axis and an angle in the angle unit, and back, with the Euler
// order and the quaternion order the conversions use.
#pragma once

#include "ui/dialogs/OperationPage.h"

#include <string>
#include <string_view>

class CFormsPage : public COperationPage {
public:
    explicit CFormsPage(QWidget* parent = nullptr);

    // The Euler sequences the Euler order list offers, in list order.
    static int EulerOrderCount();
    // The sequence of list item `index` ("xyz", "ZYX", ...); "" outside the list.
    static std::string_view EulerOrderAt(int index);
    // The list item of `sequence`, matched exactly; -1 when it is none.
    static int IndexOfEulerOrder(std::string_view sequence);

    // The chosen Euler order's list index (-1 none) and 1 while Scalar last
    // is ticked, as of the last exchange. The main window exchanges them with
    // its calculator state.
    int m_nEulerOrder = 0;
    int m_bScalarLast = 0;

protected:
    void DoDataExchange(tw::DataExchange& exchange) override;
};

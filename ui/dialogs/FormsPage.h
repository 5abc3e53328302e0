// The Forms page (template 136): a rotation as a quaternion, a matrix, Euler
// angles or an axis and an angle in the angle unit, and back, with the Euler
// order and the quaternion order the conversions use, or the ones of a named
// tool's convention; the button that opens the conversion between
// conventions, and the one that lists the readings under which A and B are
// the same rotation.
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

    // The conventions the Convention list offers, in the engine's table order.
    static int ConventionCount();
    // The name of list item `index` ("turnwise", "unity", ...); "" outside the list.
    static std::string_view ConventionAt(int index);
    // The list item of the convention named `name`; -1 when it is none.
    static int IndexOfConvention(std::string_view name);

    // Shows `eulerOrder` and `scalarLast` in their controls and makes them
    // changeable, or, for a named tool's convention, shows what that tool
    // writes and makes them unchangeable.
    void ShowFormChoices(const std::string& convention, const std::string& eulerOrder,
                         bool scalarLast);

    // Takes the choices from the controls: the convention, and the Euler
    // order and Scalar last where they show the user's own (a named tool's
    // are shown, not chosen). A list with no item chosen leaves its value.
    void TakeFormChoices(std::string& convention, std::string& eulerOrder, bool& scalarLast);

    // The chosen Euler order's list index (-1 none) and 1 while Scalar last
    // is ticked, as of the last exchange. The main window exchanges them with
    // its calculator state.
    int m_nEulerOrder = 0;
    int m_bScalarLast = 0;
    int m_nConvention = 0; // the Convention list's index (-1 none)

protected:
    void DoDataExchange(tw::DataExchange& exchange) override;
};

// The Geometry page (template 137): rotations built from directions, compared
// and interpolated, and vectors projected, rejected and reflected in a plane,
// with Slerp's fraction t and the body's forward and up axes Look at reads.
#pragma once

#include "ui/dialogs/OperationPage.h"

#include <string>
#include <string_view>

class CGeometryPage : public COperationPage {
public:
    explicit CGeometryPage(QWidget* parent = nullptr);

    // The body axes the Forward and Up lists offer, in list order.
    static int AxisCount();
    // The axis of list item `index` ("+x", "-z", ...); "" outside the list.
    static std::string_view AxisAt(int index);
    // The list item of `axis`, matched exactly; -1 when it is none.
    static int IndexOfAxis(std::string_view axis);

    // The Slerp t box's text and the chosen Forward and Up list indexes (-1
    // none), as of the last exchange. The main window exchanges them with its
    // calculator state.
    std::string m_strSlerpT;
    int m_nForward = 0;
    int m_nUp = 0;

protected:
    void DoDataExchange(tw::DataExchange& exchange) override;
};

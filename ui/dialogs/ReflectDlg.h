// The dialog that asks in which axes Reflect negates the vector in A
// (template 133: check boxes X, Y, Z and OK).
#pragma once

#include "engine/Engine.h"

#include "platform/TemplateDialog.h"

class CReflectDlg : public tw::TemplateDialog {
public:
    explicit CReflectDlg(QWidget* parent = nullptr);

    // The choice last confirmed with OK: 1 negates that component.
    int m_bReflectX = 0;
    int m_bReflectY = 0;
    int m_bReflectZ = 0;

protected:
    void DoDataExchange(tw::DataExchange& exchange) override;
    // Shows the confirmed choice and centres the dialog over its owner.
    bool OnInitDialog() override;
};

// The program's one reflect-axes dialog, made on first use with every box
// clear and kept until the program ends, so its choice lasts from one Reflect
// to the next. A Reflect may call this before it reads A so the dialog exists
// from the first Reflect on.
CReflectDlg& ReflectDialog();

// Opens ReflectDialog() modally, centred over `owner` (the main window when
// null), and answers the choice last confirmed with OK: OK and Enter store the
// boxes, Escape and the close box keep the previous choice. The engine's
// AskReflectAxes for a window.
ReflectAxes AskReflectAxesByDialog(QWidget* owner);

// Forgets the dialog and its choice, as at program start (for tests).
void ResetReflectDialog();

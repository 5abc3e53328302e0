// The main calculator window, built from template 102. It binds the
// calculator state to its controls, hands each operation the pages ask for to
// the engine, and carries the window's small utilities: moving and swapping
// operands, copying the Result, pasting into A and B, the precision box,
// Always on top, About, Help and Exit.
#pragma once

#include "engine/CalcState.h"
#include "engine/Engine.h"
#include "platform/ControlTips.h"
#include "platform/TemplateDialog.h"
#include "ui/ConvertChoices.h"
#include "ui/PageTabs.h"
#include "ui/view/ViewHost.h"

#include <QFont>
#include <QIcon>
#include <functional>
#include <string>

class CHistory;
class CHistoryWindow;
struct HistoryRestoreRequest;
class COperandEdit;
class CResultEdit;
class QMenu;
class QTabWidget;

class CTurnwiseDlg : public tw::TemplateDialog {
    Q_OBJECT

public:
    explicit CTurnwiseDlg(QWidget* parent = nullptr);
    ~CTurnwiseDlg() override;

    // The stored settings, handed over before the window opens. `onTop` is
    // kept as 1 when nonzero; the others are kept as given.
    void SetSettings(int precision, int angleType, int onTop);
    // The settings as the window holds them now: angleType and onTop as of
    // the last exchange from the controls, precision as of the last time the
    // Precision box lost the focus.
    void GetSettings(int& precision, int& angleType, int& onTop) const;
    // The Forms page's choices: an Euler order that is not one of the 24
    // sequences gives "xyz". Once the window is open, the page shows them.
    void SetFormSettings(const std::string& eulerOrder, bool scalarLast);
    // The Forms page's choices as of the last exchange from the controls.
    void GetFormSettings(std::string& eulerOrder, bool& scalarLast) const;
    // The convention the Forms page's operations use: a name the Convention
    // list does not offer gives Turnwise's own. The view follows it.
    void SetConvention(const std::string& convention);
    // What the Convert dialog chose last, kept for its next opening and
    // for the settings file. Names and kinds it does not offer are shown as
    // its first items.
    void SetConvertChoices(const ConvertChoices& choices);
    const ConvertChoices& GetConvertChoices() const { return m_convertChoices; }

    // The Geometry page's choices: a t that is no finite number gives 0.5,
    // an axis that is not one of the six the lists offer gives -z forward,
    // +y up. Once the window is open, the page shows them.
    void SetGeometrySettings(double slerpT, const std::string& forwardAxis,
                             const std::string& upAxis);
    // The Geometry page's choices as of the last exchange from the controls;
    // t is NaN while the Slerp t box holds no number.
    void GetGeometrySettings(double& slerpT, std::string& forwardAxis, std::string& upAxis) const;

    // Where Reflect asks for its axes. Until set, no axis is chosen.
    void SetReflectAxesSource(AskReflectAxes source);
    // What the About button and the window menu's About item open. Until set,
    // they open nothing.
    void SetAboutOpener(std::function<void()> opener);
    // Backs Reflect with the program's reflect-axes dialog and About with the
    // About box, both opened over this window.
    void UseStandardDialogs();

    // Where successful operations are recorded and what Ctrl+H and the
    // History item show. Until set, nothing is recorded and they open nothing.
    void SetHistory(CHistory* history) { m_history = history; }

    // The window's calculator fields, as of the last exchange.
    const CalcState& State() const { return m_state; }
    // The Precision box's text, as of the last exchange; no operation reads it.
    const std::string& PrecisionText() const { return m_precisionText; }

    // The 3D view window, built when first opened (F3, or "3D view" in the
    // window's menu).
    CViewHost& View() { return m_view; }

    // The menu of the window's background: "&About Turnwise...", "&History",
    // "&3D view". The caller owns it.
    QMenu* CreateWindowMenu();

    // Runs operation `op` (as the inverse function when `inverse`) on the
    // operands as the controls hold them, and shows the result or the error
    // box. The pages' operationRequested reaches it through a queued
    // connection, after their click handlers have returned.
    void OnOperationRequested(CalcOp op, bool inverse);

protected:
    void DoDataExchange(tw::DataExchange& exchange) override;
    bool OnInitDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnMoveToA();
    void OnMoveToB();
    void OnSwap();
    void OnCopyResult();
    void OnPasteA();
    void OnPasteB();
    void OnAbout();
    void OnHelp();
    void OnAlwaysOnTop();
    void OnHistory();
    // Gives back what the history window asks for, and answers it.
    void OnRestoreRequested(HistoryRestoreRequest* request);
    void OnPrecisionKillFocus();
    void ApplyStacking();
    void OnView();
    // Opens "Convert between conventions" on A's text; "Put into Result"
    // converts it into the Result and the history.
    void OnConvert();
    // Lists the readings under which A and B are the same rotation, or
    // says which of them is not 3, 4 or 9 numbers.
    void OnIdentify();
    // The window's settings with the Convert dialog's choices in the
    // convert fields the state itself keeps empty.
    CalcSettings ConvertChoicesAsSettings() const;
    ViewOperands ShownOperands() const;
    // Connects a page just built to the operations, and shows the Forms
    // and Geometry pages the state's choices.
    void OnPageBuilt(tw::TemplateDialog& built);
    // Exchanges the Forms page's Euler order and Scalar last with the state,
    // in the direction of `saving`; nothing before the page is built.
    void ExchangeFormsPage(bool saving);
    // The same for the Geometry page's Slerp t, Forward and Up.
    void ExchangeGeometryPage(bool saving);
    // The page of class `Page`, or null before it is built.
    template <class Page> Page* BuiltPage() const;

    QTabWidget* m_tab = nullptr;
    CalcState m_state;
    // The Radians/Degrees radio index as exchanged and stored (0 radians,
    // 1 degrees, -1 neither checked); state.angleType follows it.
    int m_angleType = 0;
    std::string m_precisionText; // the Precision box's text as exchanged
    int m_onTop = 0;             // 0 or 1: Always on top as exchanged and stored
    QFont m_fixedFont;
    QIcon m_icon;
    COperandEdit* m_editB = nullptr;
    CResultEdit* m_resultEdit = nullptr;
    COperandEdit* m_editA = nullptr;
    CPageTabs m_pageTabs;
    bool m_pagesSetUp = false;
    AskReflectAxes m_reflectAxesSource;
    std::function<void()> m_aboutOpener;
    CViewHost m_view;
    // The boxes as the last operation left them, with that operation and the
    // axes it read: the view draws what the result means while they stay so.
    ViewOperands m_lastResult;
    ConvertChoices m_convertChoices;
    CHistory* m_history = nullptr;
    CHistoryWindow* m_historyWindow = nullptr; // a child: made on first use
    // Declared last, so it stops watching the controls first.
    tw::ControlTips m_tips;
};

#include "ui/TurnwiseDlg.h"

#include "engine/Identify.h"
#include "engine/RequestFields.h"
#include "engine/ResultShape.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/PictureIcon.h"
#include "platform/UpDownControl.h"
#include "res/templates/FormsPageTemplate.h"
#include "res/templates/GeometryPageTemplate.h"
#include "res/templates/Icons.h"
#include "res/templates/MainWindowTemplate.h"
#include "ui/History.h"
#include "ui/HistoryRestore.h"
#include "ui/HistoryWindow.h"
#include "ui/MainWindowTooltips.h"
#include "ui/OperandEdit.h"
#include "ui/OperandFont.h"
#include "ui/ResultEdit.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/ConvertDlg.h"
#include "ui/dialogs/FormsPage.h"
#include "ui/dialogs/GeometryPage.h"
#include "ui/dialogs/IdentifyDlg.h"
#include "ui/dialogs/OperationPage.h"
#include "ui/dialogs/ReflectDlg.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QWindow>
#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace res::mainwindow;

// The most values an operand box takes: enough for any operand kind.
constexpr int kOperandMaxValues = 10;
constexpr const char* kAboutItemText = "&About Turnwise...";
constexpr const char* kViewItemText = "&3D view\tF3";
constexpr const char* kHistoryItemText = "&History\tCtrl+H";

// The radio buttons' index as the engine's unit: 0 radians, any other value
// (1, or -1 when neither button is checked) degrees.
AngleUnit AngleUnitOfIndex(int index) {
    return index != 0 ? AngleUnit::Degrees : AngleUnit::Radians;
}

} // namespace

CTurnwiseDlg::CTurnwiseDlg(QWidget* parent)
    : tw::TemplateDialog(kTemplate, parent),
      m_icon(tw::PictureIcon(QString::fromUtf8(res::kIconApplication))),
      m_tips(
          {MainWindowTooltips().begin(), MainWindowTooltips().end()},
          [this] { return m_onTop != 0; },
          // Always on top's tip follows the button as it is now: the
          // controls are exchanged first.
          [this] { UpdateData(true); }) {
    OnClicked(kMoveToA, [this] { OnMoveToA(); });
    OnClicked(kMoveToB, [this] { OnMoveToB(); });
    OnClicked(kSwap, [this] { OnSwap(); });
    OnClicked(kCopyResult, [this] { OnCopyResult(); });
    OnClicked(kPasteB, [this] { OnPasteB(); });
    OnClicked(kPasteA, [this] { OnPasteA(); });
    OnClicked(kAbout, [this] { OnAbout(); });
    OnClicked(kHelp, [this] { OnHelp(); });
    OnClicked(kOnTop, [this] { OnAlwaysOnTop(); });
    // Anywhere in the window, whichever control has the focus.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            [this] { OnHistory(); });
}

CTurnwiseDlg::~CTurnwiseDlg() {
    // The controls outlive this part of the object: stop watching them first.
    if (QWidget* precision = GetDlgItem(kPrecision)) {
        precision->removeEventFilter(this);
    }
    if (m_pagesSetUp) {
        m_pageTabs.TearDown();
    }
    tw::CloseHelp();
}

void CTurnwiseDlg::SetSettings(int precision, int angleType, int onTop) {
    m_state.precision = precision;
    m_angleType = angleType;
    m_state.angleType = AngleUnitOfIndex(angleType);
    m_onTop = onTop != 0 ? 1 : 0;
}

void CTurnwiseDlg::GetSettings(int& precision, int& angleType, int& onTop) const {
    precision = m_state.precision;
    angleType = m_angleType;
    onTop = m_onTop;
}

void CTurnwiseDlg::SetFormSettings(const std::string& eulerOrder, bool scalarLast) {
    const bool listed = CFormsPage::IndexOfEulerOrder(eulerOrder) >= 0;
    m_state.eulerOrder = listed ? eulerOrder : std::string(CFormsPage::EulerOrderAt(0));
    m_state.scalarLast = scalarLast;
    ExchangeFormsPage(false);
}

void CTurnwiseDlg::GetFormSettings(std::string& eulerOrder, bool& scalarLast) const {
    eulerOrder = m_state.eulerOrder;
    scalarLast = m_state.scalarLast;
}

void CTurnwiseDlg::SetConvention(const std::string& convention) {
    const bool listed = CFormsPage::IndexOfConvention(convention) >= 0;
    m_state.convention = listed ? convention : std::string(kDefaultConvention);
    ExchangeFormsPage(false);
    m_view.Update();
}

void CTurnwiseDlg::SetConvertChoices(const ConvertChoices& choices) {
    m_convertChoices = choices;
}

void CTurnwiseDlg::SetGeometrySettings(double slerpT, const std::string& forwardAxis,
                                       const std::string& upAxis) {
    const auto listed = [](const std::string& axis, std::string_view otherwise) {
        return std::string(CGeometryPage::IndexOfAxis(axis) >= 0 ? axis : otherwise);
    };
    m_state.slerpT = std::isfinite(slerpT) ? slerpT : kDefaultSlerpT;
    m_state.forwardAxis = listed(forwardAxis, kDefaultForwardAxis);
    m_state.upAxis = listed(upAxis, kDefaultUpAxis);
    ExchangeGeometryPage(false);
}

void CTurnwiseDlg::GetGeometrySettings(double& slerpT, std::string& forwardAxis,
                                       std::string& upAxis) const {
    slerpT = m_state.slerpT;
    forwardAxis = m_state.forwardAxis;
    upAxis = m_state.upAxis;
}

void CTurnwiseDlg::SetReflectAxesSource(AskReflectAxes source) {
    m_reflectAxesSource = std::move(source);
}

void CTurnwiseDlg::SetAboutOpener(std::function<void()> opener) {
    m_aboutOpener = std::move(opener);
}

void CTurnwiseDlg::UseStandardDialogs() {
    SetReflectAxesSource([this] { return AskReflectAxesByDialog(this); });
    SetAboutOpener([this] { ShowAboutBox(this); });
}

void CTurnwiseDlg::DoDataExchange(tw::DataExchange& exchange) {
    exchange.Control(kTabs, m_tab);
    exchange.Text(kInputA, m_state.aText);
    exchange.Text(kInputB, m_state.bText);
    exchange.Text(kPrecision, m_precisionText);
    exchange.Text(kResult, m_state.resultText);
    exchange.Radio(kRadians, m_angleType);
    m_state.angleType = AngleUnitOfIndex(m_angleType);
    exchange.Check(kOnTop, m_onTop);
    ExchangeFormsPage(exchange.IsSaving());
    ExchangeGeometryPage(exchange.IsSaving());
}

void CTurnwiseDlg::OnPageBuilt(tw::TemplateDialog& built) {
    // Queued: an operation runs after the click handler that asked for it
    // has returned, in the order the clicks came.
    if (auto* page = qobject_cast<COperationPage*>(&built)) {
        connect(page, &COperationPage::operationRequested, this,
                &CTurnwiseDlg::OnOperationRequested, Qt::QueuedConnection);
    }
    // The Forms page shows the choices the state holds, as given before the
    // window opened or taken back from the history since.
    if (auto* forms = dynamic_cast<CFormsPage*>(&built)) {
        ExchangeFormsPage(false);
        // Another convention shows its own Euler order and quaternion order
        // at once, and the view turns to its axes.
        connect(forms->GetDlgItemAs<QComboBox>(res::formspage::kConvention), &QComboBox::activated,
                this, [this] {
                    ExchangeFormsPage(true);
                    ExchangeFormsPage(false);
                    m_view.Update();
                });
        forms->OnClicked(res::formspage::kConvert, [this] { OnConvert(); });
        forms->OnClicked(res::formspage::kIdentify, [this] { OnIdentify(); });
    }
    if (auto* geometry = dynamic_cast<CGeometryPage*>(&built)) {
        // Slerp t takes one number, typed as an operand is.
        geometry->ReplaceControl(res::geometrypage::kSlerpT, new COperandEdit);
        ExchangeGeometryPage(false);
    }
}

template <class Page> Page* CTurnwiseDlg::BuiltPage() const {
    for (int index = 0; index < m_pageTabs.Count(); ++index) {
        if (auto* page = dynamic_cast<Page*>(m_pageTabs.Page(index))) {
            return page;
        }
    }
    return nullptr;
}

void CTurnwiseDlg::ExchangeFormsPage(bool saving) {
    auto* forms = BuiltPage<CFormsPage>();
    if (forms == nullptr) {
        return; // not built yet: the state holds the choices until it is
    }
    if (saving) {
        forms->TakeFormChoices(m_state.convention, m_state.eulerOrder, m_state.scalarLast);
    } else {
        forms->ShowFormChoices(m_state.convention, m_state.eulerOrder, m_state.scalarLast);
    }
}

void CTurnwiseDlg::ExchangeGeometryPage(bool saving) {
    auto* geometry = BuiltPage<CGeometryPage>();
    if (geometry == nullptr) {
        return; // not built yet: the state holds the choices until it is
    }
    if (saving) {
        geometry->UpdateData(true);
        // A text that is no number runs Slerp with NaN, which the engine
        // refuses with its own message.
        m_state.slerpT =
            ParseNumber(geometry->m_strSlerpT).value_or(std::numeric_limits<double>::quiet_NaN());
        // With no item chosen an axis stays as it was.
        for (auto [index, axis] : {std::pair{geometry->m_nForward, &m_state.forwardAxis},
                                   std::pair{geometry->m_nUp, &m_state.upAxis}}) {
            if (const std::string_view chosen = CGeometryPage::AxisAt(index); !chosen.empty()) {
                *axis = std::string(chosen);
            }
        }
    } else {
        // The box keeps the text as typed ("0.50", "-") while it reads as the
        // state's t; only another t is written anew.
        const std::optional<double> shown = ParseNumber(geometry->m_strSlerpT);
        const bool same =
            shown ? *shown == m_state.slerpT && std::signbit(*shown) == std::signbit(m_state.slerpT)
                  : !std::isfinite(m_state.slerpT);
        if (!same) {
            geometry->m_strSlerpT = ShortestNumberText(m_state.slerpT);
        }
        geometry->m_nForward = CGeometryPage::IndexOfAxis(m_state.forwardAxis);
        geometry->m_nUp = CGeometryPage::IndexOfAxis(m_state.upAxis);
        geometry->UpdateData(false);
    }
}

bool CTurnwiseDlg::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();

    setWindowIcon(m_icon);

    // Operands and results read best in columns: a fixed-pitch font at the
    // dialog font's size. The Precision box keeps the dialog font.
    m_fixedFont = OperandFont(font().pointSizeF());
    for (int id : {kInputA, kInputB, kResult}) {
        GetDlgItem(id)->setFont(m_fixedFont);
    }

    // The boxes' own classes take the places of the plain line edits,
    // keeping font, geometry and tab position.
    m_editA = new COperandEdit;
    Controls().Replace(kInputA, m_editA);
    m_editA->SetMaxValues(kOperandMaxValues);
    m_editB = new COperandEdit;
    Controls().Replace(kInputB, m_editB);
    m_editB->SetMaxValues(kOperandMaxValues);
    m_resultEdit = new CResultEdit;
    Controls().Replace(kResult, m_resultEdit);

    auto* spin = GetDlgItemAs<tw::UpDownControl>(kPrecisionSpin);
    spin->SetRange(kLowestPrecision, kHighestPrecision);
    spin->SetPos(m_state.precision); // the box shows the precision limited to 0..9
    GetDlgItem(kPrecision)->installEventFilter(this);
    m_precisionText = std::to_string(m_state.precision); // the stored value, not limited

    // Each page as it is built: the first when the window opens, the others
    // when their tabs are first shown.
    m_pagesSetUp = true;
    m_pageTabs.SetUp(m_tab, [this](tw::TemplateDialog& built) { OnPageBuilt(built); });

    // The 3D view, once opened, follows the boxes and the page.
    m_view.SetOperandsSource([this] {
        ViewOperands operands = ShownOperands();
        operands.convention = m_state.convention;
        return operands;
    });
    for (int id : {kInputA, kInputB, kResult}) {
        connect(GetDlgItemAs<QLineEdit>(id), &QLineEdit::textChanged, this,
                [this] { m_view.OperandsEdited(); });
    }
    connect(m_tab, &QTabWidget::currentChanged, this, [this] { m_view.Update(); });

    // After the boxes above have taken their places: the tips watch the
    // controls as they are now.
    m_tips.Install(Controls(), this);
    ApplyStacking();
    return true;
}

void CTurnwiseDlg::OnOperationRequested(CalcOp op, bool inverse) {
    UpdateData(true);
    OperationInputs inputs;
    inputs.inverse = inverse;
    std::optional<ReflectAxes> axesGiven; // kept with the history entry
    if (m_reflectAxesSource) {
        inputs.askReflectAxes = [this, &axesGiven] { return *(axesGiven = m_reflectAxesSource()); };
    }
    if (const std::optional<CalcError> error = RunOperation(op, m_state, inputs)) {
        tw::ShowMessageBox(QString::fromStdString(error->message), error->helpId, this);
        return;
    }
    // The view draws what the result means while the boxes hold these texts.
    m_lastResult = {m_state.aText, m_state.bText, m_state.resultText};
    if (!inverse) {
        m_lastResult.op = op;
    }
    m_lastResult.forwardAxis = m_state.forwardAxis;
    m_lastResult.upAxis = m_state.upAxis;
    UpdateData(false);
    m_resultEdit->SetShape(ShapeOfResult(op, m_state, m_state.resultText));
    m_view.Update();
    if (m_history != nullptr) {
        m_history->Record(op, inverse, m_state, axesGiven, this);
    }
}

void CTurnwiseDlg::OnMoveToA() {
    UpdateData(true);
    m_state.aText = m_state.resultText;
    UpdateData(false);
}

void CTurnwiseDlg::OnMoveToB() {
    UpdateData(true);
    m_state.bText = m_state.resultText;
    UpdateData(false);
}

void CTurnwiseDlg::OnSwap() {
    UpdateData(true);
    std::swap(m_state.aText, m_state.bText);
    UpdateData(false);
}

void CTurnwiseDlg::OnCopyResult() {
    // Works on the box itself, not on the state: its selection if it has one,
    // else its whole text. The selection and the caret stay as they are.
    const auto* result = GetDlgItemAs<QLineEdit>(kResult);
    if (result->hasSelectedText()) {
        QGuiApplication::clipboard()->setText(result->selectedText());
    } else if (!result->text().isEmpty()) {
        QGuiApplication::clipboard()->setText(result->text());
    }
}

void CTurnwiseDlg::OnPasteA() {
    if (m_editA != nullptr) {
        m_editA->PasteClipboard();
    }
}

void CTurnwiseDlg::OnPasteB() {
    if (m_editB != nullptr) {
        m_editB->PasteClipboard();
    }
}

void CTurnwiseDlg::OnAbout() {
    if (m_aboutOpener) {
        m_aboutOpener();
    }
}

CalcSettings CTurnwiseDlg::ConvertChoicesAsSettings() const {
    CalcSettings settings = m_state;
    settings.convertFrom = m_convertChoices.from;
    settings.convertTo = m_convertChoices.to;
    settings.convertKind = m_convertChoices.kind;
    settings.convertAs = m_convertChoices.as;
    return settings;
}

void CTurnwiseDlg::OnConvert() {
    UpdateData(true);
    // The dialog's choices stay its own: the state's convert fields stay
    // empty, so the Scalars page's Convert keeps converting degrees and
    // radians.
    CalcState asked = m_state;
    static_cast<CalcSettings&>(asked) = ConvertChoicesAsSettings();
    CConvertDlg dialog(asked, m_state.aText, this);
    // The value is typed as an operand is, in the operands' font.
    auto* value = new COperandEdit;
    value->SetMaxValues(kOperandMaxValues);
    value->setFont(m_fixedFont);
    dialog.UseValueBox(value);
    const bool put = dialog.DoModal() == tw::DialogResult::Ok;
    const CalcSettings& chosen = dialog.Settings();
    m_convertChoices = {chosen.convertFrom, chosen.convertTo, chosen.convertKind, chosen.convertAs};
    if (!put) {
        return;
    }
    // Run again here, so the Result and its history entry are the engine's
    // answer to exactly what the entry records.
    static_cast<CalcSettings&>(asked) = chosen;
    asked.aText = dialog.ValueText();
    if (const std::optional<CalcError> error = RunOperation(CalcOp::Convert, asked, {})) {
        tw::ShowMessageBox(QString::fromStdString(error->message), error->helpId, this);
        return;
    }
    m_state.resultText = asked.resultText;
    m_lastResult = {m_state.aText, m_state.bText, m_state.resultText};
    UpdateData(false);
    m_resultEdit->SetShape(ShapeOfResult(CalcOp::Convert, asked, asked.resultText));
    m_view.Update();
    if (m_history != nullptr) {
        m_history->Record(CalcOp::Convert, false, asked, std::nullopt, this);
    }
}

void CTurnwiseDlg::OnIdentify() {
    UpdateData(true);
    const IdentifyTextsAnswer answer =
        IdentifyTexts(m_state.aText, m_state.bText, kIdentifyDefaultTolerance);
    if (!answer.message.empty()) {
        tw::ShowMessageBox(QString::fromStdString(answer.message), 0, this);
        return;
    }
    CIdentifyDlg dialog(answer.lines, this);
    dialog.DoModal();
}

void CTurnwiseDlg::OnView() {
    m_view.Open(this);
}

ViewOperands CTurnwiseDlg::ShownOperands() const {
    const auto text = [this](int id) { return GetDlgItemAs<QLineEdit>(id)->text().toStdString(); };
    return WithOperationWhileUnedited({text(kInputA), text(kInputB), text(kResult)}, m_lastResult);
}

void CTurnwiseDlg::OnHelp() {
    tw::ShowHelp(tw::HelpContextForDialog(kTemplateId));
}

void CTurnwiseDlg::OnAlwaysOnTop() {
    UpdateData(true);
    ApplyStacking();
    m_tips.Describe();
}

void CTurnwiseDlg::OnHistory() {
    if (m_history == nullptr) {
        return;
    }
    if (m_historyWindow == nullptr) {
        m_historyWindow = new CHistoryWindow(*m_history, *this);
        connect(m_historyWindow, &CHistoryWindow::restoreRequested, this,
                &CTurnwiseDlg::OnRestoreRequested, Qt::DirectConnection);
    }
    m_historyWindow->Present();
}

void CTurnwiseDlg::OnRestoreRequested(HistoryRestoreRequest* request) {
    const HistoryEntry& entry = *request->entry;
    if (request->withSettings) {
        UpdateData(true);
        CalcSettings settings = m_state;
        request->refused = RestoreSettings(entry, settings);
        if (request->refused.empty()) {
            int angleType = m_angleType; // the radio index, kept when the entry has no unit
            if (entry.angleUnit) {
                const bool degrees = settings.angleType == AngleUnit::Degrees;
                angleType = degrees ? 1 : 0;
                GetDlgItemAs<QAbstractButton>(degrees ? kDegrees : kRadians)->setChecked(true);
            }
            SetSettings(settings.precision, angleType, m_onTop);
            // The box shows it as the window shows a stored precision at start.
            GetDlgItemAs<tw::UpDownControl>(kPrecisionSpin)->SetPos(settings.precision);
            SetFormSettings(settings.eulerOrder, settings.scalarLast);
            SetGeometrySettings(settings.slerpT, settings.forwardAxis, settings.upAxis);
            SetConvention(settings.convention);
            if (entry.from) {
                SetConvertChoices({settings.convertFrom, settings.convertTo, settings.convertKind,
                                   settings.convertAs});
            }
            UpdateData(true);
        }
        return;
    }
    request->refused = RestoreOperands(m_editA, m_editB, entry);
    if (request->refused.empty()) {
        UpdateData(true);
        request->settingsDiffer = HistorySettingsDifference(entry, ConvertChoicesAsSettings());
    }
}

void CTurnwiseDlg::ApplyStacking() {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, m_onTop != 0);
    if (flags != windowFlags()) {
        // setWindowFlags would re-create the native window, hiding it, and a
        // hidden dialog leaves its modal loop: tell the window system instead.
        overrideWindowFlags(flags);
        if (QWindow* window = windowHandle()) {
            window->setFlags(flags);
        }
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void CTurnwiseDlg::OnPrecisionKillFocus() {
    // The only moment the precision follows the box: a whole number within
    // 0..9 is taken; anything else (above 9, empty) gives 9, shown in the box.
    auto* spin = GetDlgItemAs<tw::UpDownControl>(kPrecisionSpin);
    const tw::UpDownControl::PosResult pos = spin->GetPos();
    if (pos.ok) {
        m_state.precision = pos.pos;
    } else {
        m_state.precision = kHighestPrecision;
        spin->SetPos(kHighestPrecision);
    }
}

QMenu* CTurnwiseDlg::CreateWindowMenu() {
    auto* menu = new QMenu(this);
    connect(menu->addAction(QString::fromUtf8(kAboutItemText)), &QAction::triggered, this,
            [this] { OnAbout(); });
    connect(menu->addAction(QString::fromUtf8(kHistoryItemText)), &QAction::triggered, this,
            [this] { OnHistory(); });
    connect(menu->addAction(QString::fromUtf8(kViewItemText)), &QAction::triggered, this,
            [this] { OnView(); });
    return menu;
}

bool CTurnwiseDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == GetDlgItem(kPrecision)) {
        OnPrecisionKillFocus();
    }
    return tw::TemplateDialog::eventFilter(watched, event);
}

void CTurnwiseDlg::contextMenuEvent(QContextMenuEvent* event) {
    // A right click on the window's background (or on a control without a
    // menu of its own) offers the About and History items.
    QMenu* menu = CreateWindowMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void CTurnwiseDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnHelp();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        OnView();
        event->accept();
        return;
    }
    tw::TemplateDialog::keyPressEvent(event);
}

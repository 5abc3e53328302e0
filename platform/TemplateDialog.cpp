#include "platform/TemplateDialog.h"

#include "platform/MainWindow.h"
#include "platform/TemplateBuilder.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace tw {
namespace {

Qt::WindowFlags FlagsFor(DialogFrame frame) {
    switch (frame) {
    case DialogFrame::MainWindow:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case DialogFrame::Modal:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case DialogFrame::Child:
        return Qt::Widget;
    }
    return Qt::Dialog;
}

bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, FlagsFor(dialogTemplate.frame)), m_dialogTemplate(dialogTemplate) {
    m_controls = BuildControls(dialogTemplate, this);
    OnClicked(kIdOk, [this] { OnOK(); });
    OnClicked(kIdCancel, [this] { OnCancel(); });
}

TemplateDialog::~TemplateDialog() = default;

DialogResult TemplateDialog::DoModal() {
    // A box opened without an owner belongs to the main window, so it is
    // modal over it and opens centred on it.
    QWidget* mainWindow = MainWindow();
    if (parentWidget() == nullptr && m_dialogTemplate.frame == DialogFrame::Modal &&
        mainWindow != nullptr && mainWindow != this) {
        setParent(mainWindow, windowFlags());
    }
    setModal(true);
    if (OnInitDialog()) {
        m_controls.FocusFirstTabStop(Qt::OtherFocusReason);
    }
    return exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

void TemplateDialog::CreateChild(QWidget* parent) {
    setParent(parent, Qt::Widget);
    hide();
    OnInitDialog();
}

bool TemplateDialog::UpdateData(bool saveAndValidate) {
    DataExchange exchange(m_controls, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

void TemplateDialog::OnClicked(int id, std::function<void()> handler) {
    if (auto* button = m_controls.FindAs<QAbstractButton>(id)) {
        connect(button, &QAbstractButton::clicked, this,
                [handler = std::move(handler)] { handler(); });
    }
}

void TemplateDialog::DoDataExchange(DataExchange&) {}

bool TemplateDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void TemplateDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    Finish(QDialog::Accepted);
}

void TemplateDialog::OnCancel() {
    Finish(QDialog::Rejected);
}

void TemplateDialog::Finish(int result) {
    // QDialog::done may close the window, which comes back through closeEvent.
    m_finishing = true;
    QDialog::done(result);
    m_finishing = false;
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    const bool child = m_dialogTemplate.frame == DialogFrame::Child;
    if (IsEnterKey(event)) {
        // Enter clicks the focused push button (a picture button excepted),
        // else the default button while it is enabled; otherwise it does
        // nothing (it never closes a window that has no default button). A
        // page leaves it to its window.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused != nullptr && focused->isEnabled() && !focused->isCheckable() &&
            isAncestorOf(focused) && !IsPicture(focused)) {
            focused->click();
        } else if (QWidget* button = EnabledDefaultButton()) {
            static_cast<QAbstractButton*>(button)->click();
        } else if (child) {
            event->ignore();
            return;
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (child) {
            event->ignore(); // a page has no Cancel of its own: its window decides
            return;
        }
        OnCancel();
        event->accept();
        return;
    }
    // Skips QDialog's handler on purpose: Enter and Escape are decided above,
    // and QDialog's would call reject() on the Cancel key even in a page.
    QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
    if (m_finishing || !isVisible() || m_dialogTemplate.frame == DialogFrame::Child) {
        event->accept();
        return;
    }
    // The close box: the Cancel path, which hides the dialog itself.
    event->ignore();
    OnCancel();
}

void TemplateDialog::reject() {
    OnCancel();
}

bool TemplateDialog::IsPicture(const QWidget* button) const {
    // A button the dialog paints itself never stands in for the default
    // button: it is pressed by a click or Space only.
    for (const ControlSet::Entry& entry : m_controls.Entries()) {
        if (entry.widget == button) {
            return entry.row.kind == ControlKind::OwnerDrawButton;
        }
    }
    return false;
}

QWidget* TemplateDialog::EnabledDefaultButton() const {
    for (const ControlSet::Entry& entry : m_controls.Entries()) {
        if (entry.row.kind == ControlKind::DefaultPushButton && entry.widget != nullptr &&
            entry.widget->isEnabled()) {
            return entry.widget;
        }
    }
    return nullptr;
}

} // namespace tw

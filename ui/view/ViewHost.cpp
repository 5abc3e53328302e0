#include "ui/view/ViewHost.h"

#include "ui/view/ViewWindow.h"

CViewHost::CViewHost() = default;
CViewHost::~CViewHost() = default;

void CViewHost::SetSettingsSource(SettingsSource source) {
    m_settingsSource = std::move(source);
}

void CViewHost::SetOperandsSource(OperandsSource source) {
    m_operandsSource = std::move(source);
}

void CViewHost::Open(QWidget* owner) {
    if (m_window == nullptr) {
        m_window = std::make_unique<CViewWindow>(owner);
        if (m_settingsSource) {
            m_window->ApplySettings(m_settingsSource());
        }
    }
    m_window->ShowOperands(m_operandsSource ? m_operandsSource() : ViewOperands{});
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void CViewHost::Update() {
    if (m_window == nullptr || !m_operandsSource) {
        return;
    }
    const ViewOperands operands = m_operandsSource();
    if (m_window->Operands() != operands) {
        m_window->ShowOperands(operands);
    }
}

void CViewHost::OperandsEdited() {
    if (m_window == nullptr || !m_operandsSource) {
        return;
    }
    const ViewOperands operands = m_operandsSource();
    const ViewOperands& shown = m_window->Operands();
    const auto settled = [](const std::string& now, const std::string& before) {
        return now == before || IsSettledOperand(now);
    };
    if (settled(operands.a, shown.a) && settled(operands.b, shown.b) &&
        settled(operands.result, shown.result) && shown != operands) {
        m_window->ShowOperands(operands);
    }
}

std::optional<ViewSettings> CViewHost::SettingsToKeep() const {
    if (m_window == nullptr) {
        return std::nullopt;
    }
    return m_window->CurrentSettings();
}

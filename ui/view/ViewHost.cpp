#include "ui/view/ViewHost.h"

#include "ui/view/ViewWindow.h"

CViewHost::CViewHost() = default;
CViewHost::~CViewHost() = default;

void CViewHost::SetSettingsSource(SettingsSource source) {
    m_settingsSource = std::move(source);
}

void CViewHost::Open(QWidget* owner, const ViewOperands& operands) {
    if (m_window == nullptr) {
        m_window = std::make_unique<CViewWindow>(owner);
        if (m_settingsSource) {
            m_window->ApplySettings(m_settingsSource());
        }
    }
    m_window->ShowOperands(operands);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void CViewHost::Update(const ViewOperands& operands) {
    if (m_window != nullptr && m_window->Operands() != operands) {
        m_window->ShowOperands(operands);
    }
}

void CViewHost::OperandsEdited(const ViewOperands& operands) {
    if (m_window == nullptr) {
        return;
    }
    const ViewOperands& shown = m_window->Operands();
    const auto settled = [](const std::string& now, const std::string& before) {
        return now == before || IsSettledOperand(now);
    };
    if (settled(operands.a, shown.a) && settled(operands.b, shown.b) &&
        settled(operands.result, shown.result)) {
        Update(operands);
    }
}

std::optional<ViewSettings> CViewHost::SettingsToKeep() const {
    if (m_window == nullptr) {
        return std::nullopt;
    }
    return m_window->CurrentSettings();
}

// The main window's hold on the 3D view window. Nothing of the view is built
// until it is first opened: until then this is a null pointer and the kept
// settings, which are read only then, through the source given.
#pragma once

#include "ui/view/ViewScene.h"
#include "ui/view/ViewSettings.h"

#include <functional>
#include <memory>
#include <optional>

class CViewWindow;
class QWidget;

class CViewHost {
public:
    using SettingsSource = std::function<ViewSettings()>;

    CViewHost();
    ~CViewHost();
    CViewHost(const CViewHost&) = delete;
    CViewHost& operator=(const CViewHost&) = delete;

    // Where the kept settings come from, read when the window is first built.
    void SetSettingsSource(SettingsSource source);

    // Builds the window over `owner` the first time, shows `operands` and
    // brings the window to the front.
    void Open(QWidget* owner, const ViewOperands& operands);
    // Shows `operands` when the window is open; nothing before it is built.
    void Update(const ViewOperands& operands);
    // As Update, after a box was edited: only when every box whose text
    // changed reads as a value or is empty, so the picture does not break up
    // while a value is half typed.
    void OperandsEdited(const ViewOperands& operands);

    // The window, or null when it has not been opened.
    CViewWindow* Window() const { return m_window.get(); }
    // The settings to keep: none until the window has been opened.
    std::optional<ViewSettings> SettingsToKeep() const;

private:
    SettingsSource m_settingsSource;
    std::unique_ptr<CViewWindow> m_window;
};

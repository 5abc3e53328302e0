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
    using OperandsSource = std::function<ViewOperands()>;

    CViewHost();
    ~CViewHost();
    CViewHost(const CViewHost&) = delete;
    CViewHost& operator=(const CViewHost&) = delete;

    // Where the kept settings come from, read when the window is first built.
    void SetSettingsSource(SettingsSource source);

    // Where the texts of A, B and Result come from. They are read only while
    // the window is open, so a closed view costs an edit or an operation
    // nothing.
    void SetOperandsSource(OperandsSource source);

    // Builds the window over `owner` the first time, shows the operands and
    // brings the window to the front.
    void Open(QWidget* owner);
    // Shows the operands when the window is open; nothing before it is built.
    void Update();
    // As Update, after a box was edited: only when every box whose text
    // changed reads as a value or is empty, so the picture does not break up
    // while a value is half typed.
    void OperandsEdited();

    // The window, or null when it has not been opened.
    CViewWindow* Window() const { return m_window.get(); }
    // The settings to keep: none until the window has been opened.
    std::optional<ViewSettings> SettingsToKeep() const;

private:
    SettingsSource m_settingsSource;
    OperandsSource m_operandsSource;
    std::unique_ptr<CViewWindow> m_window;
};

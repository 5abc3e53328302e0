// The application's main window, named once by the application: boxes opened
// without an owner belong to it (modal over it, centred on it), and so does
// the help window, so help stays open when the box that asked for it closes.
#pragma once

class QWidget;

namespace tw {

// Names the main window; null when it has gone. Held weakly: a window that
// is destroyed stops being the main window.
void SetMainWindow(QWidget* window);
// The main window, or null.
QWidget* MainWindow();

} // namespace tw

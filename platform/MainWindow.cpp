/*
 * Keeps one weak pointer that becomes null by itself when the window it names is destroyed.
 */
#include "platform/MainWindow.h"

#include <QPointer>
#include <QWidget>

namespace tw {
namespace {

QPointer<QWidget>& MainWindowSlot() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void SetMainWindow(QWidget* window) {
    MainWindowSlot() = window;
}

QWidget* MainWindow() {
    return MainWindowSlot();
}

} // namespace tw

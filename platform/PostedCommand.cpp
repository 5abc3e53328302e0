#include "platform/PostedCommand.h"

#include <QCoreApplication>
#include <QPointer>

namespace tw {
namespace {

QPointer<QObject>& MainWindowSlot() {
    static QPointer<QObject> window;
    return window;
}

} // namespace

QEvent::Type PostedCommandEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool PostCommand(QObject* target, const PostedCommand& command) {
    if (target == nullptr) {
        return false;
    }
    // Events of one priority are delivered in the order they were posted.
    QCoreApplication::postEvent(target, new PostedCommandEvent(command));
    return true;
}

void SetMainWindow(QObject* window) {
    MainWindowSlot() = window;
}

QObject* MainWindow() {
    return MainWindowSlot();
}

} // namespace tw

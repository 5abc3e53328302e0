// Operation codes posted to a window: the handler runs later from the event
// queue, after the poster has returned, in the order the codes were posted.
// The layer does not know the code values.
#pragma once

#include <QEvent>
#include <cstdint>

class QObject;

namespace tw {

struct PostedCommand {
    int code = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

class PostedCommandEvent : public QEvent {
public:
    explicit PostedCommandEvent(const PostedCommand& command)
        : QEvent(EventType()), command(command) {}
    static QEvent::Type EventType();
    const PostedCommand command;
};

// Queues `command` for `target`; false when there is no target.
bool PostCommand(QObject* target, const PostedCommand& command);

// The application's main window, the target of the operation pages' codes.
void SetMainWindow(QObject* window);
QObject* MainWindow();

} // namespace tw

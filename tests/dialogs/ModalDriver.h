// Drives modal boxes from inside their own event loops.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace fixture {

// Runs `action` on the modal box that opens next, once its loop is running.
// Call it before the call that opens the box.
inline void OnNextModal(std::function<void(QDialog&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal box opened";
            return;
        }
        action(*dialog);
    });
}

// Closes `dialog` when it is still open once the events queued now have run,
// reporting that as a failure, so a box that should have closed cannot hang
// the test. A box that closes in time stops the check, so it cannot catch a
// later opening of the same box.
inline void FailIfStillOpen(QDialog& dialog) {
    if (!dialog.isVisible()) {
        return;
    }
    auto* watchdog = new QTimer(&dialog);
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, &dialog, [&dialog, watchdog] {
        ADD_FAILURE() << "the box stayed open: " << dialog.windowTitle().toStdString();
        watchdog->deleteLater();
        dialog.done(QDialog::Rejected);
    });
    QObject::connect(&dialog, &QDialog::finished, watchdog, [watchdog] {
        watchdog->stop();
        watchdog->deleteLater();
    });
    watchdog->start(0);
}

} // namespace fixture

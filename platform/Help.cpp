#include "platform/Help.h"

#include "platform/MainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace tw {
namespace {

struct HelpState {
    std::span<const HelpTopic> topics;
    HelpHook hook;
    QPointer<QTextBrowser> window;
    QMetaObject::Connection boxHidden; // while the window stands above a modal box
};

HelpState& State() {
    static HelpState state;
    return state;
}

QUrl ResourceUrl(const QString& resource) {
    // ":/help/x.html" is the resource file system's name for "qrc:/help/x.html".
    QString path = resource;
    if (path.startsWith(QLatin1Char(':'))) {
        path.remove(0, 1);
    }
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(path);
    return url;
}

QTextBrowser& HelpWindow() {
    HelpState& state = State();
    if (state.window == nullptr) {
        // Closing it only hides it, to be shown again at the next request: a
        // window deleted later on closing could be asked for again before it
        // is gone, and vanish then.
        state.window = new QTextBrowser;
        state.window->setOpenExternalLinks(true);
        state.window->setWindowTitle(
            QApplication::translate("Help", "%1 Help").arg(QApplication::applicationName()));
        state.window->resize(560, 480);
    }
    return *state.window;
}

// While a modal box is open every window is blocked but those that stand
// above it (its transient windows): the help window is stood above `box`, and
// when the box goes it stands above what the box stood above, so it stays
// usable there too.
void StandAbove(QTextBrowser& window, QWindow& box) {
    HelpState& state = State();
    QObject::disconnect(state.boxHidden);
    QWindow* help = window.windowHandle();
    help->setTransientParent(&box);
    QPointer<QWindow> below = box.transientParent();
    state.boxHidden =
        QObject::connect(&box, &QWindow::visibleChanged, help, [help, below](bool visible) {
            if (!visible) {
                QObject::disconnect(State().boxHidden);
                help->setTransientParent(below);
            }
        });
}

} // namespace

void SetHelpTopics(std::span<const HelpTopic> topics) {
    State().topics = topics;
}

QString HelpTopicResource(std::uint32_t context) {
    const std::span<const HelpTopic> topics = State().topics;
    if (topics.empty()) {
        return {};
    }
    for (const HelpTopic& topic : topics) {
        if (topic.context == context) {
            return QString::fromUtf8(topic.resource);
        }
    }
    return QString::fromUtf8(topics.front().resource);
}

void ShowHelp(std::uint32_t context) {
    const QString resource = HelpTopicResource(context);
    if (State().hook) {
        State().hook(context, resource);
        return;
    }
    if (resource.isEmpty()) {
        return;
    }
    QTextBrowser& window = HelpWindow();
    // The help window belongs to the main window, never to the box that asked
    // for it, so it stays open when that box closes.
    QWidget* owner = MainWindow();
    if (owner != &window && window.parentWidget() != owner) {
        window.setParent(owner, Qt::Window);
    }
    window.winId(); // the native window, so it can be stood above a box before it shows
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != &window && modal->windowHandle() != nullptr) {
        StandAbove(window, *modal->windowHandle());
    }
    window.setSource(ResourceUrl(resource));
    window.show();
    window.raise();
    window.activateWindow();
}

void CloseHelp() {
    QObject::disconnect(State().boxHidden);
    delete State().window.data();
}

HelpHook SetHelpHook(HelpHook hook) {
    HelpHook previous = std::move(State().hook);
    State().hook = std::move(hook);
    return previous;
}

} // namespace tw

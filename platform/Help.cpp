#include "platform/Help.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace tw {
namespace {

struct HelpState {
    std::span<const HelpTopic> topics;
    HelpHook hook;
    QPointer<QTextBrowser> window;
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
        state.window = new QTextBrowser;
        state.window->setAttribute(Qt::WA_DeleteOnClose);
        state.window->setOpenExternalLinks(true);
        state.window->setWindowTitle(
            QApplication::translate("Help", "%1 Help").arg(QApplication::applicationName()));
        state.window->resize(560, 480);
    }
    return *state.window;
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
    // While a modal box is open every other window is blocked; a help window
    // owned by that box stays usable (and closes with it).
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && window.parentWidget() != modal) {
        window.setParent(modal, Qt::Window);
    }
    window.setSource(ResourceUrl(resource));
    window.show();
    window.raise();
    window.activateWindow();
}

void CloseHelp() {
    if (State().window != nullptr) {
        State().window->close();
    }
}

HelpHook SetHelpHook(HelpHook hook) {
    HelpHook previous = std::move(State().hook);
    State().hook = std::move(hook);
    return previous;
}

} // namespace tw

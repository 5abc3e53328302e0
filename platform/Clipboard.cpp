/*
 * Hands out the clipboard in use: Clipboard() checks the replacement on each call, so SetClipboard
 * affects later calls but not references already obtained.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tw {
namespace {

TextClipboard*& Replacement() {
    static TextClipboard* clipboard = nullptr;
    return clipboard;
}

} // namespace

std::optional<QString> SystemClipboard::Text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

void SystemClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

TextClipboard& Clipboard() {
    static SystemClipboard system;
    return Replacement() != nullptr ? *Replacement() : system;
}

// The pointer must stay valid until another call replaces it or null clears it.
void SetClipboard(TextClipboard* clipboard) {
    Replacement() = clipboard;
}

} // namespace tw

// Plain text in and out of the clipboard, behind a small interface so tests
// can use a fake.
#pragma once

#include <QString>
#include <optional>

namespace tw {

class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    // The clipboard's plain text, or nothing when it holds no text.
    virtual std::optional<QString> Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

// The system clipboard (QClipboard).
class SystemClipboard : public TextClipboard {
public:
    std::optional<QString> Text() const override;
    void SetText(const QString& text) override;
};

// A clipboard in memory; starts empty (no text).
class MemoryClipboard : public TextClipboard {
public:
    std::optional<QString> Text() const override { return text; }
    void SetText(const QString& newText) override { text = newText; }
    void Clear() { text.reset(); }

private:
    std::optional<QString> text;
};

// The clipboard the program uses: the system one unless replaced.
TextClipboard& Clipboard();
// Replaces it (not owned; null restores the system clipboard).
void SetClipboard(TextClipboard* clipboard);

} // namespace tw

// The single-line edit box of the Input A and Input B boxes. It lets through
// only the characters of operand text, in the places where they can stand, up
// to a set number of values. Every typed character is tested; pasted and
// dropped text goes in one character at a time through the same test. A
// refused character is dropped silently. Text the program itself puts in
// (setText, insert) is not tested. The selection stays when the focus moves
// on, so the paste buttons beside the box replace what the user selected.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

class QMenu;

class COperandEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit COperandEdit(QWidget* parent = nullptr);

    // The most values the box may hold, separated by single spaces; 1 (a
    // one-value box, which refuses spaces) until set.
    void SetMaxValues(int n) { m_maxValues = n; }
    int MaxValues() const { return m_maxValues; }

    // Whether `ch` (a Unicode code point) may be inserted at the box's
    // current selection, judged on the box's text as it is now.
    bool IsCharAllowed(char32_t ch) const;

    // Pastes the clipboard's text at the selection through the character
    // test: what the paste buttons, Ctrl+V, Shift+Insert and the context
    // menu's Paste do. A clipboard without text changes nothing.
    void PasteClipboard();

    // Replaces the box's text with the numbers of the clipboard's text, in
    // order and separated by single spaces, whatever stands between them
    // (numtext::ExtractNumbers): what Ctrl+Shift+V and the context menu's
    // "Paste numbers" do. One edit, so one undo step gives the text back.
    // No numbers, more than the box takes, or a text it cannot hold: a
    // message box says so and the box is unchanged. A clipboard without
    // text, or a read-only box, changes nothing.
    void PasteNumbers();

    // Inserts `text` at the selection through the character test, as a paste
    // of it would. The characters let through replace the selection as one
    // edit (one undo step) and the caret stands after them; when none is let
    // through, the text, the selection and the caret stay as they were. The
    // box keeps at most maxLength() characters, as any line edit. A drop
    // first moves the caret to the point of the drop, with nothing selected.
    void PasteText(const QString& text);

    // Why the box could not hold `text` (UTF-8) as its whole text, exactly as
    // it is, in words that follow the box's name: "has 13 values; its box
    // holds at most 10", "is 40000 characters long; its box holds at most
    // 32767", "holds \"x\" at character 3, where its box does not take it".
    // Empty when it could: pasted over the whole text, it would come out
    // unchanged.
    std::string WhyCannotHold(std::string_view text) const;

    // The line edit's own paste inserts the clipboard unfiltered: use
    // PasteClipboard.
    void paste() = delete;

    // The context menu: the line edit's standard one, its Paste going through
    // the character test, and "Paste numbers" after it. The caller owns it.
    QMenu* CreateContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);

    int m_maxValues = 1;
};

#include "ui/OperandEdit.h"

#include "history/VisibleText.h"
#include "platform/MessageBox.h"
#include "ui/KeptSelection.h"
#include "ui/OperandFilter.h"
#include "values/NumbersInText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// One char per position of `text`: ASCII as it is, every other UTF-16 unit as
// a byte that matches no operand character, so positions stay those of the
// line edit and a character outside ASCII is refused whole.
std::string ToFilterText(const QString& text) {
    std::string out(static_cast<std::size_t>(text.size()), '\x80');
    std::transform(text.cbegin(), text.cend(), out.begin(), [](QChar ch) {
        return ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : '\x80';
    });
    return out;
}

struct Selection {
    std::size_t start;
    std::size_t end;
};

Selection SelectionOf(const QLineEdit& edit) {
    if (edit.hasSelectedText()) {
        return {static_cast<std::size_t>(edit.selectionStart()),
                static_cast<std::size_t>(edit.selectionEnd())};
    }
    const auto caret = static_cast<std::size_t>(edit.cursorPosition());
    return {caret, caret};
}

// The characters of `inserted` that go in at the edit's selection, in order.
std::string FilterAtSelection(const QLineEdit& edit, const QString& inserted, int maxValues) {
    const Selection selection = SelectionOf(edit);
    return operandfilter::FilterPastedText(ToFilterText(edit.text()), selection.start,
                                           selection.end, ToFilterText(inserted), maxValues);
}

// Whether a key press brings text to insert. Ctrl or Ctrl+Shift with a key is
// a shortcut (copy, cut, undo, ...) and control characters (backspace,
// return, ...) are commands: the line edit inserts neither as text.
bool BringsText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    const QString text = event.text();
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar ch) { return ch.category() != QChar::Other_Control; });
}

// The number of values in `text`: its stretches between spaces.
std::size_t ValueCount(std::string_view text) {
    std::size_t count = 0;
    bool inValue = false;
    for (const char ch : text) {
        count += !inValue && ch != ' ' ? 1 : 0;
        inValue = ch != ' ';
    }
    return count;
}

// Ctrl+Shift+V: paste the clipboard's numbers.
bool IsPasteNumbersKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_V &&
           event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool IsUtf8Continuation(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0U) == 0x80U;
}

} // namespace

COperandEdit::COperandEdit(QWidget* parent) : QLineEdit(parent) {
    // Text arrives as key presses, each one tested; an input method would
    // compose text outside that path.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool COperandEdit::IsCharAllowed(char32_t ch) const {
    const Selection selection = SelectionOf(*this);
    return operandfilter::IsCharAllowed(ToFilterText(text()), selection.start, selection.end, ch,
                                        m_maxValues);
}

void COperandEdit::PasteClipboard() {
    PasteFrom(QClipboard::Clipboard);
}

void COperandEdit::PasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (data == nullptr || !data->hasText()) {
        return;
    }
    PasteText(data->text());
}

void COperandEdit::PasteNumbers() {
    if (isReadOnly()) {
        return;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) {
        return;
    }
    const numtext::NumbersInText numbers = numtext::ExtractNumbers(data->text().toStdString());
    if (numbers.count == 0) {
        tw::ShowMessageBox(tr("The clipboard holds no numbers."), 0, this);
        return;
    }
    if (numbers.count > static_cast<std::size_t>(m_maxValues)) {
        tw::ShowMessageBox(tr("The clipboard holds %1 numbers; this box takes at most %2.")
                               .arg(QString::number(numbers.count), QString::number(m_maxValues)),
                           0, this);
        return;
    }
    if (const std::string why = WhyCannotHold(numbers.text); !why.empty()) {
        // Numbers so long that the box cannot hold their text.
        tw::ShowMessageBox(tr("The clipboard's numbers cannot go in this box: their text %1.")
                               .arg(QString::fromStdString(why)),
                           0, this);
        return;
    }
    // Over the whole text, as one edit: Undo gives the previous text back.
    selectAll();
    insert(QString::fromLatin1(numbers.text));
}

void COperandEdit::PasteText(const QString& text) {
    const std::string accepted = FilterAtSelection(*this, text, m_maxValues);
    if (!accepted.empty()) {
        insert(QString::fromLatin1(accepted));
    }
}

std::string COperandEdit::WhyCannotHold(std::string_view text) const {
    // UTF-8 goes through the test as it is: a byte of a character outside
    // ASCII matches no operand character.
    const std::string taken = operandfilter::FilterPastedText({}, 0, 0, text, m_maxValues);
    if (taken == text) {
        // All ASCII, so one character a byte, as the box counts them.
        if (text.size() > static_cast<std::size_t>(maxLength())) {
            return "is " + std::to_string(text.size()) +
                   " characters long; its box holds at most " + std::to_string(maxLength());
        }
        return {};
    }
    // What went in is `text` up to the first character the test refused.
    std::size_t at = 0;
    while (at < taken.size() && taken[at] == text[at]) {
        ++at;
    }
    if (text[at] == ' ' && ValueCount(text) > static_cast<std::size_t>(m_maxValues)) {
        return "has " + std::to_string(ValueCount(text)) + " values; its box holds at most " +
               std::to_string(m_maxValues);
    }
    std::size_t length = 1;
    while (at + length < text.size() && IsUtf8Continuation(text[at + length]) && length < 4) {
        ++length;
    }
    const auto characters = static_cast<std::size_t>(
        std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char ch) { return !IsUtf8Continuation(ch); }));
    return "holds \"" + VisibleText(text.substr(at, length)) + "\" at character " +
           std::to_string(characters + 1) + ", where its box does not take it";
}

QMenu* COperandEdit::CreateContextMenu() {
    // Built here rather than taken from the line edit, whose Paste would
    // insert the clipboard unfiltered.
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const auto add = [menu](const char* label, QKeySequence::StandardKey key, bool enabled) {
        QAction* action = menu->addAction(QLineEdit::tr(label) + u'\t' +
                                          QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        return action;
    };
    connect(add("&Undo", QKeySequence::Undo, editable && isUndoAvailable()), &QAction::triggered,
            this, &QLineEdit::undo);
    connect(add("&Redo", QKeySequence::Redo, editable && isRedoAvailable()), &QAction::triggered,
            this, &QLineEdit::redo);
    menu->addSeparator();
    connect(add("Cu&t", QKeySequence::Cut, editable && selected), &QAction::triggered, this,
            &QLineEdit::cut);
    connect(add("&Copy", QKeySequence::Copy, selected), &QAction::triggered, this,
            &QLineEdit::copy);
    connect(add("&Paste", QKeySequence::Paste,
                editable && !QGuiApplication::clipboard()->text().isEmpty()),
            &QAction::triggered, this, &COperandEdit::PasteClipboard);
    QAction* pasteNumbers = menu->addAction(
        tr("Paste &numbers") + u'\t' +
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V).toString(QKeySequence::NativeText));
    pasteNumbers->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    connect(pasteNumbers, &QAction::triggered, this, &COperandEdit::PasteNumbers);
    connect(add("Delete", QKeySequence::Delete, editable && selected), &QAction::triggered, this,
            &QLineEdit::del);
    menu->addSeparator();
    connect(add("Select All", QKeySequence::SelectAll, !text().isEmpty()), &QAction::triggered,
            this, &QLineEdit::selectAll);
    return menu;
}

void COperandEdit::keyPressEvent(QKeyEvent* event) {
    if (IsPasteNumbersKey(*event)) {
        PasteNumbers();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (isReadOnly() || !BringsText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::string accepted = FilterAtSelection(*this, typed, m_maxValues);
    if (accepted.size() == static_cast<std::size_t>(typed.size())) {
        QLineEdit::keyPressEvent(event); // all let through: the line edit inserts them
        return;
    }
    if (!accepted.empty()) {
        insert(QString::fromLatin1(accepted));
    }
    event->accept(); // refused characters are dropped without a sound
}

void COperandEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Should an input method still be attached, its finished text is tested
    // like typed text; text still being composed is not shown.
    if (!isReadOnly() && !event->commitString().isEmpty()) {
        PasteText(event->commitString());
    }
    event->accept();
}

void COperandEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void COperandEdit::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (isReadOnly() || data == nullptr || !data->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The line edit drops text at the position under the pointer, with
    // nothing selected: filter against that, then let it insert what passed.
    const QPointF position = event->position();
    const auto dropAt = static_cast<std::size_t>(cursorPositionAt(position.toPoint()));
    QMimeData filtered;
    filtered.setText(QString::fromLatin1(operandfilter::FilterPastedText(
        ToFilterText(text()), dropAt, dropAt, ToFilterText(data->text()), m_maxValues)));
    QDropEvent filteredDrop(position, event->possibleActions(), &filtered, event->buttons(),
                            event->modifiers());
    filteredDrop.setDropAction(Qt::CopyAction);
    QLineEdit::dropEvent(&filteredDrop);
    // Always a copy: a move would let the source delete text the box refused.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(filteredDrop.isAccepted());
}

void COperandEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Where the system has a selection clipboard, the middle button pastes it.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void COperandEdit::focusOutEvent(QFocusEvent* event) {
    KeepSelectionThrough(*this, [this, event] { QLineEdit::focusOutEvent(event); });
}

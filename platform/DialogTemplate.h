// Dialog templates as data: a window's controls, each with its id, kind,
// caption, place and size in dialog units and its style flags. The builder
// (TemplateBuilder.h) turns a template into Qt widgets.
#pragma once

#include <cstdint>
#include <span>

namespace tw {

// Ids with a fixed meaning in every template.
inline constexpr int kIdNone = -1;  // a control that is never looked up (labels, icons)
inline constexpr int kIdOk = 1;     // runs the dialog's OnOK
inline constexpr int kIdCancel = 2; // runs the dialog's OnCancel
// The Help button. Unlike the templates' own control ids (1 and 2 above,
// 1000 and up in res/templates) it names a command, "show this window's
// help", rather than one control of one window, so it sits far above them
// (0xE146) where no template's own id can meet it. Nothing else reads the
// number: the help topic comes from the template id (HelpContextForDialog).
inline constexpr int kIdHelp = 57670;

enum class ControlKind {
    PushButton,
    DefaultPushButton, // Enter clicks it while it is enabled
    Edit,
    StaticText,
    GroupBox,
    RadioButton,
    AutoCheckBox,
    PushLikeCheckBox, // a check box drawn as a button that stays down while checked
    Icon,             // a static picture named by `image`
    TabControl,
    UpDown,          // spin arrows attached to the control before it (its buddy)
    OwnerDrawButton, // a push button whose face the dialog paints itself
    DropDownList,    // a closed list of choices; the window fills in the items
    ListBox          // a list of lines to read and select, never edited; the window fills it
};

// Style flags of a control; combine with |.
enum ControlStyle : std::uint32_t {
    kStyleNone = 0,
    kTabStop = 1u << 0,
    kGroupStart = 1u << 1, // first control of a radio group
    kReadOnly = 1u << 2,
    kDigitsOnly = 1u << 3,
    kAlignLeft = 1u << 4,
    kAlignCenter = 1u << 5,
    kAlignRight = 1u << 6,
    kCenterVertically = 1u << 7,
    kBorder = 1u << 8,
    kAutoHScroll = 1u << 9,
    kMultiline = 1u << 10, // a caption with "\n" line breaks
    kDisabled = 1u << 11,
    kUpDownAlignRight = 1u << 12,  // an up-down sits inside the right edge of its buddy
    kUpDownSetBuddyInt = 1u << 13, // an up-down writes its position into its buddy as a number
    kUpDownArrowKeys = 1u << 14,   // Up and Down keys in the buddy move the position
};

constexpr std::uint32_t operator|(ControlStyle a, ControlStyle b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}

// One control. Positions and sizes are in dialog units of the template's font.
struct ControlRow {
    int id = kIdNone;
    ControlKind kind = ControlKind::StaticText;
    const char* caption = ""; // UTF-8; "&" marks a mnemonic on buttons
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t style = kStyleNone;
    const char* image = nullptr; // picture name or resource path (see PictureIcon), or null
    // What a screen reader calls the control when its caption does not say
    // it (edit boxes, picture buttons); null: the caption without its "&"
    // and with its line breaks as spaces.
    const char* accessibleName = nullptr;
};

enum class DialogFrame {
    MainWindow, // top-level, title bar, system menu, minimise box, on the taskbar
    Modal,      // popup box with a title bar and a close box
    Child       // no caption and no border; lives inside another window
};

// The font a template was laid out in; its dialog units follow this font.
struct DialogFont {
    // Null: the desktop's interface font (the system's general font), which
    // the templates are laid out for.
    const char* family = nullptr;
    int pointSize = 8;
};

struct DialogTemplate {
    int id = 0;
    DialogFrame frame = DialogFrame::Modal;
    const char* caption = "";
    int width = 0; // dialog units
    int height = 0;
    DialogFont font;
    std::span<const ControlRow> rows;
};

} // namespace tw

#include "platform/TemplateBuilder.h"

#include "platform/PictureIcon.h"
#include "platform/UpDownControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValidator>

namespace tw {
namespace {

// Takes ASCII digits only, any number of them, none included. Written out
// rather than as a regular expression: the box is built at start, and the
// expression engine would be loaded and compiled for this alone.
class DigitsOnlyValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override {
        for (const QChar each : input) {
            if (each < QLatin1Char('0') || each > QLatin1Char('9')) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

// A drop-down list that leaves Ctrl+Tab and Ctrl+Shift+Tab to the tab control
// around it, which turns the page: a plain one takes the tab character as the
// start of an item's name to search for, and the keys go nowhere.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
        if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

bool Has(const ControlRow& row, std::uint32_t flag) {
    return (row.style & flag) != 0;
}

Qt::Alignment HorizontalAlignment(const ControlRow& row, Qt::Alignment fallback) {
    if (Has(row, kAlignRight)) {
        return Qt::AlignRight;
    }
    if (Has(row, kAlignCenter)) {
        return Qt::AlignHCenter;
    }
    if (Has(row, kAlignLeft)) {
        return Qt::AlignLeft;
    }
    return fallback;
}

QIcon ImageIcon(const ControlRow& row) {
    return row.image != nullptr ? PictureIcon(QString::fromUtf8(row.image)) : QIcon();
}

QPushButton* MakePushButton(const ControlRow& row, QWidget* host) {
    auto* button = new QPushButton(QString::fromUtf8(row.caption), host);
    // A focused button must not turn into the default: Enter is decided by
    // the dialog (TemplateDialog::keyPressEvent).
    button->setAutoDefault(false);
    button->setDefault(row.kind == ControlKind::DefaultPushButton);
    const QIcon icon = ImageIcon(row);
    if (!icon.isNull()) {
        button->setIcon(icon);
        button->setText(QString());
    }
    return button;
}

QLineEdit* MakeEdit(const ControlRow& row, QWidget* host) {
    auto* edit = new QLineEdit(host);
    edit->setReadOnly(Has(row, kReadOnly));
    edit->setFrame(Has(row, kBorder));
    edit->setAlignment(HorizontalAlignment(row, Qt::AlignLeft) | Qt::AlignVCenter);
    if (Has(row, kDigitsOnly)) {
        edit->setValidator(new DigitsOnlyValidator(edit));
    }
    return edit;
}

QLabel* MakeLabel(const ControlRow& row, QWidget* host) {
    auto* label = new QLabel(QString::fromUtf8(row.caption), host);
    const Qt::Alignment vertical = Has(row, kCenterVertically) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(HorizontalAlignment(row, Qt::AlignLeft) | vertical);
    label->setWordWrap(!Has(row, kCenterVertically));
    return label;
}

QLabel* MakeIcon(const ControlRow& row, QWidget* host, const QRect& rect) {
    auto* label = new QLabel(host);
    const QIcon icon = ImageIcon(row);
    if (!icon.isNull()) {
        label->setPixmap(icon.pixmap(rect.size()));
    }
    return label;
}

QWidget* MakeWidget(const ControlRow& row, QWidget* host, const QRect& rect) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return MakePushButton(row, host);
    case ControlKind::OwnerDrawButton: {
        QPushButton* button = MakePushButton(row, host);
        button->setFlat(true);
        return button;
    }
    case ControlKind::PushLikeCheckBox: {
        QPushButton* button = MakePushButton(row, host);
        button->setCheckable(true);
        return button;
    }
    case ControlKind::AutoCheckBox:
        return new QCheckBox(caption, host);
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(caption, host);
        // The group's QButtonGroup keeps the buttons exclusive (and can let
        // neither be chosen); auto-exclusive only makes assistive technology
        // report the button as a radio button rather than a check box.
        radio->setAutoExclusive(true);
        return radio;
    }
    case ControlKind::Edit:
        return MakeEdit(row, host);
    case ControlKind::StaticText:
        return MakeLabel(row, host);
    case ControlKind::GroupBox:
        return new QGroupBox(caption, host);
    case ControlKind::Icon:
        return MakeIcon(row, host, rect);
    case ControlKind::TabControl:
        return new QTabWidget(host);
    case ControlKind::UpDown:
        return new UpDownControl(host);
    case ControlKind::DropDownList:
        return new DropDownList(host); // not editable: only the listed items
    case ControlKind::ListBox: {
        auto* list = new QListWidget(host);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    }
    return new QWidget(host);
}

// The row's own accessible name, else its caption without mnemonic marks
// ("&&" stands for one "&") and with line breaks read as spaces.
QString AccessibleName(const ControlRow& row) {
    if (row.accessibleName != nullptr) {
        return QString::fromUtf8(row.accessibleName);
    }
    const QString caption = QString::fromUtf8(row.caption);
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        name += caption[i] == QLatin1Char('\n') ? QLatin1Char(' ') : caption[i];
    }
    return name;
}

void ApplyFocusPolicy(const ControlRow& row, QWidget* widget) {
    switch (row.kind) {
    case ControlKind::StaticText:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
    case ControlKind::UpDown:
        widget->setFocusPolicy(Qt::NoFocus);
        return;
    default:
        widget->setFocusPolicy(Has(row, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// Radio buttons from a kGroupStart row (or the first radio after another
// kind) share one exclusive group.
QButtonGroup* RadioGroupFor(const ControlRow& row, QButtonGroup* current, QWidget* host) {
    if (row.kind != ControlKind::RadioButton) {
        return nullptr;
    }
    if (current == nullptr || Has(row, kGroupStart)) {
        auto* group = new QButtonGroup(host);
        group->setExclusive(true);
        return group;
    }
    return current;
}

// An up-down attaches to the control just before it in template order.
void AttachUpDown(const ControlRow& row, UpDownControl* upDown, const ControlSet& controls) {
    const auto& entries = controls.Entries();
    if (entries.empty()) {
        return;
    }
    if (auto* buddy = qobject_cast<QLineEdit*>(entries.back().widget.data())) {
        upDown->SetBuddy(buddy, Has(row, kUpDownAlignRight), Has(row, kUpDownArrowKeys));
    }
}

} // namespace

QFont TemplateFont(const DialogTemplate& dialogTemplate) {
    const QString family = dialogTemplate.font.family != nullptr
                               ? QString::fromUtf8(dialogTemplate.font.family)
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont font(family, dialogTemplate.font.pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

ControlSet BuildControls(const DialogTemplate& dialogTemplate, QWidget* host,
                         const DialogUnits& units) {
    ControlSet controls;
    QButtonGroup* radioGroup = nullptr;
    for (const ControlRow& row : dialogTemplate.rows) {
        const QRect rect = units.ToPixels(row.x, row.y, row.width, row.height);
        QWidget* widget = MakeWidget(row, host, rect);
        widget->setGeometry(rect);
        widget->setEnabled(!Has(row, kDisabled));
        widget->setAccessibleName(AccessibleName(row));
        ApplyFocusPolicy(row, widget);
        radioGroup = RadioGroupFor(row, radioGroup, host);
        if (radioGroup != nullptr) {
            radioGroup->addButton(static_cast<QAbstractButton*>(widget), row.id);
        }
        if (row.kind == ControlKind::UpDown) {
            AttachUpDown(row, static_cast<UpDownControl*>(widget), controls);
        }
        controls.Add({row, widget, radioGroup});
    }
    host->setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    host->setAccessibleName(host->windowTitle());
    host->setFixedSize(units.ToPixelsX(dialogTemplate.width),
                       units.ToPixelsY(dialogTemplate.height));
    controls.ApplyTabOrder();
    return controls;
}

ControlSet BuildControls(const DialogTemplate& dialogTemplate, QWidget* host) {
    const QFont font = TemplateFont(dialogTemplate);
    host->setFont(font);
    return BuildControls(dialogTemplate, host, DialogUnits::ForFont(font));
}

} // namespace tw

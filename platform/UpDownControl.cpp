#include "platform/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tw {

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), upButton(new QToolButton(this)), downButton(new QToolButton(this)) {
    upButton->setArrowType(Qt::UpArrow);
    downButton->setArrowType(Qt::DownArrow);
    // The arrows draw no text, so a screen reader needs their names.
    upButton->setAccessibleName(QStringLiteral("Up"));
    downButton->setAccessibleName(QStringLiteral("Down"));
    for (QToolButton* button : {upButton, downButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    connect(upButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(downButton, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::SetBuddy(QLineEdit* newBuddy, bool alignRight, bool arrowKeys) {
    if (buddy != nullptr) {
        buddy->removeEventFilter(this);
    }
    buddy = newBuddy;
    if (newBuddy == nullptr) {
        return;
    }
    if (alignRight) {
        // Sit inside the buddy's right edge, the buddy narrowing by our width.
        const QRect box = newBuddy->geometry();
        const int arrowsWidth = std::min(width(), box.width());
        setGeometry(box.right() + 1 - arrowsWidth, box.top(), arrowsWidth, box.height());
        newBuddy->setGeometry(box.left(), box.top(), box.width() - arrowsWidth, box.height());
    }
    if (arrowKeys) {
        buddy->installEventFilter(this);
    }
}

QLineEdit* UpDownControl::Buddy() const {
    return qobject_cast<QLineEdit*>(buddy.data());
}

void UpDownControl::SetRange(int newLower, int newUpper) {
    lower = newLower;
    upper = newUpper;
    pos = std::clamp(pos, std::min(lower, upper), std::max(lower, upper));
}

void UpDownControl::SetPos(int newPos) {
    pos = std::clamp(newPos, std::min(lower, upper), std::max(lower, upper));
    if (QLineEdit* box = Buddy()) {
        box->setText(QString::number(pos));
    }
}

UpDownControl::PosResult UpDownControl::GetPos() {
    QLineEdit* box = Buddy();
    if (box == nullptr) {
        return {pos, true};
    }
    bool isNumber = false;
    const int value = box->text().trimmed().toInt(&isNumber, 10);
    if (!isNumber || value < std::min(lower, upper) || value > std::max(lower, upper)) {
        return {pos, false};
    }
    pos = value;
    return {pos, true};
}

void UpDownControl::Step(int delta) {
    GetPos(); // a number typed into the buddy is the starting point
    const int step = upper >= lower ? delta : -delta;
    SetPos(pos + step);
    emit PositionChanged(pos);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tw

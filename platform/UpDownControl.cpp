#include "platform/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tw {

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), m_upButton(new QToolButton(this)), m_downButton(new QToolButton(this)) {
    m_upButton->setArrowType(Qt::UpArrow);
    m_downButton->setArrowType(Qt::DownArrow);
    // The arrows draw no text, so a screen reader needs their names.
    m_upButton->setAccessibleName(QStringLiteral("Up"));
    m_downButton->setAccessibleName(QStringLiteral("Down"));
    for (QToolButton* button : {m_upButton, m_downButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_upButton);
    layout->addWidget(m_downButton);
    connect(m_upButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_downButton, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::SetBuddy(QLineEdit* newBuddy, bool alignRight, bool arrowKeys) {
    if (m_buddy != nullptr) {
        m_buddy->removeEventFilter(this);
    }
    m_buddy = newBuddy;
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
        m_buddy->installEventFilter(this);
    }
}

QLineEdit* UpDownControl::Buddy() const {
    return qobject_cast<QLineEdit*>(m_buddy.data());
}

void UpDownControl::SetRange(int newLower, int newUpper) {
    m_lower = newLower;
    m_upper = newUpper;
    m_pos = std::clamp(m_pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void UpDownControl::SetPos(int newPos) {
    m_pos = std::clamp(newPos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (QLineEdit* box = Buddy()) {
        box->setText(QString::number(m_pos));
    }
}

UpDownControl::PosResult UpDownControl::GetPos() {
    QLineEdit* box = Buddy();
    if (box == nullptr) {
        return {m_pos, true};
    }
    bool isNumber = false;
    const int value = box->text().trimmed().toInt(&isNumber, 10);
    if (!isNumber || value < std::min(m_lower, m_upper) || value > std::max(m_lower, m_upper)) {
        return {m_pos, false};
    }
    m_pos = value;
    return {m_pos, true};
}

void UpDownControl::Step(int delta) {
    GetPos(); // a number typed into the buddy is the starting point
    const int step = m_upper >= m_lower ? delta : -delta;
    SetPos(m_pos + step);
    emit PositionChanged(m_pos);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tw

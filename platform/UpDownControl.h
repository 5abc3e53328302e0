// Spin arrows attached to an edit box (its buddy). The position lives in the
// control and is written into the buddy as a decimal number; reading it back
// parses the buddy's text, so typing into the box moves the position.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tw {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    // Attaches the buddy box; with `alignRight` the arrows move inside its
    // right edge and the box narrows by their width. With `arrowKeys` the Up
    // and Down keys in the box step the position.
    void SetBuddy(QLineEdit* buddy, bool alignRight, bool arrowKeys);
    QLineEdit* Buddy() const;

    // The range, lower bound first; the position is kept inside it.
    void SetRange(int lower, int upper);

    // Sets the position (limited to the range) and writes it into the buddy.
    void SetPos(int pos);

    struct PosResult {
        int pos = 0;
        bool ok = false; // false when the buddy's text is not a whole number in the range
    };
    // Reads the buddy's text: a whole number within the range comes back with
    // ok set (and becomes the position); any other text gives the current
    // position with ok clear.
    PosResult GetPos();

signals:
    // The position changed by an arrow click or key.
    void PositionChanged(int pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int delta);

    QToolButton* m_upButton = nullptr;
    QToolButton* m_downButton = nullptr;
    // Held as a QObject: events may reach the filter while the box is being
    // destroyed, when it is no longer a QLineEdit.
    QPointer<QObject> m_buddy;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};

} // namespace tw

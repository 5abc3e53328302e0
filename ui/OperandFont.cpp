#include "ui/OperandFont.h"

#include "ui/OperandFilter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <vector>

QString OperandBoxCharacters() {
    const std::string_view operand = operandfilter::kOperandCharacters;
    return QString::fromLatin1(operand.data(), static_cast<qsizetype>(operand.size())) +
           QStringLiteral("infa");
}

bool HasEvenAdvances(const QFont& font, const QString& characters) {
    const QFontMetricsF metrics(font);
    if (characters.isEmpty()) {
        return true;
    }
    const qreal first = metrics.horizontalAdvance(characters.front());
    for (QChar ch : characters) {
        if (metrics.horizontalAdvance(ch) != first) {
            return false;
        }
    }
    return true;
}

QFont FirstEvenFont(std::span<const QFont> candidates) {
    const QString characters = OperandBoxCharacters();
    for (const QFont& font : candidates) {
        if (HasEvenAdvances(font, characters)) {
            return font;
        }
    }
    return candidates.empty() ? QFont() : candidates.front();
}

QFont OperandFont(qreal pointSize) {
    std::vector<QFont> candidates;
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    system.setPointSizeF(pointSize);
    candidates.push_back(system);
    // Asked for by name, a family that is not installed resolves to some
    // other font, which the measuring then judges like any other.
    for (const char* family : {"monospace", "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                               "Noto Mono", "Nimbus Mono PS", "FreeMono", "Courier New"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(pointSize);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        candidates.push_back(font);
    }
    return FirstEvenFont(candidates);
}

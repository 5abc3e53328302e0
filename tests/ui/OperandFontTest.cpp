// The choice of the operand boxes' font by measuring its characters.
#include "ui/OperandFont.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

QFont Font(const char* family, QFont::StyleHint hint) {
    QFont font(QString::fromLatin1(family), 9);
    font.setStyleHint(hint);
    return font;
}

TEST(OperandFont, AProportionalFontIsPassedOverForOneWhoseCharactersAreOneWidth) {
    const QFont proportional = Font("Sans Serif", QFont::SansSerif);
    const QFont monospace = Font("monospace", QFont::TypeWriter);
    const QString characters = OperandBoxCharacters();
    ASSERT_FALSE(HasEvenAdvances(proportional, characters));
    ASSERT_TRUE(HasEvenAdvances(monospace, characters));

    const QFont candidates[] = {proportional, monospace};
    EXPECT_EQ(FirstEvenFont(candidates), monospace);
    const QFont onlyProportional[] = {proportional};
    EXPECT_EQ(FirstEvenFont(onlyProportional), proportional); // nothing better: the first
}

TEST(OperandFont, IsOneWidthForEveryCharacterTheBoxesShowAtTheSizeAskedFor) {
    for (qreal size : {8.0, 9.0, 12.0}) {
        const QFont font = OperandFont(size);
        EXPECT_TRUE(HasEvenAdvances(font, OperandBoxCharacters()))
            << QFontInfo(font).family().toStdString() << " at " << size;
        EXPECT_EQ(font.pointSizeF(), size);
    }
}

} // namespace

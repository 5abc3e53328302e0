// The font of the Input A, Input B and Result boxes: one in which every
// character those boxes show has the same width, so values line up in
// columns. Whether a font is fixed-pitch is judged by measuring those
// characters, not by what the font claims: some monospace fonts carry no
// fixed-pitch mark at all.
#pragma once

#include <QFont>
#include <QString>
#include <span>

// Every character the boxes show: operand text and the "inf" and "nan" a
// result can hold.
QString OperandBoxCharacters();

// Whether every character of `characters` has the same advance in `font`.
bool HasEvenAdvances(const QFont& font, const QString& characters);

// The first of `candidates` in which the boxes' characters have even
// advances; the first candidate when none has.
QFont FirstEvenFont(std::span<const QFont> candidates);

// The boxes' font at `pointSize`: the system's fixed-pitch font, or when its
// characters are not all one width, a well-known monospace family that is.
QFont OperandFont(qreal pointSize);

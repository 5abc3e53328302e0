// The bytes of an INI file as lines, so values can be read and changed and
// every other line written back exactly as it was read: comments, other
// sections, line endings, and lines that are not UTF-8 or hold a NUL byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tw {

class IniText {
public:
    // Splits `bytes` into lines. A line is a "[section]" header, a
    // "name=value" entry (not starting with ';' or '#'), or any other line;
    // a section or name that is not UTF-8 matches nothing.
    static IniText Parse(const QByteArray& bytes);

    // The value text of the first `name` in a `section`, both matched
    // without regard to case; nothing when there is none or it is not UTF-8.
    std::optional<QString> Value(const QString& section, const QString& name) const;
    // Replaces the value of that first entry and nothing else on its line;
    // without one, adds the line at the end of the section's entries, or the
    // section at the end of the text.
    void SetValue(const QString& section, const QString& name, const QString& value);

    // The text as bytes: every line not changed by SetValue as it was read.
    QByteArray ToBytes() const;

private:
    struct Line {
        enum class Kind { Other, Section, Entry } kind = Kind::Other;
        QByteArray bytes;     // as read, without the '\n' that ends it
        bool hasBreak = true; // ends with '\n' (the last line may not)
        // The section it stands in (Section: its own name); "" before any
        // section; nothing when the name is not UTF-8.
        std::optional<QString> section;
        std::optional<QString> name; // Entry: nothing when not UTF-8
        qsizetype valueBegin = 0;    // Entry: the value's bytes, spaces trimmed
        qsizetype valueEnd = 0;
    };

    // Classifies `line.bytes`; `section` is the section it stands in.
    static void Classify(Line& line, const std::optional<QString>& section, bool first);
    const Line* FindEntry(const QString& section, const QString& name) const;
    QByteArray LineBreak() const;

    std::vector<Line> m_lines;
};

} // namespace tw

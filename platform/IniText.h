// The text of an INI file as lines, so one value can be read or changed and
// the rest of the file written back as it was.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tw {

class IniText {
public:
    // Parses `text`; lines that are neither "[section]" nor "name=value" are
    // kept as they stand.
    static IniText Parse(const QString& text);

    // The value text of `name` in `section`, matched without regard to case.
    std::optional<QString> Value(const QString& section, const QString& name) const;
    // Sets `name` in `section`, adding the section and the line as needed.
    void SetValue(const QString& section, const QString& name, const QString& value);

    QString ToString() const;

private:
    struct Line {
        enum class Kind { Other, Section, Entry } kind = Kind::Other;
        QString text;    // Other: the line as read
        QString section; // Section: its name; Entry: the section it stands in
        QString name;    // Entry
        QString value;   // Entry
    };

    std::vector<Line> lines;
};

} // namespace tw

#include "platform/IniText.h"

#include <QStringList>

namespace tw {
namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniText IniText::Parse(const QString& text) {
    IniText ini;
    QString section;
    const QStringList rawLines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        QString raw = rawLines[i];
        if (raw.endsWith(QLatin1Char('\r'))) {
            raw.chop(1);
        }
        if (i == rawLines.size() - 1 && raw.isEmpty()) {
            break; // the final line break ends the text; it opens no line
        }
        const QString trimmed = raw.trimmed();
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        Line line;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            line.kind = Line::Kind::Section;
            line.section = section;
        } else if (equals > 0 && !trimmed.startsWith(QLatin1Char(';')) &&
                   !trimmed.startsWith(QLatin1Char('#'))) {
            line.kind = Line::Kind::Entry;
            line.section = section;
            line.name = trimmed.left(equals).trimmed();
            line.value = trimmed.mid(equals + 1).trimmed();
        } else {
            line.text = raw;
        }
        ini.lines.push_back(std::move(line));
    }
    return ini;
}

std::optional<QString> IniText::Value(const QString& section, const QString& name) const {
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Entry && SameName(line.section, section) &&
            SameName(line.name, name)) {
            return line.value;
        }
    }
    return std::nullopt;
}

void IniText::SetValue(const QString& section, const QString& name, const QString& value) {
    std::optional<std::size_t> sectionEnd; // index after the section's last line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (line.kind == Line::Kind::Other || !SameName(line.section, section)) {
            continue;
        }
        if (line.kind == Line::Kind::Entry && SameName(line.name, name)) {
            line.value = value;
            return;
        }
        sectionEnd = i + 1;
    }
    Line entry;
    entry.kind = Line::Kind::Entry;
    entry.section = section;
    entry.name = name;
    entry.value = value;
    if (sectionEnd) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), std::move(entry));
        return;
    }
    if (!lines.empty()) {
        lines.push_back(Line{});
    }
    Line header;
    header.kind = Line::Kind::Section;
    header.section = section;
    lines.push_back(std::move(header));
    lines.push_back(std::move(entry));
}

QString IniText::ToString() const {
    QString text;
    for (const Line& line : lines) {
        switch (line.kind) {
        case Line::Kind::Section:
            text += QLatin1Char('[') + line.section + QLatin1Char(']');
            break;
        case Line::Kind::Entry:
            text += line.name + QLatin1Char('=') + line.value;
            break;
        case Line::Kind::Other:
            text += line.text;
            break;
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace tw

/*
 * Splits the bytes at '\n' into lines, classifies each one once, and answers lookups by scanning
 * the lines in order. Each line keeps its raw bytes, and an entry also keeps the offsets of its
 * value within them, so a value can be replaced in place while the rest is written back untouched.
 * Whatever changes an entry's bytes must keep those offsets in step.
 */
#include "platform/IniText.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace tw {
namespace {

// A name that could not be decoded equals nothing, not even the empty name.
bool SameName(const std::optional<QString>& a, const QString& b) {
    return a.has_value() && a->compare(b, Qt::CaseInsensitive) == 0;
}

// '\r' counts as a space, so the "\r\n" ending never becomes part of a name or value; '\n' cannot
// occur here because Parse splits on it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The text of `bytes` when they are UTF-8 throughout; a byte order mark is
// kept as a character, so a name that starts with one matches nothing.
std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    // The decoder runs when its result is converted to QString above, so the error state is
    // meaningful only after that.
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// [begin, end) of `bytes` without the spaces at either end.
std::pair<qsizetype, qsizetype> Trim(const QByteArray& bytes, qsizetype begin, qsizetype end) {
    while (begin < end && IsSpace(bytes[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(bytes[end - 1])) {
        --end;
    }
    return {begin, end};
}

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

} // namespace

void IniText::Classify(Line& line, const std::optional<QString>& section, bool first) {
    const QByteArray& bytes = line.bytes;
    // Only the first line skips the mark, so a header or entry there is still recognised; the mark
    // itself stays in the bytes and is written back.
    const qsizetype start = first && bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const auto [begin, end] = Trim(bytes, start, bytes.size());
    line.kind = Line::Kind::Other;
    line.section = section;
    if (end - begin >= 2 && bytes[begin] == '[' && bytes[end - 1] == ']') {
        const auto [nameBegin, nameEnd] = Trim(bytes, begin + 1, end - 1);
        line.kind = Line::Kind::Section;
        // An undecodable name becomes nothing and replaces the previous section, so the entries
        // below it are not taken for that section's.
        line.section = DecodeUtf8(QByteArrayView(bytes).sliced(nameBegin, nameEnd - nameBegin));
        return;
    }
    const qsizetype equals = bytes.indexOf('=', begin);
    // A missing '=' (-1) and an empty name both end here, before bytes[begin] is read, which on a
    // blank line could lie past the end.
    if (equals <= begin || equals >= end || bytes[begin] == ';' || bytes[begin] == '#') {
        return;
    }
    // Offsets count from the start of the whole line: "  Size = 10" gives the name [2, 6) and the
    // value [9, 11). Only the first '=' splits, so a value may contain more of them.
    const auto [nameBegin, nameEnd] = Trim(bytes, begin, equals);
    const auto [valueBegin, valueEnd] = Trim(bytes, equals + 1, end);
    line.kind = Line::Kind::Entry;
    line.name = DecodeUtf8(QByteArrayView(bytes).sliced(nameBegin, nameEnd - nameBegin));
    line.valueBegin = valueBegin;
    line.valueEnd = valueEnd;
}

IniText IniText::Parse(const QByteArray& bytes) {
    IniText ini;
    // An empty string, not nothing, so entries above the first header can be found under the
    // section "".
    std::optional<QString> section = QString();
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        const qsizetype lineBreak = bytes.indexOf('\n', begin);
        const qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak;
        Line line;
        line.bytes = bytes.sliced(begin, end - begin);
        line.hasBreak = lineBreak >= 0;
        Classify(line, section, ini.m_lines.empty());
        if (line.kind == Line::Kind::Section) {
            section = line.section;
        }
        ini.m_lines.push_back(std::move(line));
        // Steps over the '\n'. Text that ends in '\n' gets no extra empty line: "a\n" is one line
        // with a break, "a\nb" two, the last without.
        begin = end + 1;
    }
    return ini;
}

// The first match wins, also across repeated sections. The pointer refers into m_lines and is
// invalid once a line is inserted.
const IniText::Line* IniText::FindEntry(const QString& section, const QString& name) const {
    for (const Line& line : m_lines) {
        if (line.kind == Line::Kind::Entry && SameName(line.section, section) &&
            SameName(line.name, name)) {
            return &line;
        }
    }
    return nullptr;
}

std::optional<QString> IniText::Value(const QString& section, const QString& name) const {
    const Line* entry = FindEntry(section, name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return DecodeUtf8(QByteArrayView(entry->bytes)
                          .sliced(entry->valueBegin, entry->valueEnd - entry->valueBegin));
}

// New lines end as the file's first line does: "\r\n" or "\n".
QByteArray IniText::LineBreak() const {
    for (const Line& line : m_lines) {
        if (line.hasBreak) {
            // Only the '\r' is returned, since ToBytes adds the '\n' itself; text without any line
            // break gets plain '\n' endings.
            return line.bytes.endsWith('\r') ? QByteArray("\r") : QByteArray();
        }
    }
    return {};
}

void IniText::SetValue(const QString& section, const QString& name, const QString& value) {
    const QByteArray valueBytes = value.toUtf8();
    if (const Line* found = FindEntry(section, name)) {
        Line& entry = m_lines[static_cast<std::size_t>(found - m_lines.data())];
        // Indentation, the spaces around '=' and a trailing '\r' lie outside the range and
        // survive. Putting "250" over "10" at [9, 11) moves the end to 12.
        entry.bytes.replace(entry.valueBegin, entry.valueEnd - entry.valueBegin, valueBytes);
        entry.valueEnd = entry.valueBegin + valueBytes.size();
        return;
    }

    const QByteArray carriageReturn = LineBreak();
    Line entry;
    entry.kind = Line::Kind::Entry;
    entry.section = section;
    entry.name = name;
    entry.bytes = name.toUtf8() + '=';
    entry.valueBegin = entry.bytes.size();
    entry.bytes += valueBytes;
    entry.valueEnd = entry.bytes.size();
    entry.bytes += carriageReturn;

    std::optional<std::size_t> sectionEnd; // index after the section's last header or entry
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Other lines are passed over, so blank lines and comments that trail the section stay
        // below the new entry. If the section occurs more than once, its last occurrence receives
        // it.
        if (m_lines[i].kind != Line::Kind::Other && SameName(m_lines[i].section, section)) {
            sectionEnd = i + 1;
        }
    }
    if (sectionEnd) {
        // The line before may be the last of the text and lack its '\n'; without this the new
        // entry would run on from it.
        m_lines[*sectionEnd - 1].hasBreak = true;
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd),
                       std::move(entry));
        return;
    }
    if (!m_lines.empty()) {
        m_lines.back().hasBreak = true;
        Line blank;
        blank.bytes = carriageReturn;
        blank.section = m_lines.back().section;
        m_lines.push_back(std::move(blank));
    }
    Line header;
    header.kind = Line::Kind::Section;
    header.section = section;
    header.bytes = '[' + section.toUtf8() + ']' + carriageReturn;
    m_lines.push_back(std::move(header));
    m_lines.push_back(std::move(entry));
}

QByteArray IniText::ToBytes() const {
    QByteArray bytes;
    for (const Line& line : m_lines) {
        bytes += line.bytes;
        if (line.hasBreak) {
            bytes += '\n';
        }
    }
    return bytes;
}

} // namespace tw

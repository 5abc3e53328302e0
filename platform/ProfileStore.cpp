/*
 * Keeps settings in two layers: the parsed file text and a list of writes not yet saved. Reads
 * look in the pending list first and then in the text, which is loaded on first need. Writes touch
 * only the list. Commit loads the file afresh, applies the list to it and, once that is stored,
 * makes the result the new text and empties the list.
 */
#include "platform/ProfileStore.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace tw {
namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString IniProfileStore::DefaultPath(const QString& maker, const QString& applicationName) {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path would make the location depend on the working directory, so it counts as
    // unset.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QLatin1Char('/') + maker + QLatin1Char('/') + applicationName +
           QStringLiteral(".conf");
}

std::optional<IniText> IniProfileStore::Load() {
    FileRead file = ReadSettingsFile(m_filePath, kSizeLimit);
    switch (file.status) {
    case FileRead::Status::Read:
        return IniText::Parse(file.bytes);
    case FileRead::Status::Missing:
        // An empty text rather than nothing, so reads give defaults and Commit can still create
        // the file.
        return IniText();
    case FileRead::Status::TooLarge:
        m_failureReason = QStringLiteral("the file is larger than 1 MiB and was left as it is");
        return std::nullopt;
    case FileRead::Status::Unreadable:
        m_failureReason = file.reason;
        return std::nullopt;
    }
    return std::nullopt;
}

// The pointer is into m_pending and holds only until that vector next changes.
IniProfileStore::Written* IniProfileStore::FindPending(const QString& section,
                                                       const QString& name) {
    for (Written& written : m_pending) {
        if (SameName(written.section, section) && SameName(written.name, name)) {
            return &written;
        }
    }
    return nullptr;
}

std::optional<QString> IniProfileStore::Text(const QString& section, const QString& name) {
    // Pending values win, so a caller reads back what it wrote before any Commit, even when the
    // file cannot be read.
    if (const Written* written = FindPending(section, name)) {
        return written->value;
    }
    if (!m_loaded) {
        m_text = Load();
        // Set even when Load failed: later reads give defaults without trying the file again.
        m_loaded = true;
    }
    return m_text ? m_text->Value(section, name) : std::nullopt;
}

void IniProfileStore::Hold(const QString& section, const QString& name, const QString& value) {
    if (Written* written = FindPending(section, name)) {
        // Writing "Size" and then "size" leaves one entry, with the first spelling and the latest
        // value.
        written->value = value;
    } else {
        m_pending.push_back({section, name, value});
    }
}

int IniProfileStore::GetProfileInt(const QString& section, const QString& name, int defaultValue) {
    const std::optional<QString> value = Text(section, name);
    // QString::toInt stops at a NUL, which would make "5<NUL>x" read as 5.
    if (!value || value->contains(QChar(0))) {
        return defaultValue;
    }
    // Stays false for "12abc" or "2147483648", and the caller gets the default.
    bool isInt = false;
    const int number = value->toInt(&isInt, 10); // fails outside the 32-bit range
    return isInt ? number : defaultValue;
}

bool IniProfileStore::WriteProfileInt(const QString& section, const QString& name, int value) {
    Hold(section, name, QString::number(value));
    return true;
}

QString IniProfileStore::GetProfileString(const QString& section, const QString& name,
                                          const QString& defaultValue) {
    const std::optional<QString> value = Text(section, name);
    return value && !value->contains(QChar(0)) ? *value : defaultValue;
}

bool IniProfileStore::WriteProfileString(const QString& section, const QString& name,
                                         const QString& value) {
    // Checked before Hold, so a refused text leaves an earlier pending value in place.
    for (const QChar ch : value) {
        if (ch == QChar(0) || ch == u'\n' || ch == u'\r') {
            m_failureReason = QStringLiteral("the value of %1 does not fit on one line").arg(name);
            return false;
        }
    }
    Hold(section, name, value);
    return true;
}

bool IniProfileStore::Commit() {
    if (m_pending.empty()) {
        return true;
    }
    // The file as it is now, so lines changed by hand or by another program
    // since the start are kept too; the same rules as at the start decide
    // whether it may be replaced.
    std::optional<IniText> current = Load();
    if (!current) {
        // The pending values stay here and on a failed replacement, so a later Commit can try them
        // again.
        return false;
    }
    const QByteArray before = current->ToBytes();
    for (const Written& written : m_pending) {
        current->SetValue(written.section, written.name, written.value);
    }
    const QByteArray after = current->ToBytes();
    // A file that already says all this is left untouched.
    if (after != before && !ReplaceSettingsFile(m_filePath, after, m_failureReason)) {
        return false;
    }
    // Reached only once the file holds the values; from here reads also see outside edits picked
    // up by this load.
    m_text = std::move(current);
    m_loaded = true;
    m_pending.clear();
    m_failureReason.clear();
    return true;
}

} // namespace tw

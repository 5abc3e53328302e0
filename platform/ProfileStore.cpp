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
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QLatin1Char('/') + maker + QLatin1Char('/') + applicationName +
           QStringLiteral(".conf");
}

std::optional<IniText> IniProfileStore::Load() {
    FileRead file = ReadSettingsFile(filePath, kSizeLimit);
    switch (file.status) {
    case FileRead::Status::Read:
        return IniText::Parse(file.bytes);
    case FileRead::Status::Missing:
        return IniText();
    case FileRead::Status::TooLarge:
        failureReason = QStringLiteral("the file is larger than 1 MiB and was left as it is");
        return std::nullopt;
    case FileRead::Status::Unreadable:
        failureReason = file.reason;
        return std::nullopt;
    }
    return std::nullopt;
}

IniProfileStore::Written* IniProfileStore::FindPending(const QString& section,
                                                       const QString& name) {
    for (Written& written : pending) {
        if (SameName(written.section, section) && SameName(written.name, name)) {
            return &written;
        }
    }
    return nullptr;
}

int IniProfileStore::GetProfileInt(const QString& section, const QString& name, int defaultValue) {
    if (const Written* written = FindPending(section, name)) {
        return written->value;
    }
    if (!loaded) {
        text = Load();
        loaded = true;
    }
    const std::optional<QString> value = text ? text->Value(section, name) : std::nullopt;
    // QString::toInt stops at a NUL, which would make "5<NUL>x" read as 5.
    if (!value || value->contains(QChar(0))) {
        return defaultValue;
    }
    bool isInt = false;
    const int number = value->toInt(&isInt, 10); // fails outside the 32-bit range
    return isInt ? number : defaultValue;
}

bool IniProfileStore::WriteProfileInt(const QString& section, const QString& name, int value) {
    if (Written* written = FindPending(section, name)) {
        written->value = value;
    } else {
        pending.push_back({section, name, value});
    }
    return true;
}

bool IniProfileStore::Commit() {
    if (pending.empty()) {
        return true;
    }
    // The file as it is now, so lines changed by hand or by another program
    // since the start are kept too; the same rules as at the start decide
    // whether it may be replaced.
    std::optional<IniText> current = Load();
    if (!current) {
        return false;
    }
    const QByteArray before = current->ToBytes();
    for (const Written& written : pending) {
        current->SetValue(written.section, written.name, QString::number(written.value));
    }
    const QByteArray after = current->ToBytes();
    // A file that already says all this is left untouched.
    if (after != before && !ReplaceSettingsFile(filePath, after, failureReason)) {
        return false;
    }
    text = std::move(current);
    loaded = true;
    pending.clear();
    failureReason.clear();
    return true;
}

} // namespace tw

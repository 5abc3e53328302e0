#include "platform/ProfileStore.h"

#include "platform/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

namespace tw {
namespace {

// The file's text; nothing when it cannot be read or is not text (binary
// content or invalid UTF-8 is a corrupt file and holds no values).
std::optional<QString> ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0')) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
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

int IniProfileStore::GetProfileInt(const QString& section, const QString& name, int defaultValue) {
    const std::optional<QString> text = ReadText(filePath);
    if (!text) {
        return defaultValue;
    }
    const std::optional<QString> value = IniText::Parse(*text).Value(section, name);
    if (!value) {
        return defaultValue;
    }
    bool isInt = false;
    const int number = value->toInt(&isInt, 10); // fails outside the 32-bit range
    return isInt ? number : defaultValue;
}

bool IniProfileStore::WriteProfileInt(const QString& section, const QString& name, int value) {
    // A corrupt file is replaced; its content held nothing readable.
    IniText ini = IniText::Parse(ReadText(filePath).value_or(QString()));
    ini.SetValue(section, name, QString::number(value));

    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        return false;
    }
    // QSaveFile writes a temporary file beside the target, flushes it to disk
    // and renames it over the target only when everything was written.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = ini.ToString().toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tw

// The settings store on arbitrary file contents. The INI text parser reads the
// bytes and gives them back byte for byte; it sets a value, and the text it
// writes parses back with that value and the other entries looked at (the
// program's keys and one more, in its section, another one and before any
// section) unchanged. The store itself reads the same bytes from a file: no
// crash, and a value read is the stored number or the default; after a
// write of one key and a commit, that value reads back and another key reads
// as it did before.
#include "platform/IniText.h"
#include "platform/ProfileStore.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

const QString kSection = QStringLiteral("Turnwise");
const QString kPrecision = QStringLiteral("Precision");
const QString kAngleType = QStringLiteral("AngleType");

void CheckTextRoundTrip(const QByteArray& text) {
    const std::array<QString, 3> sections = {kSection, QStringLiteral("Other"), QString()};
    const std::array<QString, 4> names = {kPrecision, kAngleType, QStringLiteral("OnTop"),
                                          QStringLiteral("Other")};
    const tw::IniText ini = tw::IniText::Parse(text);
    if (ini.ToBytes() != text) {
        std::abort(); // a line that was not changed came back different
    }
    tw::IniText changed = ini;
    changed.SetValue(kSection, kPrecision, QStringLiteral("7"));
    const tw::IniText again = tw::IniText::Parse(changed.ToBytes());
    if (again.Value(kSection, kPrecision) != QStringLiteral("7")) {
        std::abort(); // the value written does not read back
    }
    for (const QString& section : sections) {
        for (const QString& name : names) {
            if ((section != kSection || name != kPrecision) &&
                again.Value(section, name) != ini.Value(section, name)) {
                std::abort(); // a write changed another entry
            }
        }
    }
}

// A directory in memory when there is one: every write of the store is
// flushed to disk, which would otherwise set the pace.
QString ScratchDirectory() {
    static QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
                                 ? QStringLiteral("/dev/shm/fuzz_settings-XXXXXX")
                                 : QString());
    if (!dir.isValid()) {
        std::abort();
    }
    return dir.path();
}

void CheckStore(const QByteArray& bytes) {
    const QString path = ScratchDirectory() + QStringLiteral("/settings.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::abort();
    }
    file.close();

    // Two different defaults tell a stored value from a missing or unreadable
    // one: both reads give the same number, or each gives its default.
    constexpr int kDefault = -12345;
    constexpr int kOtherDefault = 54321;
    tw::IniProfileStore store(path);
    const int precision = store.GetProfileInt(kSection, kPrecision, kDefault);
    const int again = store.GetProfileInt(kSection, kPrecision, kOtherDefault);
    if (precision != again && (precision != kDefault || again != kOtherDefault)) {
        std::abort(); // a value that is neither the stored number nor the default
    }
    if (!store.WriteProfileInt(kSection, kAngleType, 1) || !store.Commit()) {
        std::abort(); // a writable file was not written
    }
    tw::IniProfileStore reopened(path);
    if (reopened.GetProfileInt(kSection, kAngleType, kDefault) != 1) {
        std::abort(); // the value written does not read back
    }
    if (reopened.GetProfileInt(kSection, kPrecision, kDefault) != precision) {
        std::abort(); // a write changed another value
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckTextRoundTrip(bytes);
    CheckStore(bytes);
    return 0;
}

// The settings store: named integers in sections.
//
// Why not QSettings: the file is one a person may open and edit. This store
// changes only the line of the value it writes and keeps every other line as
// it was written (comments, blank lines, order, unknown entries), and it
// finds sections and names without regard to case, as an edited file may
// spell them. QSettings rewrites the whole file in its own form, dropping
// comments, and matches keys with case.
#pragma once

#include <QString>

namespace tw {

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // The stored value, or `defaultValue` when it is missing or unreadable.
    virtual int GetProfileInt(const QString& section, const QString& name, int defaultValue) = 0;
    // Stores the value; true when it was written to the store.
    virtual bool WriteProfileInt(const QString& section, const QString& name, int value) = 0;
};

// An INI file: "[section]" headers and "name=value" lines. Every write reads
// the file, changes one value and saves the whole file atomically (a
// temporary file in the same directory renamed over the old one), so a
// failed or interrupted save leaves the previous file intact. A value that is
// not a decimal 32-bit integer reads as the default; names and sections
// match without regard to case.
class IniProfileStore : public ProfileStore {
public:
    explicit IniProfileStore(QString filePath) : filePath(std::move(filePath)) {}

    // $XDG_CONFIG_HOME (when set and absolute, else ~/.config) /maker/app.conf
    static QString DefaultPath(const QString& maker, const QString& applicationName);

    int GetProfileInt(const QString& section, const QString& name, int defaultValue) override;
    bool WriteProfileInt(const QString& section, const QString& name, int value) override;

    const QString& FilePath() const { return filePath; }

private:
    QString filePath;
};

} // namespace tw

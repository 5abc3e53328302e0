// The settings store: named integers and texts in sections.
//
// Why not QSettings: the file is one a person may open and edit. This store
// changes only the line of the value it writes and keeps every other line as
// it was written (comments, blank lines, order, unknown entries), and it
// finds sections and names without regard to case, as an edited file may
// spell them. QSettings rewrites the whole file in its own form, dropping
// comments, and matches keys with case.
#pragma once

#include "platform/IniText.h"

#include <QString>
#include <optional>
#include <vector>

namespace tw {

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // The stored value, or `defaultValue` when it is missing or unreadable.
    virtual int GetProfileInt(const QString& section, const QString& name, int defaultValue) = 0;
    // Takes the value for the store; false when it was refused. A store may
    // hold the values until Commit.
    virtual bool WriteProfileInt(const QString& section, const QString& name, int value) = 0;
    // The stored text, or `defaultValue` when it is missing; the caller
    // decides whether the text is one it can use.
    virtual QString GetProfileString(const QString& section, const QString& name,
                                     const QString& defaultValue) = 0;
    // As WriteProfileInt, for a text.
    virtual bool WriteProfileString(const QString& section, const QString& name,
                                    const QString& value) = 0;
    // Saves every value written since the last commit, all at once; true
    // when they are stored.
    virtual bool Commit() { return true; }
    // Where the values are kept, and why the last write or commit failed,
    // for a message to the user.
    virtual QString Location() const { return {}; }
    virtual QString FailureReason() const { return {}; }
};

// An INI file: "[section]" headers and "name=value" lines. The file is read
// once, at the first GetProfileInt; written values are held and saved by
// Commit in one atomic replacement of the file, which changes only the lines
// of those values and keeps every other byte. A value that is not a decimal
// 32-bit integer reads as the default; names and sections match without
// regard to case. A file that is not a regular file, cannot be read or is
// larger than kSizeLimit holds no values for the store, and Commit leaves it
// as it is and fails.
class IniProfileStore : public ProfileStore {
public:
    static constexpr qsizetype kSizeLimit = qsizetype{1024} * 1024;

    explicit IniProfileStore(QString filePath) : m_filePath(std::move(filePath)) {}

    // $XDG_CONFIG_HOME (when set and absolute, else ~/.config) /maker/app.conf
    static QString DefaultPath(const QString& maker, const QString& applicationName);

    int GetProfileInt(const QString& section, const QString& name, int defaultValue) override;
    bool WriteProfileInt(const QString& section, const QString& name, int value) override;
    // A text holding a line break or a NUL cannot be written back as one
    // line: such a write is refused, and such a stored value reads as the
    // default.
    QString GetProfileString(const QString& section, const QString& name,
                             const QString& defaultValue) override;
    bool WriteProfileString(const QString& section, const QString& name,
                            const QString& value) override;
    bool Commit() override;
    QString Location() const override { return m_filePath; }
    QString FailureReason() const override { return m_failureReason; }

private:
    struct Written {
        QString section;
        QString name;
        QString value; // as it will stand in the file
    };

    // The file's text, or nothing (with failureReason set) when the file is
    // there but holds no values the store can use.
    std::optional<IniText> Load();
    // The value text as written or stored, or nothing.
    std::optional<QString> Text(const QString& section, const QString& name);
    void Hold(const QString& section, const QString& name, const QString& value);
    Written* FindPending(const QString& section, const QString& name);

    QString m_filePath;
    bool m_loaded = false;
    std::optional<IniText> m_text; // as read at the first GetProfileInt
    // Values written and not yet committed, in the order first written.
    std::vector<Written> m_pending;
    QString m_failureReason;
};

} // namespace tw

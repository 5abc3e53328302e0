// Reading and replacing a small file of settings without surprises: a read
// never waits (a FIFO or a device is not a settings file) and never takes
// more than a bounded size into memory; a replacement is atomic, so the old
// file stays whole until the new one is complete on disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace tw {

struct FileRead {
    enum class Status {
        Read,       // `bytes` hold the whole file
        Missing,    // there is no file (nor a link to one) at the path yet
        TooLarge,   // a regular file larger than the limit; nothing was read
        Unreadable, // anything else: `reason` says why
    };
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason;
};

// Reads `path` when it is (or links to) a regular file of at most `limit`
// bytes.
FileRead ReadSettingsFile(const QString& path, qsizetype limit);

// Puts `bytes` in place of the file at `path`: written to a temporary file in
// the same directory, flushed to disk and renamed over the old one, keeping
// its permissions. When `path` is a symbolic link the file it leads to is
// replaced and the link kept. Creates missing directories. Returns false with
// `reason` set (the system's error text) when the file was left as it was.
bool ReplaceSettingsFile(const QString& path, const QByteArray& bytes, QString& reason);

} // namespace tw

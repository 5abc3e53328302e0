#include "platform/SettingsFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now; false (errno set) when the close reported an error, which
    // for a file just written can be a write that failed.
    bool Close() {
        const int closing = m_fd;
        m_fd = -1;
        return ::close(closing) == 0;
    }

private:
    int m_fd;
};

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that `path` finally names: symbolic links are followed, also to a
// target that does not exist yet. False with errno set on a loop of links.
bool FollowLinks(std::string& path) {
    constexpr int kMaxLinks = 40;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat status = {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true;
        }
        std::string target(static_cast<std::size_t>(status.st_size) + 256, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return false;
        }
        target.resize(static_cast<std::size_t>(length));
        if (target.empty() || target.front() == '/') {
            path = std::move(target);
        } else {
            std::string next = DirectoryOf(path);
            next += '/';
            next += target;
            path = std::move(next);
        }
    }
    errno = ELOOP;
    return false;
}

// Creates the directories down to `directory` that are missing; errors show
// when the file is created in it.
void MakeDirectories(const std::string& directory) {
    for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
         slash = directory.find('/', slash + 1)) {
        ::mkdir(directory.substr(0, slash).c_str(), 0777);
    }
    ::mkdir(directory.c_str(), 0777);
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Creates a new file beside `target` for writing, with a name no other file
// has; its path goes into `temporary`.
int CreateTemporary(const std::string& target, mode_t mode, std::string& temporary) {
    const std::string directory = DirectoryOf(target);
    const std::string base = target.substr(target.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = directory;
        temporary += "/.";
        temporary += base;
        temporary += '.';
        temporary += std::to_string(QRandomGenerator::global()->generate());
        temporary += ".tmp";
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

FileRead ReadSettingsFile(const QString& path, qsizetype limit) {
    FileRead result;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status = {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0) {
        result.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        result.reason = ErrorText(errno);
        return result;
    }
    result.status = FileRead::Status::Unreadable;
    if (S_ISDIR(status.st_mode)) {
        result.reason = ErrorText(EISDIR);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.reason = QStringLiteral("not a regular file");
        return result;
    }
    if (status.st_size > limit) {
        result.status = FileRead::Status::TooLarge;
        return result;
    }
    // The file may grow while it is read: reading stops one byte past the
    // limit, which tells. The buffer starts at the size the file had.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size <= limit) {
        if (size == bytes.size()) {
            bytes.resize(std::min(2 * bytes.size(), limit + 1));
        }
        const ssize_t got =
            ::read(file.Get(), bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.reason = ErrorText(errno);
            return result;
        }
        if (got == 0) {
            break;
        }
        size += got;
    }
    if (size > limit) {
        result.status = FileRead::Status::TooLarge;
        return result;
    }
    bytes.truncate(size);
    result.status = FileRead::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

bool ReplaceSettingsFile(const QString& path, const QByteArray& bytes, QString& reason) {
    std::string target = QFile::encodeName(path).toStdString();
    if (!FollowLinks(target)) {
        reason = ErrorText(errno);
        return false;
    }
    MakeDirectories(DirectoryOf(target));

    struct stat old = {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        reason = ErrorText(EISDIR);
        return false;
    }
    if (replacing && !S_ISREG(old.st_mode)) {
        reason = QStringLiteral("not a regular file");
        return false;
    }

    std::string temporary;
    // A new file gets the usual permissions less the umask; a replacement
    // those of the file it replaces.
    Descriptor file(CreateTemporary(target, replacing ? 0600 : 0666, temporary));
    if (file.Get() < 0) {
        reason = ErrorText(errno);
        return false;
    }
    bool written = WriteAll(file.Get(), bytes);
    if (written && replacing) {
        written = ::fchmod(file.Get(), old.st_mode & 07777) == 0;
        // Only root can hand the file back to its owner; anyone else owns
        // what they write.
        [[maybe_unused]] const int owned = ::fchown(file.Get(), old.st_uid, old.st_gid);
    }
    written = written && ::fsync(file.Get()) == 0;
    written = file.Close() && written;
    written = written && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        reason = ErrorText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const Descriptor directory(
        ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
    return true;
}

} // namespace tw

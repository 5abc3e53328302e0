#include "history/HistoryStore.h"

#include "history/HistoryCodec.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No entry line is shorter than this (time, op, a, precision and result
// with their names come to more), so a file below kCompactAfterLines times
// this many bytes cannot need compacting.
constexpr std::size_t kShortestLine = 48;
// How often an appender or rewriter starts again when the file it locked was
// replaced meanwhile by another program's rewrite. Each retry means a whole
// rewrite happened in between, and rewrites are rare (one in 2,000 entries,
// or a person's Delete): this is only a guard against looping forever.
constexpr int kReplacedRetries = 1000;

// Closes a descriptor when it goes out of scope (releasing its flock).
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// mkdir -p of `folder`, new folders private to the user.
bool MakeFolders(const std::string& folder) {
    for (std::size_t at = 1; at != std::string::npos;) {
        at = folder.find('/', at + 1);
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

int FlockRetrying(int fd, int operation) {
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// True when `path` still names the file open on `fd`.
bool StillAt(int fd, const std::string& path) {
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The file's bytes from `from` to its end, or false with errno set.
bool ReadFrom(int fd, off_t from, std::string& bytes) {
    char buffer[1 << 16];
    for (off_t at = from;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

// Reads the entries of the regular file open on `fd` (at most the last
// kMaxReadBytes of it).
HistoryRead ReadOpenFile(int fd, const std::string& path) {
    HistoryRead read;
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        read.ok = false;
        read.error = path + ": " + std::strerror(errno);
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        // A symlink to /dev/null turns the history off; anything else that
        // is not a plain file holds no history either.
        if (!S_ISCHR(info.st_mode)) {
            read.ok = false;
            read.error = path + ": not a regular file";
        }
        return read;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    const off_t from = size > HistoryStore::kMaxReadBytes
                           ? static_cast<off_t>(size - HistoryStore::kMaxReadBytes)
                           : 0;
    std::string bytes;
    bytes.reserve(size - static_cast<std::size_t>(from));
    if (!ReadFrom(fd, from, bytes)) {
        read.ok = false;
        read.error = path + ": " + std::strerror(errno);
        return read;
    }
    std::size_t at = 0;
    if (from > 0) {
        // The first line read is the tail of one left out.
        const auto end = bytes.find('\n');
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    while (at < bytes.size()) {
        auto end = bytes.find('\n', at);
        const bool complete = end != std::string::npos;
        if (!complete) {
            end = bytes.size();
        }
        const std::string_view text(bytes.data() + at, end - at);
        at = end + 1;
        if (text.empty()) {
            continue;
        }
        // A last line without its line break was torn while being written.
        std::optional<HistoryEntry> entry;
        if (complete) {
            entry = DecodeHistoryEntry(text);
        }
        if (entry) {
            read.entries.push_back(std::move(*entry));
        } else {
            ++read.corruptLines;
        }
    }
    return read;
}

} // namespace

std::string DefaultHistoryPath() {
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeFolder = home != nullptr && home[0] == '/' ? home : "";
        if (homeFolder.empty()) {
            if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir) {
                homeFolder = user->pw_dir;
            }
        }
        if (homeFolder.empty() || homeFolder[0] != '/') {
            return {};
        }
        base = homeFolder + "/.local/share";
    }
    return base + "/quillfen/Turnwise/history.jsonl";
}

HistoryStore::HistoryStore(std::string path)
    : m_path(std::move(path)), m_nextLineCountAt(kCompactAfterLines * kShortestLine) {}

bool HistoryStore::Fail(const std::string& what, int error) {
    m_error = what + ": " + std::strerror(error);
    return false;
}

bool HistoryStore::Append(const HistoryEntry& entry) {
    if (m_path.empty()) {
        m_error = "no home folder to keep the history in";
        return false;
    }
    const std::string line = entry.line.empty() ? EncodeHistoryEntry(entry) : entry.line;
    for (int attempt = 0; attempt < kReplacedRetries; ++attempt) {
        constexpr int kFlags = O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
        int raw = ::open(m_path.c_str(), kFlags, 0600);
        if (raw < 0 && errno == ENOENT) {
            if (!MakeFolders(FolderOf(m_path))) {
                return Fail(FolderOf(m_path), errno);
            }
            raw = ::open(m_path.c_str(), kFlags, 0600);
        }
        if (raw < 0) {
            return Fail(m_path, errno);
        }
        const Fd fd(raw);
        struct stat info = {};
        if (::fstat(fd.Get(), &info) != 0) {
            return Fail(m_path, errno);
        }
        // A FIFO or socket could block or swallow the entries; a character
        // device (/dev/null, to keep nothing) may stand in for the file.
        if (!S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode)) {
            m_error = m_path + ": not a regular file";
            return false;
        }
        std::string bytes;
        if (S_ISREG(info.st_mode)) {
            if (FlockRetrying(fd.Get(), LOCK_SH) != 0) {
                return Fail(m_path, errno);
            }
            if (!StillAt(fd.Get(), m_path)) {
                continue; // renamed away by a rewrite while we waited
            }
            if (::fstat(fd.Get(), &info) != 0) {
                return Fail(m_path, errno);
            }
            char last = '\n';
            if (info.st_size > 0 && ::pread(fd.Get(), &last, 1, info.st_size - 1) == 1 &&
                last != '\n') {
                bytes = "\n"; // end the torn line, keeping this entry whole
            }
        }
        bytes += line;
        bytes += '\n';
        if (!WriteAll(fd.Get(), bytes.data(), bytes.size())) {
            return Fail(m_path, errno);
        }
        return true;
    }
    m_error = m_path + ": replaced too often while appending";
    return false;
}

HistoryRead HistoryStore::Read() const {
    const int raw = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (raw < 0) {
        HistoryRead read;
        if (errno != ENOENT) {
            read.ok = false;
            read.error = m_path + ": " + std::strerror(errno);
        }
        return read;
    }
    const Fd fd(raw);
    return ReadOpenFile(fd.Get(), m_path);
}

bool HistoryStore::Rewrite(const std::function<bool(const HistoryEntry&)>& keep,
                           std::size_t keepNewest, std::vector<HistoryEntry>* kept) {
    // The rename replaces the file a symlink points to, not the symlink.
    std::string target = m_path;
    if (char* real = ::realpath(m_path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    for (int attempt = 0; attempt < kReplacedRetries; ++attempt) {
        const int raw = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (raw < 0) {
            if (errno == ENOENT) {
                if (kept != nullptr) {
                    kept->clear();
                }
                return true; // nothing stored: nothing to rewrite
            }
            return Fail(m_path, errno);
        }
        const Fd fd(raw);
        if (FlockRetrying(fd.Get(), LOCK_EX) != 0) {
            return Fail(m_path, errno);
        }
        if (!StillAt(fd.Get(), target)) {
            continue;
        }
        HistoryRead read = ReadOpenFile(fd.Get(), m_path);
        if (!read.ok) {
            m_error = read.error;
            return false;
        }
        std::vector<HistoryEntry> entries;
        for (HistoryEntry& entry : read.entries) {
            if (keep(entry)) {
                entries.push_back(std::move(entry));
            }
        }
        if (entries.size() > keepNewest) {
            entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(keepNewest));
        }
        std::string bytes;
        for (const HistoryEntry& entry : entries) {
            bytes += entry.line.empty() ? EncodeHistoryEntry(entry) : entry.line;
            bytes += '\n';
        }

        const std::string folder = FolderOf(target);
        std::string temporary = folder + "/.history.jsonl.XXXXXX";
        const int tempRaw = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (tempRaw < 0) {
            return Fail(folder, errno);
        }
        const Fd temp(tempRaw);
        struct stat info = {};
        const bool written =
            ::fstat(fd.Get(), &info) == 0 && ::fchmod(temp.Get(), info.st_mode & 0777) == 0 &&
            WriteAll(temp.Get(), bytes.data(), bytes.size()) && ::fsync(temp.Get()) == 0 &&
            ::rename(temporary.c_str(), target.c_str()) == 0;
        if (!written) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return Fail(m_path, error);
        }
        // The rename itself reaches the disk with the folder.
        if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
        m_nextLineCountAt =
            bytes.size() +
            (kCompactAfterLines - std::min(kCompactAfterLines, entries.size())) * kShortestLine;
        if (kept != nullptr) {
            *kept = std::move(entries);
        }
        return true;
    }
    m_error = m_path + ": replaced too often while rewriting";
    return false;
}

bool HistoryStore::Clear() {
    return Rewrite([](const HistoryEntry&) { return false; }, 0);
}

bool HistoryStore::CompactIfLong() {
    struct stat info = {};
    if (::stat(m_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) < m_nextLineCountAt) {
        return true;
    }
    const int raw = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (raw < 0) {
        return true; // gone, or unreadable: the next append says so
    }
    std::size_t lines = 0;
    {
        const Fd fd(raw);
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            lines += static_cast<std::size_t>(std::count(buffer, buffer + got, '\n'));
        }
    }
    if (lines > kCompactAfterLines) {
        return Rewrite([](const HistoryEntry&) { return true; }, kKeptEntries);
    }
    m_nextLineCountAt =
        static_cast<std::size_t>(info.st_size) + (kCompactAfterLines - lines + 1) * kShortestLine;
    return true;
}

#include "history/HistoryStore.h"

#include "history/HistoryCodec.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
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
// Reads go by this many bytes at a time.
constexpr std::size_t kChunk = std::size_t{1} << 16;
// Whether a file reads as a history is judged on this many lines from each
// end of it.
constexpr std::size_t kSampleLines = 8;
// The temporary file of a rewrite: this prefix and six characters mkostemp
// chooses.
constexpr std::string_view kTemporaryPrefix = ".history.jsonl.";
constexpr std::size_t kTemporarySuffix = 6;
constexpr const char* kBusy = ": busy: another program is writing it; try again in a moment";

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

// Takes the flock `operation` on `fd`, waiting at most `wait` (without one,
// as long as it takes). False with errno set; EWOULDBLOCK when the wait ran
// out.
bool Lock(int fd, int operation, const std::optional<std::chrono::milliseconds>& wait) {
    if (!wait) {
        int result = 0;
        do {
            result = ::flock(fd, operation);
        } while (result != 0 && errno == EINTR);
        return result == 0;
    }
    const auto deadline = std::chrono::steady_clock::now() + *wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(16));
    }
}

// True when `path` still names the file open on `fd`.
bool StillAt(int fd, const std::string& path) {
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool IsDevNull(const struct stat& info) {
    struct stat null = {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           info.st_rdev == null.st_rdev;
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

// Up to `size` bytes of the file from `at` (fewer at its end), or false with
// errno set.
bool ReadAt(int fd, off_t at, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size - got, at + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// Calls `line` with each line of the file open on `fd` that ends in a line
// break, from the file's start, without its break; what follows the last
// break (a line torn while being written) is left in `torn`. Memory follows
// the longest line, not the file. False, with errno set, when the file could
// not be read.
bool ForEachLine(int fd, const std::function<void(std::string_view)>& line, std::string& torn) {
    std::string& bytes = torn;
    bytes.clear();
    std::string chunk;
    off_t at = 0;
    for (;;) {
        if (!ReadAt(fd, at, kChunk * 16, chunk)) {
            return false;
        }
        if (chunk.empty()) {
            return true;
        }
        at += static_cast<off_t>(chunk.size());
        // Only the new bytes can hold the break that ends what is kept.
        const std::size_t searched = bytes.size();
        bytes += chunk;
        std::size_t from = 0;
        for (auto end = bytes.find('\n', searched); end != std::string::npos;
             end = bytes.find('\n', from)) {
            line(std::string_view(bytes).substr(from, end - from));
            from = end + 1;
        }
        bytes.erase(0, from);
    }
}

// The complete lines (those with their line break) of `bytes` that are not
// empty; a first line that may have begun before `bytes` is left out when
// `skipFirst`.
std::vector<std::string_view> CompleteLines(std::string_view bytes, bool skipFirst) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    if (skipFirst) {
        const auto end = bytes.find('\n');
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    }
    for (;;) {
        const auto end = bytes.find('\n', at);
        if (end == std::string_view::npos) {
            return lines;
        }
        if (end > at) {
            lines.push_back(bytes.substr(at, end - at));
        }
        at = end + 1;
    }
}

// Whether at least half of `lines` are entries.
bool MostlyEntries(const std::vector<std::string_view>& lines) {
    const auto entries = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [](std::string_view line) { return DecodeHistoryEntry(line); }));
    return 2 * entries >= lines.size();
}

// Whether the regular file of `size` bytes open on `fd` reads as a history:
// empty, or at least half of its first kSampleLines lines and at least half
// of its last kSampleLines lines are entries (lines longer than the chunk
// read at each end are not sampled). A file without one whole line there
// holds a torn entry when it begins as one. False with errno set when it
// could not be read (errno 0 when it was read and is no history).
bool ReadsAsHistory(int fd, std::size_t size) {
    errno = 0;
    if (size == 0) {
        return true;
    }
    std::string head;
    std::string tail;
    if (!ReadAt(fd, 0, std::min(size, kChunk), head)) {
        return false;
    }
    std::vector<std::string_view> first = CompleteLines(head, false);
    std::vector<std::string_view> last = first;
    if (size > kChunk) {
        if (!ReadAt(fd, static_cast<off_t>(size - kChunk), kChunk, tail)) {
            return false;
        }
        last = CompleteLines(tail, true);
    }
    if (first.empty() && last.empty()) {
        return head.front() == '{';
    }
    first.resize(std::min(first.size(), kSampleLines));
    last.erase(last.begin(),
               last.end() - static_cast<std::ptrdiff_t>(std::min(last.size(), kSampleLines)));
    return MostlyEntries(first) && MostlyEntries(last);
}

enum class Kind { History, Nothing, Refused };

// What a file of status `info` is to the history by its type alone:
// /dev/null keeps nothing, and only a regular file may hold a history (a
// FIFO or socket could block or swallow the entries, a device could be
// anything); why it is refused in `why`.
Kind KindOfFile(const struct stat& info, std::string& why) {
    if (IsDevNull(info)) {
        return Kind::Nothing;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file; it is left as it is";
        return Kind::Refused;
    }
    return Kind::History;
}

// What the file open on `fd` (whose fstat is `info`) is to the history, by
// its type and its lines; why it is refused in `why`.
Kind Judge(int fd, const struct stat& info, std::string& why) {
    if (const Kind kind = KindOfFile(info, why); kind != Kind::History) {
        return kind;
    }
    if (!ReadsAsHistory(fd, static_cast<std::size_t>(info.st_size))) {
        why = errno != 0 ? std::strerror(errno)
                         : "does not read as a history (most of its lines are not history "
                           "entries); it is left as it is";
        return Kind::Refused;
    }
    return Kind::History;
}

// Adds the line (without its break) to `read` when it is an entry, counts
// it when it is not.
void TakeLine(std::string_view text, HistoryRead& read) {
    if (text.empty()) {
        return;
    }
    if (std::optional<HistoryEntry> entry = DecodeHistoryEntry(text)) {
        read.entries.push_back(std::move(*entry));
    } else {
        ++read.corruptLines;
    }
}

// Whether the file open on `fd` (its status in `info`) is a regular file to
// read entries from. When not, `read` says why (nothing, for /dev/null: a
// history that keeps nothing).
bool HoldsEntries(int fd, const std::string& path, struct stat& info, HistoryRead& read) {
    if (::fstat(fd, &info) != 0) {
        read.ok = false;
        read.error = path + ": " + std::strerror(errno);
        return false;
    }
    if (IsDevNull(info)) {
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        read.ok = false;
        read.error = path + ": not a regular file";
        return false;
    }
    return true;
}

// The newest `newest` entries of the file open on `fd`, read backwards from
// its end (newest first in `read.entries` until the end, when they are
// turned round).
HistoryRead ReadNewest(int fd, const std::string& path, std::size_t newest) {
    HistoryRead read;
    struct stat info = {};
    if (!HoldsEntries(fd, path, info, read)) {
        return read;
    }
    // `bytes` holds the file from `from` up to the end of the last line not
    // yet taken; `unbroken` is where that line's text ends.
    auto from = static_cast<std::size_t>(info.st_size);
    std::string bytes;
    std::string chunk;
    std::optional<std::size_t> unbroken;
    while (read.entries.size() < newest) {
        if (from > 0) {
            // A line longer than the chunk is read in ever larger pieces, so
            // it costs its length, not its length squared.
            const std::size_t size = std::min(from, std::max(kChunk, bytes.size()));
            from -= size;
            if (!ReadAt(fd, static_cast<off_t>(from), size, chunk)) {
                read.ok = false;
                read.error = path + ": " + std::strerror(errno);
                return read;
            }
            bytes.insert(0, chunk);
            if (unbroken) {
                *unbroken += chunk.size();
            }
        }
        if (!unbroken) {
            // What follows the file's last line break is a line torn while
            // being written.
            const auto last = bytes.rfind('\n');
            if (last == std::string::npos && from > 0) {
                continue;
            }
            const std::size_t end = last == std::string::npos ? 0 : last;
            if (bytes.size() > end + (last == std::string::npos ? 0 : 1)) {
                ++read.corruptLines;
            }
            unbroken = end;
            bytes.resize(end);
        }
        // Each line break before `unbroken` begins a whole line.
        while (read.entries.size() < newest) {
            const auto lineBreak =
                *unbroken == 0 ? std::string::npos : bytes.rfind('\n', *unbroken - 1);
            if (lineBreak == std::string::npos) {
                break;
            }
            TakeLine(std::string_view(bytes).substr(lineBreak + 1, *unbroken - lineBreak - 1),
                     read);
            *unbroken = lineBreak;
        }
        bytes.resize(*unbroken);
        if (from == 0) {
            if (read.entries.size() < newest) {
                TakeLine(bytes, read); // the file's first line
            }
            break;
        }
    }
    std::reverse(read.entries.begin(), read.entries.end());
    return read;
}

// Removes the temporary files of rewriters that were killed: ours by name,
// regular, and not locked by a rewriter still at work.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const Fd folderFd(::fcntl(::dirfd(listing), F_DUPFD_CLOEXEC, 0));
    std::vector<std::string> names;
    while (const dirent* each = ::readdir(listing)) {
        const std::string_view name = each->d_name;
        if (name.size() == kTemporaryPrefix.size() + kTemporarySuffix &&
            name.starts_with(kTemporaryPrefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kTemporaryPrefix.size()),
                        name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            names.emplace_back(name);
        }
    }
    ::closedir(listing);
    for (const std::string& name : names) {
        const Fd temp(::openat(folderFd.Get(), name.c_str(),
                               O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat open = {};
        struct stat named = {};
        if (temp.Get() < 0 || ::fstat(temp.Get(), &open) != 0 || !S_ISREG(open.st_mode) ||
            ::flock(temp.Get(), LOCK_EX | LOCK_NB) != 0) {
            continue; // not ours, or a rewriter is writing it
        }
        if (::fstatat(folderFd.Get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == open.st_dev && named.st_ino == open.st_ino) {
            ::unlinkat(folderFd.Get(), name.c_str(), 0);
        }
    }
}

// The entry's line as the file holds it, with its line break.
std::string LineOf(const HistoryEntry& entry) {
    return (entry.line.empty() ? EncodeHistoryEntry(entry) : entry.line) + '\n';
}

// Writes whole lines to `fd` through a buffer.
class LineWriter {
public:
    explicit LineWriter(int fd) : m_fd(fd) {}
    bool Add(const HistoryEntry& entry) {
        m_bytes += LineOf(entry);
        return m_bytes.size() < kChunk * 16 || Flush();
    }
    bool Flush() {
        const bool written = WriteAll(m_fd, m_bytes.data(), m_bytes.size());
        m_bytes.clear();
        return written;
    }

private:
    int m_fd;
    std::string m_bytes;
};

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

HistoryStore::Opened HistoryStore::OpenToAppend(int& fd) {
    constexpr int kFlags = O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    fd = ::open(m_path.c_str(), kFlags, 0600);
    if (fd < 0 && errno == ENOENT) {
        if (!MakeFolders(FolderOf(m_path))) {
            Fail(FolderOf(m_path), errno);
            return Opened::Failed;
        }
        fd = ::open(m_path.c_str(), kFlags, 0600);
    }
    if (fd < 0) {
        Fail(m_path, errno);
        return Opened::Failed;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        Fail(m_path, errno);
        return Opened::Failed;
    }
    std::string why;
    const Kind kind = KindOfFile(info, why);
    m_keepsNothing = kind == Kind::Nothing;
    if (m_keepsNothing) {
        return Opened::Nothing;
    }
    if (kind == Kind::Refused) {
        m_error = m_path + ": " + why;
        return Opened::Failed;
    }
    if (!Lock(fd, LOCK_SH, m_lockWait)) {
        if (errno == EWOULDBLOCK) {
            return Opened::Busy;
        }
        Fail(m_path, errno);
        return Opened::Failed;
    }
    if (!StillAt(fd, m_path)) {
        return Opened::Replaced; // renamed away by a rewrite while we waited
    }
    if (::fstat(fd, &info) != 0) {
        Fail(m_path, errno);
        return Opened::Failed;
    }
    if (info.st_dev != m_judgedDevice || info.st_ino != m_judgedInode) {
        if (Judge(fd, info, why) != Kind::History) {
            m_error = m_path + ": " + why;
            return Opened::Failed;
        }
        m_judgedDevice = info.st_dev;
        m_judgedInode = info.st_ino;
    }
    return Opened::File;
}

bool HistoryStore::AppendLines(const std::string& lines) {
    m_busy = false;
    if (m_path.empty()) {
        m_error = "no home folder to keep the history in";
        return false;
    }
    for (int attempt = 0; attempt < kReplacedRetries; ++attempt) {
        int raw = -1;
        const Opened opened = OpenToAppend(raw);
        const Fd fd(raw);
        switch (opened) {
        case Opened::Replaced:
            continue;
        case Opened::Failed:
            return false;
        case Opened::Busy:
            m_busy = true;
            m_error = m_path + kBusy;
            return false;
        case Opened::Nothing:
            return true;
        case Opened::File:
            break;
        }
        struct stat info = {};
        if (::fstat(fd.Get(), &info) != 0) {
            return Fail(m_path, errno);
        }
        std::string bytes;
        char last = '\n';
        if (info.st_size > 0 && ::pread(fd.Get(), &last, 1, info.st_size - 1) == 1 &&
            last != '\n') {
            bytes = "\n"; // end the torn line, keeping this entry whole
        }
        bytes += lines;
        if (!WriteAll(fd.Get(), bytes.data(), bytes.size())) {
            return Fail(m_path, errno);
        }
        return true;
    }
    m_error = m_path + ": replaced too often while appending";
    return false;
}

bool HistoryStore::Append(const HistoryEntry& entry) {
    m_pending.push_back(LineOf(entry));
    return WritePending();
}

bool HistoryStore::WritePending() {
    if (m_pending.empty()) {
        return true;
    }
    std::string lines;
    for (const std::string& line : m_pending) {
        lines += line;
    }
    if (AppendLines(lines)) {
        m_pending.clear();
        return true;
    }
    if (m_busy) {
        return true; // kept until the lock is free
    }
    m_pending.clear();
    return false;
}

int HistoryStore::OpenToRead(HistoryRead& read) const {
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 && errno != ENOENT) {
        read.ok = false;
        read.error = m_path + ": " + std::strerror(errno);
    }
    return fd;
}

HistoryRead HistoryStore::Read(std::size_t newest) const {
    HistoryRead read;
    const Fd fd(OpenToRead(read));
    return fd.Get() < 0 ? read : ReadNewest(fd.Get(), m_path, newest);
}

HistoryRead HistoryStore::ForEach(const std::function<void(const HistoryEntry&)>& each) const {
    HistoryRead read;
    const Fd fd(OpenToRead(read));
    struct stat info = {};
    if (fd.Get() < 0 || !HoldsEntries(fd.Get(), m_path, info, read)) {
        return read;
    }
    std::string torn;
    const bool whole = ForEachLine(
        fd.Get(),
        [&](std::string_view text) {
            if (text.empty()) {
                return;
            }
            if (const std::optional<HistoryEntry> entry = DecodeHistoryEntry(text)) {
                each(*entry);
            } else {
                ++read.corruptLines;
            }
        },
        torn);
    if (!whole) {
        read.ok = false;
        read.error = m_path + ": " + std::strerror(errno);
    } else if (!torn.empty()) {
        ++read.corruptLines;
    }
    return read;
}

bool HistoryStore::Rewrite(const std::function<bool(const HistoryEntry&)>& keep,
                           std::size_t keepNewest, std::vector<HistoryEntry>* kept) {
    m_busy = false;
    if (kept != nullptr) {
        kept->clear();
    }
    // The rename replaces the file a symlink points to, not the symlink.
    std::string target = m_path;
    if (char* real = ::realpath(m_path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    for (int attempt = 0; attempt < kReplacedRetries; ++attempt) {
        const int raw = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (raw < 0) {
            if (errno == ENOENT) {
                return true; // nothing stored: nothing to rewrite
            }
            return Fail(m_path, errno);
        }
        const Fd fd(raw);
        struct stat info = {};
        if (::fstat(fd.Get(), &info) != 0) {
            return Fail(m_path, errno);
        }
        std::string why;
        const Kind kind = KindOfFile(info, why);
        m_keepsNothing = kind == Kind::Nothing;
        if (m_keepsNothing) {
            return true;
        }
        if (kind == Kind::Refused) {
            m_error = m_path + ": " + why;
            return false;
        }
        if (!Lock(fd.Get(), LOCK_EX, m_lockWait)) {
            m_busy = errno == EWOULDBLOCK;
            if (m_busy) {
                m_error = m_path + kBusy;
                return false;
            }
            return Fail(m_path, errno);
        }
        if (!StillAt(fd.Get(), target)) {
            continue;
        }
        if (::fstat(fd.Get(), &info) != 0) {
            return Fail(m_path, errno);
        }
        if (Judge(fd.Get(), info, why) != Kind::History) {
            m_error = m_path + ": " + why;
            return false;
        }
        return Replace(fd.Get(), target, keep, keepNewest, kept);
    }
    m_error = m_path + ": replaced too often while rewriting";
    return false;
}

bool HistoryStore::Replace(int fd, const std::string& target,
                           const std::function<bool(const HistoryEntry&)>& keep,
                           std::size_t keepNewest, std::vector<HistoryEntry>* kept) {
    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    std::string temporary = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
    const int tempRaw = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (tempRaw < 0) {
        return Fail(folder, errno);
    }
    const Fd temp(tempRaw);
    // Held until the file is in place: a temporary file nobody holds is a
    // killed rewriter's.
    ::flock(temp.Get(), LOCK_EX | LOCK_NB);

    // The file is streamed through: the newest entries wait in `newest`
    // (those beyond keepNewest are dropped, those beyond kKeptEntries are
    // written), every other kept entry goes straight to the new file.
    std::deque<HistoryEntry> newest;
    LineWriter out(temp.Get());
    std::size_t linesWritten = 0;
    bool written = true;
    const auto take = [&](std::string_view text) {
        std::optional<HistoryEntry> entry = DecodeHistoryEntry(text);
        if (!entry || !keep(*entry)) {
            return;
        }
        newest.push_back(std::move(*entry));
        if (newest.size() > keepNewest) {
            newest.pop_front();
        } else if (newest.size() > kKeptEntries) {
            written = written && out.Add(newest.front());
            ++linesWritten;
            newest.pop_front();
        }
    };
    std::string torn; // a torn last line is dropped with the corrupt ones
    written = ForEachLine(
                  fd,
                  [&](std::string_view text) {
                      if (!text.empty()) {
                          take(text);
                      }
                  },
                  torn) &&
              written;
    for (const HistoryEntry& entry : newest) {
        written = written && out.Add(entry);
        ++linesWritten;
    }
    struct stat info = {};
    written = written && out.Flush() && ::fstat(fd, &info) == 0 &&
              ::fchmod(temp.Get(), info.st_mode & 0777) == 0 && ::fsync(temp.Get()) == 0 &&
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
    struct stat made = {};
    if (::fstat(temp.Get(), &made) == 0) {
        m_judgedDevice = made.st_dev;
        m_judgedInode = made.st_ino;
        m_countedDevice = made.st_dev;
        m_countedInode = made.st_ino;
        m_compactAtLines = kCompactAfterLines + 1;
        NoteCounted(static_cast<std::size_t>(made.st_size), linesWritten);
    }
    if (kept != nullptr) {
        kept->assign(std::make_move_iterator(newest.begin()),
                     std::make_move_iterator(newest.end()));
    }
    return true;
}

bool HistoryStore::Clear() {
    return Rewrite([](const HistoryEntry&) { return false; }, 0);
}

void HistoryStore::NoteCounted(std::size_t size, std::size_t lines) {
    m_countedBytes = size;
    m_countedLines = lines;
    m_nextLineCountAt =
        size + (m_compactAtLines - std::min(m_compactAtLines, lines)) * kShortestLine;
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
    std::size_t size = 0;
    {
        const Fd fd(raw);
        if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            return true;
        }
        size = static_cast<std::size_t>(info.st_size);
        // Only what was appended since the last count is counted.
        std::size_t from = 0;
        if (info.st_dev == m_countedDevice && info.st_ino == m_countedInode &&
            size >= m_countedBytes) {
            from = m_countedBytes;
            lines = m_countedLines;
        } else {
            m_compactAtLines = kCompactAfterLines + 1;
        }
        std::string chunk;
        while (
            from < size &&
            ReadAt(fd.Get(), static_cast<off_t>(from), std::min(size - from, kChunk * 16), chunk) &&
            !chunk.empty()) {
            lines += static_cast<std::size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
            from += chunk.size();
        }
        size = from;
        m_countedDevice = info.st_dev;
        m_countedInode = info.st_ino;
    }
    if (lines < m_compactAtLines) {
        NoteCounted(size, lines);
        return true;
    }
    if (Rewrite([](const HistoryEntry&) { return true; }, kKeptEntries)) {
        return true;
    }
    if (m_busy) {
        return true; // another program is at it: the next call counts again
    }
    // Said once by the caller; tried again only once the file has grown.
    m_compactAtLines = lines + kCompactRetryLines;
    NoteCounted(size, lines);
    return false;
}

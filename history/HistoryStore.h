// The history file: JSON Lines (HistoryCodec.h), appended one entry at a
// time and read from its end when the history is first shown.
//
// What it writes to:
// - Only a regular file that reads as a history is appended to or
//   rewritten: an empty or new file, or one where at least half of the
//   lines sampled (its first eight and its last eight) are entries. The
//   sample is taken once per file a store meets (a rewrite by another
//   program makes a new file, sampled again), so an append stays cheap.
//   Anything else (a device, a FIFO, a text file the path leads to by a
//   symbolic link) is left byte for byte as it is, and the call says why.
// - A history that is /dev/null, or a symbolic link to it, keeps nothing:
//   appends succeed writing nothing, it reads as empty and a rewrite does
//   nothing.
//
// Safety:
// - Each entry goes to the file in one write(2) on a descriptor opened with
//   O_APPEND, so a crash or kill -9 loses at most the entry being written,
//   and two running programs append whole lines without losing each other's.
// - A line torn by a full disk is skipped and counted when read; an append
//   that finds the file not ending in a line break starts a new line first,
//   so the torn line never swallows the next entry.
// - The file is rewritten (compaction, Delete, Clear) into a temporary file
//   ".history.jsonl.XXXXXX" in the same folder, flushed to disk and renamed
//   over the old one, so a reader sees the old file or the new, never half
//   of one. A rewrite streams the whole file: it drops only what it is asked
//   to. Appenders hold a shared flock on the file they append to and the
//   rewriter an exclusive one, and an appender whose file was renamed away
//   opens the new one: no entry lands in a file that is being replaced. The
//   rewriter holds an exclusive flock on its temporary file too: one that
//   nobody holds is left over from a rewriter that was killed, and the next
//   rewrite removes it.
// - With SetLockWait, no call waits longer than that for another program's
//   lock: an append then keeps its entry and writes it with the next append
//   or WritePending, and a rewrite fails saying the file is busy.
#pragma once

#include "history/HistoryEntry.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The history file's path: $XDG_DATA_HOME/quillfen/Turnwise/history.jsonl,
// with ~/.local/share in place of an unset or relative XDG_DATA_HOME. Empty
// when no home folder is known either.
std::string DefaultHistoryPath();

struct HistoryRead {
    std::vector<HistoryEntry> entries; // oldest first
    std::size_t corruptLines = 0;      // torn or unreadable lines met, skipped
    bool ok = true;                    // false: the file exists but could not be read
    std::string error;                 // why, when not ok
};

class HistoryStore {
public:
    // Past kCompactAfterLines lines the file is rewritten keeping the newest
    // kKeptEntries entries. After a compaction failed, the next try waits
    // until the file has grown by kCompactRetryLines more lines.
    static constexpr std::size_t kKeptEntries = 10000;
    static constexpr std::size_t kCompactAfterLines = 12000;
    static constexpr std::size_t kCompactRetryLines = 2000;

    explicit HistoryStore(std::string path);

    const std::string& Path() const { return m_path; }

    // How long a call waits for another program's lock on the file; without
    // it, as long as that program holds it.
    void SetLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // Appends the entry (its `line`, or its encoding when that is empty),
    // creating the folders and the file as needed; entries still pending go
    // first. True when written, or kept pending because another program held
    // the lock past the wait (Pending() counts them). False, with Error()
    // set, when the entry could not be written whole or the path leads to
    // something that is not a history; the entry is then not kept. Never
    // compacts: that may take a while, and a caller runs it when nothing
    // waits on it.
    bool Append(const HistoryEntry& entry);

    // Writes the pending entries. True when none is left pending, or when
    // the lock is still held (they stay pending); false, with Error() set,
    // when they could not be written (they are dropped).
    bool WritePending();
    std::size_t Pending() const { return m_pending.size(); }

    // True when the last append or rewrite found the history to be
    // /dev/null: it keeps nothing.
    bool KeepsNothing() const { return m_keepsNothing; }

    // Compacts the file when it has grown past kCompactAfterLines lines.
    // Cheap while the file is too small to hold that many (its size tells);
    // past that it counts the lines it has not counted before. True when
    // nothing was needed or the file was busy (the next call tries again);
    // false, with Error() set, when a needed compaction failed.
    bool CompactIfLong();

    // The newest `newest` entries of the file, oldest first, read from its
    // end: the time and memory it takes follow the entries asked for, not
    // the file. A missing file is an empty history.
    HistoryRead Read(std::size_t newest = SIZE_MAX) const;

    // Calls `each` with every entry of the file, oldest first, as it is
    // read: the memory it takes follows the longest line, not the file. The
    // read that comes back holds no entries, only what was skipped and why
    // the file could not be read.
    HistoryRead ForEach(const std::function<void(const HistoryEntry&)>& each) const;

    // Rewrites the file atomically with the newest `keepNewest` of its
    // entries for which `keep` answers true; torn and corrupt lines are
    // dropped. The newest kKeptEntries of the entries written come back in
    // `kept`. False, with Error() set, when the file could not be replaced
    // (it is then as it was).
    bool Rewrite(const std::function<bool(const HistoryEntry&)>& keep, std::size_t keepNewest,
                 std::vector<HistoryEntry>* kept = nullptr);

    // Empties the history (an atomic rewrite keeping nothing).
    bool Clear();

    // What the last failed call met, e.g. "history.jsonl: No space left on
    // device".
    const std::string& Error() const { return m_error; }

private:
    enum class Opened { File, Nothing, Failed, Busy, Replaced };

    bool Fail(const std::string& what, int error);
    // Opens the file to read; less than 0 when it could not be opened, with
    // `read` saying why unless the file does not exist (an empty history).
    int OpenToRead(HistoryRead& read) const;
    // Opens the history for appending, locked shared, and checks what it is.
    Opened OpenToAppend(int& fd);
    // Writes `bytes` (whole lines) to the end of the file.
    bool AppendLines(const std::string& bytes);
    bool Replace(int fd, const std::string& target,
                 const std::function<bool(const HistoryEntry&)>& keep, std::size_t keepNewest,
                 std::vector<HistoryEntry>* kept);
    void NoteCounted(std::size_t size, std::size_t lines);

    std::string m_path;
    std::string m_error;
    std::optional<std::chrono::milliseconds> m_lockWait;
    std::vector<std::string> m_pending; // lines waiting for the lock
    bool m_keepsNothing = false;
    bool m_busy = false; // the last call found the lock held past the wait
    // The file last found to read as a history (device and inode).
    dev_t m_judgedDevice = 0;
    ino_t m_judgedInode = 0;
    // Counting lines reads the file: it is done only once the file is large
    // enough to hold kCompactAfterLines lines of the shortest entry, and
    // only over the bytes appended since the last count of the same file.
    std::size_t m_nextLineCountAt;
    dev_t m_countedDevice = 0;
    ino_t m_countedInode = 0;
    std::size_t m_countedBytes = 0;
    std::size_t m_countedLines = 0;
    // Lines the file must hold before the next compaction is tried.
    std::size_t m_compactAtLines = kCompactAfterLines + 1;
};

// The history file: JSON Lines (HistoryCodec.h), appended one entry at a
// time and read whole when the history is first shown.
//
// Safety:
// - Each entry goes to the file in one write(2) on a descriptor opened with
//   O_APPEND, so a crash or kill -9 loses at most the entry being written,
//   and two running programs append whole lines without losing each other's.
// - A line torn by a full disk is skipped and counted when read; an append
//   that finds the file not ending in a line break starts a new line first,
//   so the torn line never swallows the next entry.
// - The file is rewritten (compaction, Delete, Clear) into a temporary file
//   in the same folder, flushed to disk and renamed over the old one, so a
//   reader sees the old file or the new, never half of one. Appenders hold a
//   shared flock on the file they append to and the rewriter an exclusive
//   one, and an appender whose file was renamed away opens the new one: no
//   entry lands in a file that is being replaced.
#pragma once

#include "history/HistoryEntry.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The history file's path: $XDG_DATA_HOME/quillfen/Turnwise/history.jsonl,
// with ~/.local/share in place of an unset or relative XDG_DATA_HOME. Empty
// when no home folder is known either.
std::string DefaultHistoryPath();

struct HistoryRead {
    std::vector<HistoryEntry> entries; // oldest first
    std::size_t corruptLines = 0;      // torn or unreadable lines, skipped
    bool ok = true;                    // false: the file exists but could not be read
    std::string error;                 // why, when not ok
};

class HistoryStore {
public:
    // Past kCompactAfterLines lines the file is rewritten keeping the newest
    // kKeptEntries entries.
    static constexpr std::size_t kKeptEntries = 10000;
    static constexpr std::size_t kCompactAfterLines = 12000;
    // Only the last this many bytes of a larger file are read.
    static constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

    explicit HistoryStore(std::string path);

    const std::string& Path() const { return m_path; }

    // Appends the entry (its `line`, or its encoding when that is empty),
    // creating the folders and the file as needed. False, with Error() set,
    // when the entry could not be written whole. Never compacts: that may
    // take a while, and a caller runs it when nothing waits on it.
    bool Append(const HistoryEntry& entry);

    // Compacts the file when it has grown past kCompactAfterLines lines.
    // Cheap while the file is too small to hold that many (its size tells);
    // past that it counts the lines. False, with Error() set, when a needed
    // compaction failed.
    bool CompactIfLong();

    // The entries of the file, oldest first. A missing file is an empty
    // history.
    HistoryRead Read() const;

    // Rewrites the file atomically with the newest `keepNewest` of the read
    // entries for which `keep` answers true; torn and corrupt lines are
    // dropped. The entries written come back in `kept`. False, with Error()
    // set, when the file could not be replaced (it is then as it was).
    bool Rewrite(const std::function<bool(const HistoryEntry&)>& keep, std::size_t keepNewest,
                 std::vector<HistoryEntry>* kept = nullptr);

    // Empties the history (an atomic rewrite keeping nothing).
    bool Clear();

    // What the last failed call met, e.g. "history.jsonl: No space left on
    // device".
    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& what, int error);

    std::string m_path;
    std::string m_error;
    // Counting lines reads the whole file: it is done only once the file is
    // large enough to hold kCompactAfterLines lines of the shortest entry.
    std::size_t m_nextLineCountAt;
};

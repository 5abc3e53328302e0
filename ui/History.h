// The history of the window's calculations as the window holds it: records
// each successful operation to the history file as it happens, and lists
// the entries for the history window, read from the file the first time
// they are shown (never at start-up).
//
// A write that fails is said once per run ("Could not save the history!",
// with the reason); the entries the file refused stay listed until the
// program ends. No file operation here waits long on another program's lock:
// an entry that meets one is listed at once and written when the lock is
// free, a Delete or Clear that meets one fails saying the file is busy.
// Compaction runs on a thread of its own; a failed one is said once per run
// and tried again only when the file has grown by 2,000 more lines.
//
// A history that is /dev/null (or a link to it) keeps nothing and lists
// nothing.
#pragma once

#include "history/HistoryStore.h"
#include "platform/WindowPlace.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QWidget;

class CHistory : public QAbstractListModel {
    Q_OBJECT

public:
    // Keeps the history in the file at `path` (DefaultHistoryPath() for the
    // program).
    explicit CHistory(const std::string& path, QObject* parent = nullptr);
    // Writes what still waits for the lock (waiting a little for it) and
    // waits for a compaction under way.
    ~CHistory() override;
    CHistory(const CHistory&) = delete;
    CHistory& operator=(const CHistory&) = delete;

    // Whether operations are recorded (the setting KeepHistory); on until set.
    void SetKeep(bool keep) { m_keep = keep; }
    bool Keep() const { return m_keep; }

    // Records operation `op`, which has just succeeded on `state` with the
    // inverse flag `inverse` and Reflect's `axes`. A failed write shows the
    // message box over `messageParent` the first time in the run.
    void Record(CalcOp op, bool inverse, const CalcState& state,
                const std::optional<ReflectAxes>& axes, QWidget* messageParent);

    // Reads the file (its newest kKeptEntries entries) the first time it is
    // called; later calls do nothing.
    void Load();

    // As of the load: the lines skipped, and why the file could not be read
    // (empty when it could).
    std::size_t CorruptLines() const { return m_corruptLines; }
    const QString& ReadError() const { return m_readError; }

    const HistoryEntry& Entry(int row) const;

    // Removes the entries of `rows` (from the file too). False, with
    // LastError(), when the file could not be rewritten; nothing is removed.
    bool Delete(const std::vector<int>& rows);
    // Removes every entry: the file is emptied.
    bool Clear();
    const QString& LastError() const { return m_lastError; }

    const std::string& Path() const { return m_store.Path(); }

    // Where the history window stands, kept here between its openings and
    // from run to run (the application stores it with the settings), as
    // the settings file has it: the window checks it against the screens. A
    // width or height of 0 or less: where the window system puts it.
    void SetWindowPlace(const tw::KeptPlace& place) { m_windowPlace = place; }
    const tw::KeptPlace& WindowPlace() const { return m_windowPlace; }

    // The entry's line as the history window shows it; its time (local) as
    // the tooltip.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        HistoryEntry entry;
        bool saved = true; // false: the file refused it, it lives here alone
    };

    void Insert(Row row);
    void WritePending();
    void SaveFailed();
    // Starts a compaction on its own thread, unless one is under way.
    void CompactLater();
    // Says once per run that a compaction failed.
    void CompactionFailed(const std::string& error);
    // The list becomes the file's entries `kept`, then the unsaved ones.
    void Replace(std::vector<HistoryEntry> kept);

    HistoryStore m_store;
    // The compaction thread's own, so the two never share state.
    HistoryStore m_compactor;
    std::thread m_compaction;
    std::atomic<bool> m_compacting = false;
    QTimer m_pendingTimer; // retries the entries that met the lock
    QPointer<QWidget> m_messageParent;
    bool m_keep = true;
    bool m_loaded = false;
    bool m_saveFailureShown = false;
    bool m_compactFailureShown = false;
    std::vector<Row> m_rows;                  // once loaded
    std::vector<HistoryEntry> m_unsavedEarly; // refused by the file before the load
    std::size_t m_corruptLines = 0;
    QString m_readError;
    QString m_lastError;
    tw::KeptPlace m_windowPlace;
};

#include "ui/History.h"

#include "history/HistoryCodec.h"
#include "history/VisibleText.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>

namespace {

constexpr const char* kSaveFailedText = "Could not save the history!";
constexpr const char* kCompactFailedText = "Could not shorten the history file!";
// How long the window's thread waits for another program's lock on the file,
// and how often an entry that met it is tried again.
constexpr std::chrono::milliseconds kLockWait(100);
constexpr std::chrono::milliseconds kPendingRetry(250);
// How long the compaction thread, and the last write at the end, wait.
constexpr std::chrono::milliseconds kLongLockWait(2000);

QString Failure(const char* text, const std::string& reason) {
    return QString::fromUtf8(text) + QStringLiteral("\n\n") + QString::fromStdString(reason);
}

QString TimeShown(const std::string& utc) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          : QString::fromStdString(VisibleText(utc));
}

} // namespace

CHistory::CHistory(const std::string& path, QObject* parent)
    : QAbstractListModel(parent), m_store(path), m_compactor(path) {
    m_store.SetLockWait(kLockWait);
    m_compactor.SetLockWait(kLongLockWait);
    m_pendingTimer.setInterval(kPendingRetry);
    connect(&m_pendingTimer, &QTimer::timeout, this, &CHistory::WritePending);
}

CHistory::~CHistory() {
    if (m_compaction.joinable()) {
        m_compaction.join();
    }
    m_store.SetLockWait(kLongLockWait);
    m_store.WritePending();
}

void CHistory::Record(CalcOp op, bool inverse, const CalcState& state,
                      const std::optional<ReflectAxes>& axes, QWidget* messageParent) {
    if (!m_keep) {
        return;
    }
    m_messageParent = messageParent;
    HistoryEntry entry = MakeHistoryEntry(op, inverse, state, axes, HistoryTimeNow());
    entry.line = EncodeHistoryEntry(entry);
    const bool saved = m_store.Append(entry);
    if (saved && m_store.KeepsNothing()) {
        return;
    }
    if (m_loaded) {
        Insert({std::move(entry), saved});
    } else if (!saved) {
        m_unsavedEarly.push_back(std::move(entry));
    }
    if (!saved) {
        SaveFailed();
    } else if (m_store.Pending() != 0) {
        m_pendingTimer.start();
    } else {
        CompactLater();
    }
}

void CHistory::WritePending() {
    const bool written = m_store.WritePending();
    if (m_store.Pending() != 0) {
        return; // the lock is still held: the timer tries again
    }
    m_pendingTimer.stop();
    if (written) {
        CompactLater();
    } else {
        SaveFailed();
    }
}

void CHistory::SaveFailed() {
    if (!m_saveFailureShown) {
        m_saveFailureShown = true;
        tw::ShowMessageBox(Failure(kSaveFailedText, m_store.Error()), 0, m_messageParent);
    }
}

void CHistory::Insert(Row row) {
    const int at = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void CHistory::CompactLater() {
    // The list keeps to the file's limit too, dropping the oldest.
    if (m_loaded && m_rows.size() > HistoryStore::kCompactAfterLines) {
        const auto dropped = m_rows.size() - HistoryStore::kKeptEntries;
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(dropped) - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(dropped));
        endRemoveRows();
    }
    // Compaction reads and rewrites the file, and may wait for another
    // program's lock: it runs on a thread of its own. One at a time; the
    // next entry starts the next.
    if (m_compacting) {
        return;
    }
    if (m_compaction.joinable()) {
        m_compaction.join();
    }
    m_compacting = true;
    m_compaction = std::thread([this] {
        if (!m_compactor.CompactIfLong()) {
            QMetaObject::invokeMethod(
                this, [this, error = m_compactor.Error()] { CompactionFailed(error); },
                Qt::QueuedConnection);
        }
        m_compacting = false;
    });
}

void CHistory::CompactionFailed(const std::string& error) {
    if (!m_compactFailureShown) {
        m_compactFailureShown = true;
        tw::ShowMessageBox(Failure(kCompactFailedText, error), 0, m_messageParent);
    }
}

void CHistory::Load() {
    if (m_loaded) {
        return;
    }
    HistoryRead read = m_store.Read(HistoryStore::kKeptEntries);
    m_corruptLines = read.corruptLines;
    m_readError = QString::fromStdString(read.error);
    beginResetModel();
    m_rows.clear();
    for (HistoryEntry& entry : read.entries) {
        m_rows.push_back({std::move(entry), true});
    }
    for (HistoryEntry& entry : m_unsavedEarly) {
        m_rows.push_back({std::move(entry), false});
    }
    m_unsavedEarly.clear();
    m_loaded = true;
    endResetModel();
}

const HistoryEntry& CHistory::Entry(int row) const {
    return m_rows.at(static_cast<std::size_t>(row)).entry;
}

void CHistory::Replace(std::vector<HistoryEntry> kept) {
    std::vector<Row> rows;
    rows.reserve(kept.size());
    for (HistoryEntry& entry : kept) {
        rows.push_back({std::move(entry), true});
    }
    for (Row& row : m_rows) {
        if (!row.saved) {
            rows.push_back(std::move(row));
        }
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_corruptLines = 0;
    endResetModel();
}

bool CHistory::Delete(const std::vector<int>& rows) {
    Load();
    // Entries still waiting for the lock go to the file first, so the
    // rewrite finds them; while the lock is held it fails anyway.
    m_store.WritePending();
    // The file's entries to delete, by their lines, one removal each: two
    // entries with the same line (the same calculation in the same
    // millisecond) are indistinguishable, and either may go.
    std::multiset<std::string> deleted;
    std::vector<bool> gone(m_rows.size(), false);
    for (const int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
            continue;
        }
        const Row& each = m_rows[static_cast<std::size_t>(row)];
        gone[static_cast<std::size_t>(row)] = true;
        if (each.saved) {
            deleted.insert(each.entry.line);
        }
    }
    std::vector<HistoryEntry> kept;
    if (deleted.empty()) {
        for (const Row& row : m_rows) {
            if (row.saved) {
                kept.push_back(row.entry);
            }
        }
    } else {
        // Rewriting reads the file afresh: entries other programs appended
        // since the load are kept and appear.
        const bool rewritten = m_store.Rewrite(
            [&deleted](const HistoryEntry& entry) {
                const auto found = deleted.find(entry.line);
                if (found == deleted.end()) {
                    return true;
                }
                deleted.erase(found);
                return false;
            },
            SIZE_MAX, &kept);
        if (!rewritten) {
            m_lastError = QString::fromStdString(m_store.Error());
            return false;
        }
    }
    std::vector<Row> remaining;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].saved && !gone[i]) {
            remaining.push_back(std::move(m_rows[i]));
        }
    }
    m_rows = std::move(remaining);
    Replace(std::move(kept));
    return true;
}

bool CHistory::Clear() {
    m_store.WritePending(); // then cleared with the rest
    if (!m_store.Clear()) {
        m_lastError = QString::fromStdString(m_store.Error());
        return false;
    }
    beginResetModel();
    m_rows.clear();
    m_unsavedEarly.clear();
    m_loaded = true;
    m_corruptLines = 0;
    endResetModel();
    return true;
}

int CHistory::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CHistory::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const HistoryEntry& entry = Entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(HistoryLineText(entry));
    case Qt::ToolTipRole:
        return TimeShown(entry.time);
    default:
        return {};
    }
}

// The history window: every kept calculation, newest at the bottom, a filter
// box that narrows the list as one types, and the entry's uses: Enter or a
// double click asks the main window to take its operands (and, on a second
// Enter, its settings) back; Copy result, Copy line, Delete and Clear history.
// Non-modal; closing it hides it, so it opens again where it was.
#pragma once

#include "ui/HistoryRestore.h"

#include <QWidget>
#include <string>

class CHistory;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;

class CHistoryWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over `mainWindow`, which owns it and closes it
    // when it closes.
    CHistoryWindow(CHistory& history, QWidget& mainWindow);

    // Reads the history the first time, then shows the window, raised and
    // active, with the newest entry selected.
    void Present();

    // The controls, for tests and the accessibility checks.
    QLineEdit* Filter() const { return m_filter; }
    QListView* Entries() const { return m_entries; }
    QLabel* Status() const { return m_status; }

signals:
    // An entry activated: the receiver gives back its operands, or its
    // settings, and answers in the request before returning. Connect it
    // directly; an unanswered request reads as given back.
    void restoreRequested(HistoryRestoreRequest* request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnFilterChanged(const QString& text);
    void OnActivated(const QModelIndex& index);
    void OnCopyResult();
    void OnCopyLine();
    // Puts the text `textOf` gives each selected entry on the clipboard, one
    // a line; nothing when none is selected.
    void CopySelected(std::string (*textOf)(const HistoryEntry&));
    void OnDelete();
    void OnClear();
    // The selected entries' rows in the history, in list order.
    std::vector<int> SelectedRows() const;
    void SelectLast();
    // Takes the place the history keeps for the window, when it has one.
    void PlaceAsStored();
    void Say(const QString& text);

    CHistory& m_history;
    QWidget& m_mainWindow;
    QSortFilterProxyModel* m_shown = nullptr;
    QLineEdit* m_filter = nullptr;
    QListView* m_entries = nullptr;
    QLabel* m_status = nullptr;
    // The entry whose operands Enter gave back while its settings differ:
    // Enter on it again takes the settings too.
    int m_settingsOffered = -1;
    bool m_presented = false;
};

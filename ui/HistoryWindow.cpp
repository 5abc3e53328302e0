#include "ui/HistoryWindow.h"

#include "ui/History.h"
#include "ui/OperandFont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 400;

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setAccessibleName(QString::fromUtf8(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

CHistoryWindow::CHistoryWindow(CHistory& history, QWidget& mainWindow)
    : QWidget(&mainWindow, Qt::Window), m_history(history), m_mainWindow(mainWindow) {
    setWindowTitle(QStringLiteral("History"));
    setAccessibleName(QStringLiteral("History"));
    setWindowIcon(mainWindow.windowIcon());

    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setAccessibleName(QStringLiteral("Filter"));
    m_filter->setPlaceholderText(QStringLiteral("operation name or any text"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);

    m_shown = new QSortFilterProxyModel(this);
    m_shown->setSourceModel(&m_history);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_entries = new QListView(this);
    m_entries->setAccessibleName(QStringLiteral("Entries"));
    m_entries->setModel(m_shown);
    m_entries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of one font: the view need not measure 10,000.
    m_entries->setUniformItemSizes(true);
    m_entries->setFont(OperandFont(font().pointSizeF()));
    m_entries->installEventFilter(this);
    mainWindow.installEventFilter(this);

    auto* copyResult = Button("Copy &result", "Copy result", this);
    auto* copyLine = Button("Copy l&ine", "Copy line", this);
    auto* remove = Button("&Delete", "Delete", this);
    auto* clear = Button("&Clear history", "Clear history", this);

    m_status = new QLabel(this);
    m_status->setAccessibleName(QStringLiteral("Status"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A reason naming a long path wraps rather than widening the window.
    m_status->setWordWrap(true);
    // It quotes entries, which are anyone's text: never read as markup.
    m_status->setTextFormat(Qt::PlainText);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {copyResult, copyLine, remove, clear}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_entries);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    setTabOrder(m_filter, m_entries);
    resize(kDefaultWidth, kDefaultHeight);

    connect(m_filter, &QLineEdit::textChanged, this, &CHistoryWindow::OnFilterChanged);
    connect(m_entries, &QListView::activated, this, &CHistoryWindow::OnActivated);
    connect(copyResult, &QPushButton::clicked, this, &CHistoryWindow::OnCopyResult);
    connect(copyLine, &QPushButton::clicked, this, &CHistoryWindow::OnCopyLine);
    connect(remove, &QPushButton::clicked, this, &CHistoryWindow::OnDelete);
    connect(clear, &QPushButton::clicked, this, &CHistoryWindow::OnClear);
    // New results appear as they come; the list follows them when it shows
    // the newest already.
    connect(&m_history, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        QScrollBar* bar = m_entries->verticalScrollBar();
        m_entries->setProperty("followNewest", bar->value() == bar->maximum());
    });
    connect(&m_history, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_entries->property("followNewest").toBool()) {
            m_entries->scrollToBottom();
        }
    });
}

void CHistoryWindow::Present() {
    // The first time: the file is read, what the reading met is said, and
    // the window takes its stored place.
    if (!m_presented) {
        m_presented = true;
        PlaceAsStored();
        m_history.Load();
        QStringList notes;
        if (!m_history.ReadError().isEmpty()) {
            notes << QStringLiteral("Could not read the history: ") + m_history.ReadError();
        }
        if (const std::size_t corrupt = m_history.CorruptLines(); corrupt != 0) {
            notes << QStringLiteral("%1 %2 of the history file could not be read and %3 skipped.")
                         .arg(corrupt)
                         .arg(corrupt == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                         .arg(corrupt == 1 ? QStringLiteral("was") : QStringLiteral("were"));
        }
        if (!m_history.Keep()) {
            notes << QStringLiteral("Recording is off (KeepHistory=0 in the settings file).");
        }
        Say(notes.join(QLatin1Char(' ')));
    }
    show();
    raise();
    activateWindow();
    if (!m_entries->currentIndex().isValid()) {
        SelectLast();
    }
    m_entries->setFocus(Qt::ActiveWindowFocusReason);
}

void CHistoryWindow::PlaceAsStored() {
    // A stored place with too little of the window on a screen now (a
    // monitor unplugged, a file edited by hand) is not taken; a size larger
    // than the screen is cut to it.
    tw::TakeKeptPlace(*this, m_history.WindowPlace());
}

void CHistoryWindow::hideEvent(QHideEvent* event) {
    // The frame's top left and the inner size: what move and resize take.
    m_history.SetWindowPlace(tw::PlaceOf(*this));
    QWidget::hideEvent(event);
}

void CHistoryWindow::SelectLast() {
    const int rows = m_shown->rowCount();
    if (rows == 0) {
        return;
    }
    const QModelIndex last = m_shown->index(rows - 1, 0);
    m_entries->setCurrentIndex(last);
    m_entries->scrollTo(last);
}

void CHistoryWindow::Say(const QString& text) {
    m_status->setText(text);
}

void CHistoryWindow::OnFilterChanged(const QString& text) {
    m_shown->setFilterFixedString(text);
    m_settingsOffered = -1;
    SelectLast();
}

std::vector<int> CHistoryWindow::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_entries->selectionModel()->selectedIndexes()) {
        rows.push_back(m_shown->mapToSource(index).row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CHistoryWindow::OnActivated(const QModelIndex& index) {
    const int row = m_shown->mapToSource(index).row();
    if (row < 0) {
        return;
    }
    HistoryRestoreRequest request;
    request.entry = &m_history.Entry(row);
    if (row == m_settingsOffered) {
        request.withSettings = true;
        emit restoreRequested(&request);
        m_settingsOffered = -1;
        Say(request.refused.empty() ? QStringLiteral("Its settings were taken too.")
                                    : QStringLiteral("Its settings were not taken: %1.")
                                          .arg(QString::fromStdString(request.refused)));
        return;
    }
    emit restoreRequested(&request);
    if (!request.refused.empty()) {
        m_settingsOffered = -1;
        Say(QStringLiteral("Nothing was given back: %1.")
                .arg(QString::fromStdString(request.refused)));
        return;
    }
    if (request.settingsDiffer.empty()) {
        m_settingsOffered = -1;
        Say(QStringLiteral("A and B were given back."));
    } else {
        m_settingsOffered = row;
        Say(QStringLiteral("A and B were given back. It was computed with %1: press Enter "
                           "again to take these settings too.")
                .arg(QString::fromStdString(request.settingsDiffer)));
    }
}

void CHistoryWindow::OnCopyResult() {
    CopySelected([](const HistoryEntry& entry) { return entry.result; });
}

void CHistoryWindow::OnCopyLine() {
    CopySelected(HistoryLineText);
}

void CHistoryWindow::CopySelected(std::string (*textOf)(const HistoryEntry&)) {
    QStringList texts;
    for (const int row : SelectedRows()) {
        texts << QString::fromStdString(textOf(m_history.Entry(row)));
    }
    if (!texts.isEmpty()) {
        QGuiApplication::clipboard()->setText(texts.join(QLatin1Char('\n')));
    }
}

void CHistoryWindow::OnDelete() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    // The list is rebuilt: keep the place by the shown row.
    const int shownRow = m_entries->currentIndex().row();
    if (!m_history.Delete(rows)) {
        Say(QStringLiteral("Could not delete: ") + m_history.LastError());
        return;
    }
    m_settingsOffered = -1;
    const int rowsLeft = m_shown->rowCount();
    if (rowsLeft > 0) {
        m_entries->setCurrentIndex(m_shown->index(std::clamp(shownRow, 0, rowsLeft - 1), 0));
    }
    Say(rows.size() == 1 ? QStringLiteral("1 entry deleted.")
                         : QStringLiteral("%1 entries deleted.").arg(rows.size()));
}

void CHistoryWindow::OnClear() {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("History"),
                    QStringLiteral("Clear the whole history? It cannot be brought back."),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes) {
        return;
    }
    if (!m_history.Clear()) {
        Say(QStringLiteral("Could not clear the history: ") + m_history.LastError());
        return;
    }
    m_settingsOffered = -1;
    Say(QStringLiteral("The history was cleared."));
}

bool CHistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The main window closing (not being minimised, which the window system
    // does) closes this one too; a child window would otherwise stay up.
    if (watched == &m_mainWindow && event->type() == QEvent::Hide && !event->spontaneous()) {
        hide();
    }
    if (watched == m_entries && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            OnDelete();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            OnCopyLine();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CHistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter or Down in the filter box goes on to the list.
    if (m_filter->hasFocus() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Return ||
                                 event->key() == Qt::Key_Enter)) {
        m_entries->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

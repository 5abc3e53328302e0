// Runs the application in the test program with a settings store in memory.
#pragma once

#include "app/TurnwiseApp.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"
#include "res/templates/MainWindowTemplate.h"
#include "ui/TurnwiseDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace app_test {

using namespace res::mainwindow;

// What a store in memory holds and what was asked of it.
struct StoreRecord {
    std::map<QString, int> values;
    std::map<QString, QString> texts;
    std::set<QString> refusedWrites; // names whose writes fail
    std::vector<QString> reads;      // names, in order
    std::vector<QString> writes;     // names, in order, refused ones included
};

class MemoryStore : public tw::ProfileStore {
public:
    explicit MemoryStore(StoreRecord& record) : record(record) {}

    int GetProfileInt(const QString& section, const QString& name, int defaultValue) override {
        EXPECT_EQ(section, "Turnwise");
        record.reads.push_back(name);
        const auto found = record.values.find(name);
        return found != record.values.end() ? found->second : defaultValue;
    }
    bool WriteProfileInt(const QString& section, const QString& name, int value) override {
        EXPECT_EQ(section, "Turnwise");
        record.writes.push_back(name);
        if (record.refusedWrites.count(name) != 0) {
            return false;
        }
        record.values[name] = value;
        return true;
    }
    QString GetProfileString(const QString& section, const QString& name,
                             const QString& defaultValue) override {
        EXPECT_EQ(section, "Turnwise");
        record.reads.push_back(name);
        const auto found = record.texts.find(name);
        return found != record.texts.end() ? found->second : defaultValue;
    }
    bool WriteProfileString(const QString& section, const QString& name,
                            const QString& value) override {
        EXPECT_EQ(section, "Turnwise");
        record.writes.push_back(name);
        if (record.refusedWrites.count(name) != 0) {
            return false;
        }
        record.texts[name] = value;
        return true;
    }

private:
    StoreRecord& record;
};

// Sets XDG_DATA_HOME for the test's life.
class DataHome {
public:
    DataHome() : m_previous(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", m_folder.path().toUtf8());
    }
    ~DataHome() {
        if (m_previous.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", m_previous);
        }
    }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

    std::string HistoryFile() const {
        return m_folder.path().toStdString() + "/quillfen/Turnwise/history.jsonl";
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousHook = tw::SetMessageBoxHook(
            [this](const tw::MessageBoxRequest& box) { boxes.push_back(box); });
    }
    void TearDown() override { tw::SetMessageBoxHook(previousHook); }

    // Runs `app`; `steps` run once the main window is open and active, and
    // must close it.
    void Run(CTurnwiseApp& app, const std::function<void(CTurnwiseDlg&)>& steps) {
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<CTurnwiseDlg*>(tw::MainWindow());
            if (window == nullptr) {
                ADD_FAILURE() << "no main window";
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            steps(*window);
            if (window->isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                window->done(QDialog::Rejected);
            }
        });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(tw::MainWindow(), nullptr);
    }
    // Runs the application over `record`.
    void Run(StoreRecord& record, const std::function<void(CTurnwiseDlg&)>& steps) {
        CTurnwiseApp app(std::make_unique<MemoryStore>(record));
        Run(app, steps);
    }

    static void Click(CTurnwiseDlg& window, int id) {
        QTest::mouseClick(window.GetDlgItemAs<QAbstractButton>(id), Qt::LeftButton);
    }

    std::vector<tw::MessageBoxRequest> boxes;

private:
    tw::MessageBoxHook previousHook;
};

} // namespace app_test

// Shows texts readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '\'' << text.toStdString() << '\'';
}

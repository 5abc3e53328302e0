// The real program, ended by SIGTERM as a desktop session ends it, still
// writes its settings; two copies ending one after the other leave the last
// one's.
#include "platform/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QString ProgramPath() {
    QString buildDir = qEnvironmentVariable("TURNWISE_BUILD_DIR");
    if (buildDir.isEmpty()) {
        buildDir = QCoreApplication::applicationDirPath() + "/../..";
    }
    return buildDir + "/app/Turnwise";
}

// Whether process `pid` has a handler for `signal` (Linux: the SigCgt mask of
// /proc/<pid>/status).
bool CatchesSignal(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (caught & (1ull << (signal - 1))) != 0;
        }
    }
    return false;
}

// One copy of the program, offscreen, with its settings under `configHome`.
class RunningCopy {
public:
    explicit RunningCopy(const QString& configHome) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(ProgramPath(), {});
    }
    ~RunningCopy() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Waits until the program has read its settings and handles SIGTERM:
    // once the handler is in place the window is opening, and a signal waits
    // in the program's queue until the window's loop runs.
    ::testing::AssertionResult WaitUntilReady() {
        if (!program.waitForStarted(10000)) {
            return ::testing::AssertionFailure() << "did not start " << ProgramPath().toStdString();
        }
        if (!QTest::qWaitFor([&] { return CatchesSignal(program.processId(), SIGTERM); }, 30000)) {
            return ::testing::AssertionFailure() << "never caught SIGTERM";
        }
        return ::testing::AssertionSuccess();
    }

    // Sends SIGTERM and waits for a clean exit.
    ::testing::AssertionResult Terminate() {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        if (!program.waitForFinished(30000)) {
            return ::testing::AssertionFailure() << "did not end on SIGTERM";
        }
        if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
            return ::testing::AssertionFailure() << "ended with " << program.exitCode() << ": "
                                                 << program.readAllStandardError().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

private:
    QProcess program;
};

struct StoredSettings {
    int precision, angleType, onTop;
    friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
    friend std::ostream& operator<<(std::ostream& out, const StoredSettings& s) {
        return out << s.precision << "/" << s.angleType << "/" << s.onTop;
    }
};

StoredSettings ReadSettings(const QString& file) {
    tw::IniProfileStore stored(file);
    return {stored.GetProfileInt("Turnwise", "Precision", -100),
            stored.GetProfileInt("Turnwise", "AngleType", -100),
            stored.GetProfileInt("Turnwise", "OnTop", -100)};
}

void WriteSettings(const QString& file, const StoredSettings& settings) {
    tw::IniProfileStore store(file);
    ASSERT_TRUE(store.WriteProfileInt("Turnwise", "Precision", settings.precision));
    ASSERT_TRUE(store.WriteProfileInt("Turnwise", "AngleType", settings.angleType));
    ASSERT_TRUE(store.WriteProfileInt("Turnwise", "OnTop", settings.onTop));
    ASSERT_TRUE(store.Commit());
}

TEST(TurnwiseProgram, SigtermClosesTheWindowAndTheSettingsAreWritten) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    RunningCopy program(config.path());
    ASSERT_TRUE(program.WaitUntilReady());
    ASSERT_TRUE(program.Terminate());

    const QString file = config.path() + "/quillfen/Turnwise.conf";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(ReadSettings(file), (StoredSettings{2, 0, 0}));
}

// Two copies open at once, each having read different settings: whichever
// ends last leaves its values, in a file that reads whole.
TEST(TurnwiseProgram, TwoCopiesEndingOneAfterTheOtherLeaveTheLastOnesValues) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString file = config.path() + "/quillfen/Turnwise.conf";
    ASSERT_TRUE(QDir().mkpath(config.path() + "/quillfen"));

    WriteSettings(file, {5, 0, 0});
    RunningCopy first(config.path());
    ASSERT_TRUE(first.WaitUntilReady());
    WriteSettings(file, {7, 1, 0});
    RunningCopy second(config.path());
    ASSERT_TRUE(second.WaitUntilReady());

    ASSERT_TRUE(first.Terminate());
    EXPECT_EQ(ReadSettings(file), (StoredSettings{5, 0, 0}));
    ASSERT_TRUE(second.Terminate());
    EXPECT_EQ(ReadSettings(file), (StoredSettings{7, 1, 0}));
}

} // namespace

// The real program, ended by SIGTERM as a desktop session ends it, still
// writes its settings.
#include "platform/ProfileStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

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

TEST(TurnwiseProgram, SigtermClosesTheWindowAndTheSettingsAreWritten) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(ProgramPath(), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << ProgramPath().toStdString();

    // Once the handler is in place the window is opening: the signal waits in
    // the program's queue until the window's loop runs.
    const bool ready =
        QTest::qWaitFor([&] { return CatchesSignal(program.processId(), SIGTERM); }, 30000);
    if (!ready) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program never caught SIGTERM";
    }
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end on SIGTERM";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QString file = config.path() + "/quillfen/Turnwise.conf";
    ASSERT_TRUE(QFile::exists(file)) << program.readAllStandardError().toStdString();
    tw::IniProfileStore stored(file);
    EXPECT_EQ(stored.GetProfileInt("Turnwise", "Precision", -100), 2);
    EXPECT_EQ(stored.GetProfileInt("Turnwise", "AngleType", -100), 0);
    EXPECT_EQ(stored.GetProfileInt("Turnwise", "OnTop", -100), 0);
}

} // namespace

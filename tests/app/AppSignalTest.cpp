// The real program, ended by SIGTERM as a desktop session ends it, still
// writes its settings; two copies ending one after the other leave the last
// one's. A signal at any stage ends it; where the settings cannot be saved
// the signal's close says so in one line on stderr. Its command line and a
// missing display are answered before any window.
#include "platform/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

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

// The environment of a copy: settings under `configHome`, no display
// other than Qt's offscreen one, messages in English.
QProcessEnvironment ProgramEnvironment(const QString& configHome) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("LC_ALL", "C");
    return environment;
}

// The lines of the program's own messages on stderr (Qt adds some of its
// own, such as a note about XDG_RUNTIME_DIR).
QStringList OwnLines(const QByteArray& standardError) {
    QStringList own;
    for (const QString& line : QString::fromLocal8Bit(standardError).split('\n')) {
        if (line.startsWith("Turnwise:")) {
            own.append(line);
        }
    }
    return own;
}

// Waits up to 10 s for `program` to end; past that, ends it and waits for it
// all the same, so its files are never removed under it.
bool WaitForEnd(QProcess& program) {
    if (program.waitForFinished(10000)) {
        return true;
    }
    program.kill();
    program.waitForFinished(-1);
    return false;
}

// One copy of the program, offscreen, with its settings under `configHome`.
class RunningCopy {
public:
    explicit RunningCopy(const QString& configHome, const QStringList& arguments = {},
                         const std::function<void(QProcessEnvironment&)>& adjust = {}) {
        QProcessEnvironment environment = ProgramEnvironment(configHome);
        if (adjust) {
            adjust(environment);
        }
        program.setProcessEnvironment(environment);
        program.start(ProgramPath(), arguments);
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

    QProcess& Process() { return program; }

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

// A settings file that is a FIFO once made the program wait, before any
// window, for a writer that never came, and a signal could not end it then
// (its handler waited for a loop that was not running yet). Now the FIFO
// reads as no settings and a signal ends the program whatever it is doing.
TEST(TurnwiseProgram, ASignalEndsTheProgramAtEveryStage) {
    struct Case {
        int signal;
        int delayMs; // after the start
    };
    const Case cases[] = {{SIGTERM, 0},    {SIGTERM, 50}, {SIGTERM, 200},
                          {SIGTERM, 1000}, {SIGINT, 100}, {SIGHUP, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "signal " << c.signal << " after " << c.delayMs << " ms");
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(QDir().mkpath(config.path() + "/quillfen"));
        const QString file = config.path() + "/quillfen/Turnwise.conf";
        ASSERT_EQ(::mkfifo(file.toUtf8().constData(), 0600), 0);

        RunningCopy copy(config.path());
        QProcess& program = copy.Process();
        ASSERT_TRUE(program.waitForStarted(10000));
        QTest::qWait(c.delayMs);
        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(program.processId()), c.signal);
        ASSERT_TRUE(program.waitForFinished(10000)) << "still running";
        EXPECT_LT(clock.elapsed(), 5000);
        // Before the window the signal's own action ends it; once the
        // window is up it closes and says that the FIFO took no settings.
        if (program.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(program.exitCode(), 1);
            EXPECT_EQ(OwnLines(program.readAllStandardError()),
                      QStringList{"Turnwise: could not save settings to " + file +
                                  ": not a regular file"});
        } else {
            EXPECT_EQ(program.exitCode(), c.signal);
        }
        struct stat status = {};
        EXPECT_TRUE(::stat(file.toUtf8().constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }
}

// Nobody is there to read a box when the session ends: the failure is said
// in one line on stderr, with the path and the reason, and the program ends.
TEST(TurnwiseProgram, SigtermWhenTheSettingsCannotBeSavedSaysSoOnStderrAndEnds) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> make;
        QString reason;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const QString& folder) {
             QDir().mkpath(folder);
             ::mkfifo((folder + "/Turnwise.conf").toUtf8().constData(), 0600);
         },
         "not a regular file"},
        {"a file where the folder goes",
         [](const QString& folder) {
             QFile blocker(folder);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         "Not a directory"},
        {"a file over 1 MiB",
         [](const QString& folder) {
             QDir().mkpath(folder);
             QFile file(folder + "/Turnwise.conf");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Turnwise]\nPrecision=5\n" + QByteArray(1024 * 1024, ';'));
         },
         "the file is larger than 1 MiB and was left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        const QString folder = config.path() + "/quillfen";
        c.make(folder);
        const QFileInfo before(folder + "/Turnwise.conf");

        RunningCopy copy(config.path());
        ASSERT_TRUE(copy.WaitUntilReady());
        QProcess& program = copy.Process();
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(10000)) << "still running: a box nobody sees?";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(OwnLines(program.readAllStandardError()),
                  QStringList{"Turnwise: could not save settings to " + folder +
                              "/Turnwise.conf: " + c.reason});
        const QFileInfo after(folder + "/Turnwise.conf");
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), before.lastModified());
    }
}

// The command line and a missing display are answered before Qt is set up,
// so neither needs a display.
TEST(TurnwiseProgram, HelpVersionBadOptionsAndNoDisplayAreAnsweredWithoutAWindow) {
    const QString noDisplay =
        "Turnwise: no display; set DISPLAY or WAYLAND_DISPLAY, or use turnwise-calc";
    struct Case {
        const char* what;
        QStringList arguments;
        std::function<void(QProcessEnvironment&)> adjust;
        int exitCode;
        QString standardOutputStart; // empty: nothing on stdout
        QString lastErrorLine;       // of the program's own lines
        bool toDevFull = false;
    };
    const auto withoutDisplay = [](QProcessEnvironment& environment) {
        environment.remove("QT_QPA_PLATFORM");
    };
    const auto unreachableX = [](QProcessEnvironment& environment) {
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", ":4999");
    };
    const Case cases[] = {
        {"--help", {"--help"}, withoutDisplay, 0, "Usage: Turnwise", ""},
        {"-h", {"-h"}, withoutDisplay, 0, "Usage: Turnwise", ""},
        {"--version", {"--version"}, withoutDisplay, 0, "Turnwise 1.0\n", ""},
        {"--help after a bad option", {"--bogus", "--help"}, withoutDisplay, 0, "Usage:", ""},
        {"an unknown option",
         {"--bogus"},
         {},
         2,
         "",
         "Turnwise: unknown option '--bogus'; see 'Turnwise --help'"},
        {"a Qt option without its value",
         {"-platform"},
         {},
         2,
         "",
         "Turnwise: option '-platform' needs a value; see 'Turnwise --help'"},
        {"an operand",
         {"file.txt"},
         {},
         2,
         "",
         "Turnwise: unexpected argument 'file.txt'; see 'Turnwise --help'"},
        {"no display named", {}, withoutDisplay, 1, "", noDisplay},
        {"an X display that cannot be reached", {}, unreachableX, 1, "", noDisplay},
        {"--help into a full disk",
         {"--help"},
         withoutDisplay,
         1,
         "",
         "Turnwise: cannot write output: No space left on device",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        QProcessEnvironment environment = ProgramEnvironment(config.path());
        if (c.adjust) {
            c.adjust(environment);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        if (c.toDevFull) {
            program.setStandardOutputFile("/dev/full");
        }
        program.start(ProgramPath(), c.arguments);
        ASSERT_TRUE(WaitForEnd(program)) << "still running";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        if (c.standardOutputStart.isEmpty()) {
            EXPECT_TRUE(output.isEmpty()) << output.toStdString();
        } else {
            EXPECT_TRUE(output.startsWith(c.standardOutputStart)) << output.toStdString();
        }
        const QStringList own = OwnLines(program.readAllStandardError());
        EXPECT_EQ(own.isEmpty() ? QString() : own.last(), c.lastErrorLine);
        EXPECT_LE(own.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(config.path() + "/quillfen"));
    }
}

TEST(TurnwiseProgram, HelpNamesTheSettingsFileTheCommandLineCalculatorAndTheManual) {
    QProcess program;
    program.start(ProgramPath(), {"--help"});
    ASSERT_TRUE(WaitForEnd(program)) << "still running";
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    for (const char* part :
         {"--version", "quillfen/Turnwise.conf", "turnwise-calc", "Turnwise(1)", "-platform"}) {
        EXPECT_TRUE(help.contains(part)) << part;
    }
}

// Qt's own options still reach Qt: -platform picks the platform with no
// display in the environment.
TEST(TurnwiseProgram, QtsOwnOptionsStillWork) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    RunningCopy program(
        config.path(), {"-platform", "offscreen", "--reverse"},
        [](QProcessEnvironment& environment) { environment.remove("QT_QPA_PLATFORM"); });
    ASSERT_TRUE(program.WaitUntilReady());
    ASSERT_TRUE(program.Terminate());
    EXPECT_EQ(ReadSettings(config.path() + "/quillfen/Turnwise.conf"), (StoredSettings{2, 0, 0}));
}

} // namespace

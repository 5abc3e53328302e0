// The application: reads the stored settings, runs the main window, writes
// the settings back when it has closed, and ends. When they cannot be saved
// a person who closed the window is told in a box; a close that came from a
// signal (the session ending) has nobody to read one, so it is said in one
// line on stderr instead.
#pragma once

#include "platform/ProfileStore.h"

#include <QString>
#include <memory>

class CTurnwiseApp {
public:
    // The settings live in the store named by the maker word and the
    // application name.
    CTurnwiseApp() = default;
    // The settings live in `store` instead.
    explicit CTurnwiseApp(std::unique_ptr<tw::ProfileStore> store);

    // Runs the whole program: settings in, the window until it closes,
    // settings out. Returns false: there is nothing left to run afterwards.
    bool InitInstance();

    // The program's exit status after InitInstance: 0, or 1 when the
    // settings could not be saved.
    int ExitCode() const { return m_exitCode; }

    // The executable's file name without its extension.
    static QString ApplicationName();

private:
    // Keeps the settings in the INI file named after the maker word and the
    // application name (IniProfileStore::DefaultPath).
    void UseSettingsFile(const QString& maker);

    std::unique_ptr<tw::ProfileStore> m_profileStore;
    int m_exitCode = 0;
};

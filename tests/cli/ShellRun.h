// Running the built turnwise-calc through the shell, as a user or a script
// would: the command's stdout, stderr and exit status, caught in files in a
// folder of the test's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace shellrun {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// `text` as one shell word.
inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the shell command `command` with its output sent to files "out" and
// "err" in `folder`, which exists.
inline Ran Run(std::string command, const std::filesystem::path& folder) {
    command += " > " + Quote(folder / "out") + " 2> " + Quote(folder / "err");
    Ran ran;
    const int raw = std::system(command.c_str());
    ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ran.out = ReadFile(folder / "out");
    ran.err = ReadFile(folder / "err");
    return ran;
}

} // namespace shellrun

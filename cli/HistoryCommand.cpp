#include "cli/HistoryCommand.h"

#include "cli/ExitStatus.h"
#include "history/HistoryCodec.h"
#include "history/HistoryStore.h"
#include "history/VisibleText.h"

#include <algorithm>

int RunHistoryCommand(const ShowHistory& request, const std::string& path, std::ostream& out,
                      std::ostream& err) {
    if (path.empty()) {
        err << "turnwise-calc: cannot read the history: no home folder to find it in\n";
        return kExitInputOutput;
    }
    const auto print = [&](const HistoryEntry& entry) {
        if (request.json) {
            out << entry.line << '\n';
        } else {
            out << VisibleText(entry.time) << "   " << HistoryLineText(entry) << '\n';
        }
    };
    // --last N reads from the file's end, so it costs N entries; the whole
    // history is printed as it is read, so it costs the longest line. Never
    // the whole file held at once.
    HistoryRead read;
    if (request.last) {
        read = HistoryStore(path).Read(*request.last);
        if (read.ok) {
            std::for_each(read.entries.begin(), read.entries.end(), print);
        }
    } else {
        read = HistoryStore(path).ForEach(print);
    }
    if (!read.ok) {
        err << "turnwise-calc: cannot read the history: " << read.error << '\n';
        return kExitInputOutput;
    }
    if (read.corruptLines != 0) {
        err << "turnwise-calc: " << read.corruptLines
            << (read.corruptLines == 1 ? " line" : " lines") << " of " << path
            << " could not be read and " << (read.corruptLines == 1 ? "was" : "were")
            << " skipped\n";
    }
    return kExitSuccess;
}

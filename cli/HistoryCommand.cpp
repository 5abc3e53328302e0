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
    // Read from the file's end: --last N costs N entries, not the file.
    const HistoryRead read = HistoryStore(path).Read(request.last.value_or(SIZE_MAX));
    if (!read.ok) {
        err << "turnwise-calc: cannot read the history: " << read.error << '\n';
        return kExitInputOutput;
    }
    const std::size_t shown = std::min(read.entries.size(), request.last.value_or(SIZE_MAX));
    for (auto entry = read.entries.end() - static_cast<std::ptrdiff_t>(shown);
         entry != read.entries.end(); ++entry) {
        if (request.json) {
            out << entry->line << '\n';
        } else {
            out << VisibleText(entry->time) << "   " << HistoryLineText(*entry) << '\n';
        }
    }
    if (read.corruptLines != 0) {
        err << "turnwise-calc: " << read.corruptLines
            << (read.corruptLines == 1 ? " line" : " lines") << " of " << path
            << " could not be read and " << (read.corruptLines == 1 ? "was" : "were")
            << " skipped\n";
    }
    return kExitSuccess;
}

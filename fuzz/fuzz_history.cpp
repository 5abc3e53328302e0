// The history file's reader on arbitrary bytes: each line through
// DecodeHistoryEntry, and the whole as a file through HistoryStore::Read.
// Every decoded entry keeps its line, encodes again to a line that decodes to
// the same entry, and shows as a line of text; the store reads the file's
// lines exactly as they decode one by one, counting the rest as corrupt.
#include "history/HistoryCodec.h"
#include "history/HistoryStore.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

std::string TemporaryFile() {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz-history-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) {
            ::close(fd);
        }
        return std::string(name);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<HistoryEntry> expected;
    std::size_t corrupt = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        auto end = bytes.find('\n', at);
        const bool complete = end != std::string_view::npos;
        if (!complete) {
            end = bytes.size();
        }
        const std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        const std::optional<HistoryEntry> entry = DecodeHistoryEntry(line);
        if (entry) {
            if (entry->line != line) {
                std::abort();
            }
            HistoryEntry again = *entry;
            again.line.clear();
            const std::string encoded = EncodeHistoryEntry(again);
            std::optional<HistoryEntry> decoded = DecodeHistoryEntry(encoded);
            if (!decoded || encoded.find('\n') != std::string::npos) {
                std::abort();
            }
            decoded->line.clear();
            if (!(*decoded == again) || HistoryLineText(*entry).empty()) {
                std::abort();
            }
            // The line shown on a terminal and in the list acts on neither.
            for (const char ch : HistoryLineText(*entry)) {
                if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) {
                    std::abort();
                }
            }
        }
        if (line.empty()) {
            continue;
        }
        if (entry && complete) {
            expected.push_back(*entry);
        } else {
            ++corrupt;
        }
    }

    const std::string path = TemporaryFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const HistoryRead read = HistoryStore(path).Read();
    if (!read.ok || read.entries != expected || read.corruptLines != corrupt) {
        std::abort();
    }
    return 0;
}

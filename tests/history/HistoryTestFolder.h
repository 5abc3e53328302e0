// A fresh folder for one test's history file, removed afterwards.
#pragma once

#include "history/HistoryEntry.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace history_test {

class HistoryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/turnwise-history-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
        path = folder + "/quillfen/Turnwise/history.jsonl";
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    std::string path;
};

// An entry of Add numbered `n` in A, so order and loss show.
inline HistoryEntry Numbered(int n, const std::string& b = "1") {
    HistoryEntry entry;
    entry.time = "2024-05-01T10:15:00.000Z";
    entry.op = "add";
    entry.a = std::to_string(n);
    entry.b = b;
    entry.result = std::to_string(n + 1);
    return entry;
}

} // namespace history_test

// The manual page of turnwise-calc against the operation table: its
// OPERATIONS section names every operation once, no other, and says what each
// accepts; its list of the batch answers' help ids is the table's.
#include "engine/OperationTable.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef TURNWISE_CALC_MAN_PAGE
#error "TURNWISE_CALC_MAN_PAGE must name packaging/turnwise-calc.1"
#endif

namespace {

std::string ReadManual() {
    std::ifstream file(TURNWISE_CALC_MAN_PAGE);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The text as a reader sees it, for what these tests compare: "\-" is '-'.
std::string Unescaped(std::string text) {
    for (auto at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
        text.erase(at, 1);
    }
    return text;
}

// Each operation name of the OPERATIONS section with the description of its
// entry: an entry is ".TP", ".B" and the names separated by ", ", then the
// lines up to the next request.
std::multimap<std::string, std::string> OperationEntries(const std::string& manual) {
    std::multimap<std::string, std::string> entries;
    std::istringstream lines(manual);
    std::string line;
    bool inSection = false;
    std::vector<std::string> names;
    std::string description;
    const auto flush = [&] {
        for (const std::string& name : names) {
            entries.emplace(name, description);
        }
        names.clear();
        description.clear();
    };
    while (std::getline(lines, line)) {
        if (line.starts_with(".SH")) {
            flush();
            inSection = line == ".SH OPERATIONS";
        } else if (!inSection) {
            continue;
        } else if (line.starts_with(".B ")) {
            flush();
            std::istringstream list(Unescaped(line.substr(3)));
            for (std::string name; std::getline(list >> std::ws, name, ',');) {
                names.push_back(name);
            }
        } else if (line.starts_with(".")) {
            flush();
        } else {
            description += Unescaped(line) + " ";
        }
    }
    flush();
    return entries;
}

// The words the manual uses for operands of each kind.
const char* KindWord(OperandKind kind) {
    switch (kind) {
    case OperandKind::Scalar:
        return "scalar";
    case OperandKind::Vector:
        return "vector";
    case OperandKind::Rotation:
        return "rotation";
    case OperandKind::Quaternion:
        return "quaternion";
    case OperandKind::Matrix:
        return "matrix";
    case OperandKind::EulerAngles:
        return "Euler angles";
    case OperandKind::None:
        break;
    }
    return nullptr;
}

TEST(ManPage, DescribesEveryOperationOnceWithWhatItAccepts) {
    const std::string manual = ReadManual();
    ASSERT_FALSE(manual.empty()) << TURNWISE_CALC_MAN_PAGE;
    const std::multimap<std::string, std::string> entries = OperationEntries(manual);
    for (const auto& [name, description] : entries) {
        EXPECT_NE(FindOperation(name), nullptr) << "no operation " << name;
    }
    for (const OperationDescription& op : Operations()) {
        const std::string name(op.name);
        SCOPED_TRACE(name);
        ASSERT_EQ(entries.count(name), 1u);
        const std::string& description = entries.find(name)->second;
        if (op.pairs.empty()) {
            EXPECT_NE(description.find("no operand"), std::string::npos) << description;
        }
        for (const Pairing& pair : op.pairs) {
            for (const OperandKind kind : {pair.a, pair.b}) {
                if (const char* word = KindWord(kind)) {
                    EXPECT_NE(description.find(word), std::string::npos) << word;
                }
            }
        }
    }
}

// The list "(3000 add, 3001 subtract, ..., 3030 from-euler)" after "the same
// for every error of that operation".
TEST(ManPage, ListsTheHelpIdOfEveryOperationThatCanFail) {
    const std::string manual = Unescaped(ReadManual());
    const auto lead = manual.find("of that\noperation (");
    ASSERT_NE(lead, std::string::npos);
    const auto open = manual.find('(', lead);
    std::string list = manual.substr(open + 1, manual.find(')', open) - open - 1);
    std::replace(list.begin(), list.end(), '\n', ' ');
    std::map<std::string, int> listed;
    std::istringstream items(list);
    for (std::string item; std::getline(items >> std::ws, item, ',');) {
        std::istringstream pair(item);
        int id = 0;
        std::string name;
        EXPECT_TRUE(pair >> id >> name) << item;
        EXPECT_TRUE(listed.emplace(name, id).second) << name << " twice";
    }
    std::map<std::string, int> table;
    for (const OperationDescription& op : Operations()) {
        if (op.helpId != 0) {
            table.emplace(op.name, op.helpId);
        }
    }
    EXPECT_EQ(listed, table);
}

} // namespace

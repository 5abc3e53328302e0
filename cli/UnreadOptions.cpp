/*
 * Finds the options given that the chosen operation ignores and words a note for each.
 * UnreadOptionNotes walks kRequestFields, comparing what the request gave with the flags in the
 * operation's `reads`, and the helpers supply the reason that ends the note. Operation and option
 * names come from the tables, so the wording follows them.
 */
#include "cli/UnreadOptions.h"

#include "engine/RequestFields.h"

#include <algorithm>
#include <string_view>

namespace {

// The operation reads a rotation, or the quaternion or matrix of one; a
// rotation's angle is radians whatever --degrees says.
bool TurnsByRotationAngles(const OperationDescription& op) {
    // One such operand in one pairing is enough, even when other pairings take none.
    return std::any_of(op.pairs.begin(), op.pairs.end(), [](const Pairing& pair) {
        for (const OperandKind kind : {pair.a, pair.b}) {
            if (kind == OperandKind::Rotation || kind == OperandKind::Quaternion ||
                kind == OperandKind::Matrix) {
                return true;
            }
        }
        return false;
    });
}

// "only reflect reads it", "only sin, cos and tan read it".
std::string OnlyReaders(bool SettingsRead::*readBy) {
    std::vector<std::string_view> readers;
    for (const OperationDescription& op : Operations()) {
        if (op.reads.*readBy) {
            readers.push_back(op.name);
        }
    }
    std::string text = "only ";
    for (std::size_t i = 0; i < readers.size(); ++i) {
        // Three readers give "sin, cos and tan": nothing before the first, a comma before the
        // middle one, "and" before the last.
        text += i == 0 ? "" : i + 1 == readers.size() ? " and " : ", ";
        text += readers[i];
    }
    return text + (readers.size() == 1 ? " reads it" : " read it");
}

} // namespace

std::vector<std::string> UnreadOptionNotes(const CalcRequest& request) {
    const OperationDescription& op = *request.op;
    std::vector<std::string> notes;
    for (const RequestFieldRow& field : kRequestFields) {
        // A null readBy marks a field tied to no flag and must be tested first, since the last
        // test goes through that pointer.
        if (field.readBy == nullptr || !request.given[static_cast<std::size_t>(field.field)] ||
            op.reads.*field.readBy) {
            continue;
        }
        const std::string reason =
            field.readBy == &SettingsRead::angleUnit && TurnsByRotationAngles(op)
                ? "rotation angles are radians"
                : OnlyReaders(field.readBy);
        notes.push_back("turnwise-calc: " + std::string(op.name) + " does not read " +
                        std::string(field.option) + ": " + reason);
    }
    return notes;
}

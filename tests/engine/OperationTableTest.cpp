// The operation table as other code sees it: the codes, the command-line
// names, help ids and pages, the settings each reads, and the accepted kinds
// in words.
#include "engine/OperationTable.h"
#include "tests/OperationCatalogue.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The table against the catalogue, row for row in code order: a row added,
// dropped or changed in one and not the other fails here.
TEST(EngineOperationTable, MatchesTheCatalogue) {
    ASSERT_EQ(Operations().size(), std::size(catalogue::kOperations));
    const int firstCode = static_cast<int>(Operations().front().code);
    for (std::size_t i = 0; i < std::size(catalogue::kOperations); ++i) {
        const catalogue::OperationRow& row = catalogue::kOperations[i];
        SCOPED_TRACE(row.name);
        const OperationDescription* op = FindOperation(row.name);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op, &Operations()[i]);
        EXPECT_EQ(op->code, row.code);
        EXPECT_EQ(static_cast<int>(row.code), firstCode + static_cast<int>(i));
        EXPECT_EQ(FindOperation(row.code), op);
        EXPECT_EQ(op->helpId, row.helpId);
        EXPECT_EQ(op->helpPage, row.helpPage);
        EXPECT_EQ(op->reads, row.reads);
        EXPECT_NE(op->compute, nullptr);
    }
}

TEST(EngineOperationTable, RefusesUnknownNamesAndCodes) {
    for (const char* name : {"", "Add", "normalize", "inverse", "pi "}) {
        EXPECT_EQ(FindOperation(std::string_view(name)), nullptr) << name;
    }
    // The codes just outside the table, and any int that may arrive as a
    // code: the lowest ones must not overflow on the way to the table index
    // (the sanitizer build reports that).
    const int before = static_cast<int>(Operations().front().code) - 1;
    const int after = static_cast<int>(Operations().back().code) + 1;
    for (int code : {before, after, 0, -1, INT_MIN, INT_MIN + before + 1, INT_MAX}) {
        EXPECT_EQ(FindOperation(static_cast<CalcOp>(code)), nullptr) << code;
    }
}

TEST(EngineOperationTable, DescribesAcceptedKindsInTheOrderTried) {
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::Add)),
              "vector and vector; rotation and rotation; scalar and scalar");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::Multiply)),
              "scalar and scalar; scalar and vector; vector and scalar; vector and vector");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::RotateVector)),
              "vector and rotation; rotation and vector");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::Normalise)), "vector; rotation");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::Pi)), "nothing");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::FromQuaternion)), "quaternion");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::FromMatrix)), "matrix");
    EXPECT_EQ(AcceptedKindsText(*FindOperation(CalcOp::FromEuler)), "Euler angles");
}

} // namespace

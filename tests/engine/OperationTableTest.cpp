// The operation table as other code sees it: the codes, the command-line
// names and the accepted kinds in words.
#include "engine/OperationTable.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(EngineOperationTable, NamesEveryCodeOnce) {
    const std::pair<const char*, CalcOp> names[] = {{"add", CalcOp::Add},
                                                    {"subtract", CalcOp::Subtract},
                                                    {"multiply", CalcOp::Multiply},
                                                    {"divide", CalcOp::Divide},
                                                    {"dot", CalcOp::Dot},
                                                    {"cross", CalcOp::Cross},
                                                    {"angle", CalcOp::Angle},
                                                    {"length", CalcOp::Length},
                                                    {"normalise", CalcOp::Normalise},
                                                    {"reflect", CalcOp::Reflect},
                                                    {"sin", CalcOp::Sin},
                                                    {"cos", CalcOp::Cos},
                                                    {"tan", CalcOp::Tan},
                                                    {"invert", CalcOp::InvertRotation},
                                                    {"rotate", CalcOp::RotateVector},
                                                    {"convert", CalcOp::Convert},
                                                    {"pi", CalcOp::Pi},
                                                    {"quaternion", CalcOp::Quaternion},
                                                    {"matrix", CalcOp::Matrix},
                                                    {"euler", CalcOp::Euler},
                                                    {"from-quaternion", CalcOp::FromQuaternion},
                                                    {"from-matrix", CalcOp::FromMatrix},
                                                    {"from-euler", CalcOp::FromEuler}};
    ASSERT_EQ(Operations().size(), std::size(names));
    for (const auto& [name, code] : names) {
        const OperationDescription* op = FindOperation(name);
        ASSERT_NE(op, nullptr) << name;
        EXPECT_EQ(op->code, code) << name;
        EXPECT_EQ(FindOperation(code), op) << name;
        EXPECT_EQ(static_cast<int>(code), 1029 + (op - Operations().data())) << name;
        EXPECT_NE(op->compute, nullptr) << name;
    }
}

TEST(EngineOperationTable, RefusesUnknownNamesAndCodes) {
    for (const char* name : {"", "Add", "normalize", "inverse", "pi "}) {
        EXPECT_EQ(FindOperation(std::string_view(name)), nullptr) << name;
    }
    // Any int may arrive as a code; the lowest ones must not overflow on the
    // way to the table index (the sanitizer build reports that).
    for (int code : {1028, 1052, 0, -1, INT_MIN, INT_MIN + 1028, INT_MAX}) {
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

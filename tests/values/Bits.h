// Bit-exact comparison of doubles: equal IEEE patterns, so -0 differs from 0
// and a NaN matches only a NaN of the same payload.
#pragma once

#include "values/Vector3.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

inline ::testing::AssertionResult SameBits(double actual, double expected) {
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hexfloat << actual << " is not bit for bit " << expected;
}

// The three components of a vector, each bit for bit.
inline ::testing::AssertionResult SameVector(const CVector3& actual, const CVector3& expected) {
    if (SameBits(actual.x, expected.x) && SameBits(actual.y, expected.y) &&
        SameBits(actual.z, expected.z)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hexfloat << "(" << actual.x << ", " << actual.y << ", " << actual.z
           << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

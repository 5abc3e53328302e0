#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// Every text Format makes for a finite value whose integer part the text form
// carries reads back as the same kind and formats to the same text again. The
// one exception is a number shown as '-0' (a tiny negative): it reads back as
// negative zero, which shows as '0'.
class RoundTrip : public ::testing::Test {
protected:
    std::mt19937_64 random{42};

    // Magnitudes from 1e-12 to 4e9, both signs, with whole numbers and halves
    // mixed in so that ties and carries occur.
    double RandomNumber() {
        std::uniform_int_distribution<int> shape(0, 3);
        std::uniform_real_distribution<double> exponent(-12.0, 9.6);
        std::uniform_int_distribution<long> whole(-4294967295L, 4294967295L);
        switch (shape(random)) {
        case 0:
            return static_cast<double>(whole(random));
        case 1:
            return static_cast<double>(whole(random) % 1000) + 0.5;
        default: {
            const double magnitude = std::pow(10.0, exponent(random));
            return random() % 2 ? magnitude : -magnitude;
        }
        }
    }

    static bool ShowsNegativeZero(const std::string& text) {
        return (" " + text + " ").find(" -0 ") != std::string::npos;
    }

    template <typename Value> void Check(const Value& value) {
        for (int precision = 0; precision <= 9; ++precision) {
            const std::string text = value.Format(precision);
            Value read;
            ASSERT_TRUE(read.Parse(text)) << "'" << text << "'";
            if (!ShowsNegativeZero(text)) {
                EXPECT_EQ(read.Format(precision), text) << "precision " << precision;
            }
        }
    }
};

TEST_F(RoundTrip, ScalarsVectorsAndRotations) {
    for (int i = 0; i < 2000; ++i) {
        Check(CScalar(RandomNumber()));
        Check(CVector3(RandomNumber(), RandomNumber(), RandomNumber()));
        Check(CRotation(RandomNumber(), RandomNumber(), RandomNumber(), RandomNumber()));
    }
}

TEST(RoundTripExceptions, NegativeZeroShowsAsZero) {
    CScalar read;
    ASSERT_TRUE(read.Parse(CScalar(-0.001).Format(2)));
    EXPECT_EQ(read.Format(2), "0");
}

} // namespace

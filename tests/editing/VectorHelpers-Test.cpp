/*
 * Checks the static 2D vector helpers of CHitTests: dot and cross products, magnitude, subtraction
 * into an output vector, and the length of a point's normal to a line through the origin,
 * including what they give for null or zero vectors.
 */
#include "editing/CHitTests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using C = CHitTests;

TEST(VectorHelpersTest, DotCrossAndMagnitude)
{
    const struct {
        VECTOR2D p, q;
        double dot, cross, magnitudeP;
    } cases[] = {
        {{3, 4}, {10, 0}, 30.0, -40.0, 5.0},
        {{1, 0}, {0, 1}, 0.0, 1.0, 1.0},
        {{-2, 5}, {4, -3}, -23.0, -14.0, std::sqrt(29.0)},
        {{0, 0}, {7, 9}, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        // The cross product is p.x × q.y − p.y × q.x: for (3, 4) and (10, 0) that is 0 − 40 = −40.
        EXPECT_DOUBLE_EQ(C::vDotProduct(&c.p, &c.q), c.dot);
        EXPECT_DOUBLE_EQ(C::vCrossProduct(&c.p, &c.q), c.cross);
        EXPECT_DOUBLE_EQ(C::vVectorMagnitude(&c.p), c.magnitudeP);
    }
}

TEST(VectorHelpersTest, MissingVectorsGiveTheNeutralResult)
{
    const VECTOR2D v{3, 4};
    EXPECT_EQ(C::vDotProduct(nullptr, &v), 0.0);
    EXPECT_EQ(C::vDotProduct(&v, nullptr), 0.0);
    EXPECT_EQ(C::vCrossProduct(nullptr, &v), 0.0);
    EXPECT_EQ(C::vCrossProduct(&v, nullptr), 0.0);
    EXPECT_EQ(C::vVectorMagnitude(nullptr), 0.0);
    EXPECT_EQ(C::vGetLengthOfNormal(nullptr, &v), 0.0);
    EXPECT_EQ(C::vGetLengthOfNormal(&v, nullptr), 0.0);

    VECTOR2D result{-1, -1};
    // A null operand returns nullptr and leaves the output vector as it was.
    EXPECT_EQ(C::vSubtractVectors(nullptr, &v, &result), nullptr);
    EXPECT_EQ(C::vSubtractVectors(&v, nullptr, &result), nullptr);
    EXPECT_EQ(result.x, -1.0);
    EXPECT_EQ(result.y, -1.0);
}

TEST(VectorHelpersTest, SubtractSetsAndReturnsTheResult)
{
    const VECTOR2D p{5, 7};
    const VECTOR2D q{2, 10};
    VECTOR2D result;
    EXPECT_EQ(C::vSubtractVectors(&p, &q, &result), &result);
    EXPECT_EQ(result.x, 3.0);
    EXPECT_EQ(result.y, -3.0);

    // The result may be one of the operands.
    VECTOR2D a{1, 2};
    // The output aliases the first operand: (1, 2) − (2, 10) = (−1, −8).
    C::vSubtractVectors(&a, &q, &a);
    EXPECT_EQ(a.x, -1.0);
    EXPECT_EQ(a.y, -8.0);
}

TEST(VectorHelpersTest, LengthOfNormal)
{
    const struct {
        VECTOR2D a, b;
        double expected;
        const char* what;
    } cases[] = {
        {{3, 4}, {10, 0}, 4.0, "distance of a from the x axis"},
        {{0, 0}, {10, 0}, 10.0, "zero a gives the length of b"},
        {{4, 3}, {0, -2}, 4.0, "b's direction, not its length, counts"},
        {{5, 5}, {1, 1}, 0.0, "a on the line"},
        {{-6, 8}, {3, 0}, 8.0, "a behind the origin"},
        {{3, 4}, {0, 0}, 5.0, "zero b: distance to the single point"},
        {{0, 0}, {0, 0}, 0.0, "both zero"},
    };
    for (const auto& c : cases) {
        // The value is a's distance from the line through the origin along b: for a = (4, 3) and b
        // = (0, −2) that line is the y axis, so 4; a zero b gives the length of a, 5 for (3, 4).
        const double value = C::vGetLengthOfNormal(&c.a, &c.b);
        EXPECT_TRUE(std::isfinite(value)) << c.what;
        EXPECT_NEAR(value, c.expected, 1e-12) << c.what;
    }
}
} // namespace

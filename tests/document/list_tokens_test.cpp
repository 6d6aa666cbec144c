/*
 * Tests the helpers that read and write comma-ended value lists. listTokens returns each piece
 * that a comma ends, numericToken reads one piece as a decimal number or rejects it, and the field
 * helpers round and clamp a number into the range of its field. formatFloat writes plain decimals
 * that numericToken reads back to the same float, and the clean helpers turn characters that would
 * break a line or a list into spaces.
 */
#include "document/list_tokens.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace tf {
namespace {

TEST(ListTokens, PiecesBetweenCommas) {
    struct Case {
        const char* value;
        std::vector<std::string_view> tokens;
    };
    // Only pieces ended by a comma count, so "10,20" gives just "10" and a text with no comma
    // gives none. Empty pieces and spaces inside a piece are kept.
    const Case cases[] = {
        {"", {}},
        {"abc", {}},
        {"10,20", {"10"}},
        {"10,20,", {"10", "20"}},
        {",,", {"", ""}},
        {"a,,b,tail", {"a", "", "b"}},
        {" 1 , 2 ,", {" 1 ", " 2 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(listTokens(c.value), c.tokens);
    }
}

TEST(ListTokens, NumericTokens) {
    struct Case {
        std::string token;
        std::optional<double> value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Signs, a bare point on either side, exponents and outer spaces are accepted, while hex,
    // "nan", "inf" and trailing text are rejected. Too large a value becomes an infinity and too
    // small a value becomes 0, never a failure.
    const Case cases[] = {
        {"127", 127},
        {"-3", -3},
        {"+4.5", 4.5},
        {"10.25", 10.25},
        {".5", 0.5},
        {"5.", 5},
        {" 12 ", 12},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1,5", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {std::string(400, '9'), inf},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        std::optional<double> v = numericToken(c.token);
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_EQ(*v, *c.value);
        }
    }
}

TEST(ListTokens, FieldsAreRoundedAndClamped) {
    // Halves round to the even neighbour: 10.5 gives 10 and 11.5 gives 12. Integer fields clamp to
    // their range, but an infinite colour gives 0. Coordinates clamp to plus or minus
    // kCoordinateLimit, and NaN gives 0.
    EXPECT_EQ(toInt16Field(10.5), 10);
    EXPECT_EQ(toInt16Field(11.5), 12);
    EXPECT_EQ(toInt16Field(1e9), 32767);
    EXPECT_EQ(toInt16Field(-1e9), -32768);
    EXPECT_EQ(toColorField(1e12), 2147483647);
    EXPECT_EQ(toColorField(-1e12), -2147483647 - 1);
    EXPECT_EQ(toColorField(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(toByteField(4), 4);
    EXPECT_EQ(toByteField(-1), 0);
    EXPECT_EQ(toByteField(300), 255);
    EXPECT_EQ(toCoordinate(12.25), 12.25f);
    EXPECT_EQ(toCoordinate(1e300), kCoordinateLimit);
    EXPECT_EQ(toCoordinate(-std::numeric_limits<double>::infinity()), -kCoordinateLimit);
    EXPECT_EQ(toCoordinate(std::nan("")), 0.0f);
}

TEST(ListTokens, FloatTextIsPlainDecimal) {
    EXPECT_EQ(formatFloat(127.0f), "127");
    EXPECT_EQ(formatFloat(-3.0f), "-3");
    EXPECT_EQ(formatFloat(10.25f), "10.25");
    EXPECT_EQ(formatFloat(0.1f), "0.1");
    // Infinity and NaN are written as "0". Large values are written without an exponent and
    // without a comma, which would split the list.
    EXPECT_EQ(formatFloat(std::numeric_limits<float>::infinity()), "0");
    EXPECT_EQ(formatFloat(std::nanf("")), "0");
    EXPECT_EQ(formatFloat(1e20f).find_first_of("e,"), std::string::npos);
}

// Every float that the writers produce reads back as the same float.
TEST(ListTokens, FloatTextReadsBackExactly) {
    // Fixed seeds keep every run the same. Odd rounds use raw bit patterns from the whole float
    // range and skip infinities and NaNs; even rounds stay in the canvas range.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> canvas(-2000.0f, 2000.0f);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int k = 0; k < 20000; ++k) {
        float v = canvas(random);
        if (k % 2 == 1) {
            std::uint32_t b = bits(random);
            std::memcpy(&v, &b, sizeof v);
            if (!std::isfinite(v)) {
                continue;
            }
        }
        std::string text = formatFloat(v);
        ASSERT_EQ(text.find(','), std::string::npos);
        std::optional<double> back = numericToken(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(static_cast<float>(*back), v) << text;
    }
}

// Short plain decimals take a quicker road than long ones or exponents; both
// give the double the standard conversion gives, bit for bit.
TEST(ListTokens, DecimalsReadAsTheStandardConversion) {
    std::mt19937_64 random(11);
    for (int k = 0; k < 200000; ++k) {
        // Example: 5 digits with fraction 2 gives a text like "123.45". Fraction 0 gives an
        // integer, and fraction 5 starts the text with the point.
        const int digits = 1 + static_cast<int>(random() % 18);
        const int fraction = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        std::string text;
        for (int d = 0; d < digits; ++d) {
            if (fraction > 0 && d == digits - fraction) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        // The expected value is read before the sign is added and is negated afterwards. memcmp
        // then compares the bits, so the sign of a zero counts too.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const bool negative = random() % 2 == 1;
        if (negative) {
            text.insert(text.begin(), '-');
        }
        const std::optional<double> read = numericToken(text);
        ASSERT_TRUE(read) << text;
        const double wanted = negative ? -expected : expected;
        ASSERT_EQ(std::memcmp(&*read, &wanted, sizeof wanted), 0) << text;
    }
    EXPECT_TRUE(std::signbit(*numericToken("-0")));
    EXPECT_TRUE(std::signbit(*numericToken("-0.000")));
}

TEST(ListTokens, TextFieldsCannotBreakTheLine) {
    // CR, LF and NUL each become one space, so a value stays on its line. A text field keeps its
    // commas, while a font face turns a comma into a space.
    EXPECT_EQ(cleanTextField("a\r\nb"), "a  b");
    EXPECT_EQ(cleanTextField(std::string("a\0b", 3)), "a b");
    EXPECT_EQ(cleanTextField("x,y"), "x,y");
    EXPECT_EQ(cleanFaceField("Arial,Bold"), "Arial Bold");
}

} // namespace
} // namespace tf

#include "document/numeric_tokens.h"

#include "document/list_tokens.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tf {
namespace {

struct Read {
    double value;
    std::string_view text;
};

std::vector<Read> readAll(std::string_view value) {
    std::vector<Read> out;
    forEachNumericToken(value, [&](double v, std::string_view text) {
        out.push_back({v, text});
        return true;
    });
    return out;
}

// What the value's tokens read one by one give.
std::vector<Read> readOneByOne(std::string_view value) {
    std::vector<Read> out;
    for (std::string_view token : listTokens(value)) {
        if (std::optional<double> v = numericToken(token)) {
            out.push_back({*v, token});
        }
    }
    return out;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void expectSameAsOneByOne(std::string_view value) {
    const std::vector<Read> read = readAll(value);
    const std::vector<Read> wanted = readOneByOne(value);
    ASSERT_EQ(read.size(), wanted.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE(wanted[k].text);
        EXPECT_TRUE(sameBits(read[k].value, wanted[k].value)) << read[k].value;
        EXPECT_EQ(read[k].text.data(), wanted[k].text.data());
        EXPECT_EQ(read[k].text.size(), wanted[k].text.size());
    }
}

// Tokens at the edges of the quick road: eight and nine characters, the "."
// first, last or twice, signs, leading zeros, blanks, junk right after the
// digits, long and exponent forms, and tokens that hold no number.
const char* const kEdgeTokens[] = {
    "0",
    "-0",
    "+0",
    "-0.000",
    "7",
    "12345678",
    "123456789",
    "1234567.8",
    "1.2345678",
    "12345678.",
    ".12345678",
    "0.1234567",
    "99999999",
    "1.",
    ".5",
    "-.5",
    "+4.5",
    "-1.",
    ".",
    "-",
    "+",
    "",
    "1..2",
    "1.2.3",
    "..1",
    "12a",
    "1a.5",
    "1.5a",
    "a1",
    " 1",
    "1 ",
    "1\t",
    "00000012",
    "0000.0001",
    "000000000012",
    "1e5",
    "2.5E-1",
    "1e",
    "0x10",
    "nan",
    "inf",
    "-inf",
    "--5",
    "+-5",
    "123456789012345",
    "1234567890123456",
    "0.000000000000001",
    "12345.678901234",
    "9007199254740993",
    "1e999",
    "-1e999",
    "369.69998",
    "32767",
    "-32768",
    "100.3",
    "8421504",
    "16777215",
    "1/2",
    "1:2",
    "1;",
    "\xb2",
};

TEST(NumericTokens, ReadAsTheTokensOneByOne) {
    for (const char* token : kEdgeTokens) {
        SCOPED_TRACE(token);
        // The token at every place against the 64-byte blocks, in the middle
        // of a long value and among its last bytes.
        for (std::size_t lead = 0; lead < 80; ++lead) {
            std::string value(lead, ' ');
            value.append(",").append(token).append(",");
            for (int tail : {0, 3, 20, 100}) {
                std::string whole = value + std::string(static_cast<std::size_t>(tail), '5');
                if (tail > 0) {
                    whole += ",7";
                }
                expectSameAsOneByOne(whole);
            }
        }
    }
}

TEST(NumericTokens, ValuesWithoutTheFinalComma) {
    for (const char* value : {"", ",", "1", "1,2", ",,", "1,,2,", "abc", "5,-0,", "1.5,2.25,x"}) {
        SCOPED_TRACE(value);
        expectSameAsOneByOne(value);
    }
    const std::string path = std::string(200, '1') + ",2,3";
    expectSameAsOneByOne(path);
    expectSameAsOneByOne(std::string_view());
}

// Random short decimals, most of them on the quick road, read bit for bit as
// the standard conversion reads them.
TEST(NumericTokens, DecimalsReadAsTheStandardConversion) {
    std::mt19937_64 random(5);
    std::string value;
    std::vector<double> wanted;
    for (int k = 0; k < 50000; ++k) {
        const int digits = 1 + static_cast<int>(random() % 10);
        const int dot = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
        std::string text;
        for (int d = 0; d < digits; ++d) {
            if (d == dot) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (dot == digits) {
            text += '.';
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const unsigned sign = static_cast<unsigned>(random() % 4);
        if (sign == 1) {
            value += '-';
            expected = -expected;
        } else if (sign == 2) {
            value += '+';
        }
        value += text;
        value += ',';
        wanted.push_back(expected);
    }
    const std::vector<Read> read = readAll(value);
    ASSERT_EQ(read.size(), wanted.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        ASSERT_TRUE(sameBits(read[k].value, wanted[k])) << read[k].text;
    }
    expectSameAsOneByOne(value);
}

TEST(NumericTokens, StopsWhenTold) {
    const std::string value = std::string(100, '1') + ",2,3,4,";
    std::vector<double> seen;
    forEachNumericToken(value, [&](double v, std::string_view) {
        seen.push_back(v);
        return seen.size() < 2;
    });
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
} // namespace tf

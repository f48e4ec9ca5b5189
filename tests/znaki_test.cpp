#include "znaki.h"

#include <gtest/gtest.h>

namespace {

// The edges of the tables' ranges, where a search among them goes wrong first: the first and last
// range, ranges of one character, and the characters just outside them.
TEST(Znaki, DigitsAreUnicodesNumberCategories) {
  for (const char32_t cyfra : {U'0', U'9', U'\u00B2', U'\u00B9', U'\u00BD', U'\u0660', U'\u2160',
                               U'\u2460', U'\uFF10', U'\U0001D7CE', U'\U0001FBF9'}) {
    EXPECT_TRUE(jestCyfra(cyfra)) << static_cast<unsigned>(cyfra);
  }
  // The CJK numerals have numeric values, but are letters (Lo).
  for (const char32_t inny : {U'\0', U'/', U':', U'a', U'\u00B8', U'\u00BA', U'\u00BF', U'\u065F',
                              U'\u4E09', U'\u4E07', U'\U0001FBFA', U'\U0010FFFF'}) {
    EXPECT_FALSE(jestCyfra(inny)) << static_cast<unsigned>(inny);
  }
}

TEST(Znaki, SpacesAreTheSpaceSeparators) {
  for (const char32_t spacja :
       {U' ', U'\u00A0', U'\u1680', U'\u2000', U'\u200A', U'\u202F', U'\u205F', U'\u3000'}) {
    EXPECT_TRUE(jestSpacja(spacja)) << static_cast<unsigned>(spacja);
  }
  for (const char32_t inny : {U'\t', U'\n', U'\u001F', U'!', U'\u00A1', U'\u180E', U'\u200B',
                              U'\u2028', U'\u3001', U'\U0010FFFF'}) {
    EXPECT_FALSE(jestSpacja(inny)) << static_cast<unsigned>(inny);
  }
}

}  // namespace

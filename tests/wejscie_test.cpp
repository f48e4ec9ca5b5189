#include "wejscie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>

#include "wsparcie.h"

namespace {

// Whatever a read brought (one byte, or more than the buffer takes at once), the last bytes
// handed out can be put back and handed out again, the same bytes.
TEST(BuforWejscia, PutsBackTheLastBytesWhereverAReadEnded) {
  std::string tekst(20000, '\0');
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    tekst[i] = static_cast<char>('a' + i % 26);
  }
  for (const Odczyty odczyty : {Odczyty::naRaz, Odczyty::poBajcie}) {
    Zrodlo zrodlo(tekst, tekst.size(), {odczyty, Koniec::trwaly});
    BuforWejscia bufor(zrodlo);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
      ASSERT_EQ(bufor.sbumpc(), tekst[i]) << i;
      const std::size_t wstecz = std::min(i + 1, BuforWejscia::cofanie);
      for (std::size_t j = 0; j < wstecz; ++j) {
        ASSERT_EQ(bufor.sungetc(), tekst[i - j]) << i << " back " << j;
      }
      for (std::size_t j = wstecz; j > 0; --j) {
        ASSERT_EQ(bufor.sbumpc(), tekst[i + 1 - j]) << i;
      }
    }
    EXPECT_EQ(bufor.sgetc(), std::streambuf::traits_type::eof());
  }
}

}  // namespace

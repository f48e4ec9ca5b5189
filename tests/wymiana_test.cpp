#include "wymiana.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "wsparcie.h"

namespace {

// What an operation writes after the green of its lead-in, for an amount typed at its prompt.
std::string wynik(std::int32_t numer, const std::string& ilosc) {
  Sesja sesja(ilosc + "\n");
  if (!wykonajOperacje(numer, sesja.konsola)) {
    return "(input ended)";
  }
  const std::string tekst = sesja.wyjscie.str();
  const std::string zielony = "\033[1;32;40m";
  const auto poczatek = tekst.rfind(zielony);
  return poczatek == std::string::npos ? tekst : tekst.substr(poczatek + zielony.size());
}

TEST(Wymiana, CostsInSinglePrecisionRoundedToCents) {
  const struct {
    std::int32_t numer;
    const char* ilosc;
    const char* wynik;
  } przypadki[] = {
      {1, "100", "431.00zł\033[0m.\n"},
      {2, "100", "395.00zł\033[0m.\n"},
      {3, "100", "23.20€\033[0m.\n"},
      {4, "100", "91.65€\033[0m.\n"},
      {5, "100", "$25.32\033[0m.\n"},
      {6, "100", "$109.11\033[0m.\n"},
      {1, "1", "4.31zł\033[0m.\n"},
      {2, "1", "3.95zł\033[0m.\n"},
      {3, "1", "0.23€\033[0m.\n"},
      {4, "1", "0.92€\033[0m.\n"},
      {5, "1", "$0.25\033[0m.\n"},
      {6, "1", "$1.09\033[0m.\n"},
      // Where single precision shows: double arithmetic would give 6.46, 7.50 and 292.35.
      {1, "1.5", "6.47zł\033[0m.\n"},
      {2, "1.9", "7.51zł\033[0m.\n"},
      {4, "319", "292.36€\033[0m.\n"},
      // A cent away from what rewrites equal in exact arithmetic give (512.06, 324.06, 4112.41 and
      // 2265.21): a division by a rate made a product with its reciprocal; in rows 4 and 6 the two
      // steps in another order (the amount times the ratio of the rates, or divided first); the
      // formula in double, printed as it is or, in rows 4 and 6, narrowed to float (in rows 3 and
      // 5 that gives the float quotient itself).
      {3, "2207", "512.07€\033[0m.\n"},
      {4, "353.6", "324.07€\033[0m.\n"},
      {5, "16244", "$4112.40\033[0m.\n"},
      {6, "2076", "$2265.20\033[0m.\n"},
      // The product of rows 4 and 6 is rounded to float before the division; kept wider, as x87
      // arithmetic would, it gives 450.35, 2.77, 19172.11 and 8464.99.
      {4, "491.4", "450.36€\033[0m.\n"},
      {4, "3.017", "2.76€\033[0m.\n"},
      {4, "20919.445", "19172.12€\033[0m.\n"},
      {6, "7757.942", "$8465.00\033[0m.\n"},
      {1, "0", "0.00zł\033[0m.\n"},
      {1, "-0", "-0.00zł\033[0m.\n"},
      {1, "-5", "-21.55zł\033[0m.\n"},
      {3, "-5", "-1.16€\033[0m.\n"},
      {6, "1e-50", "$0.00\033[0m.\n"},
      {1, "1e38", "infzł\033[0m.\n"},
      {1, "-1e38", "-infzł\033[0m.\n"},
      {6, "3e38", "$inf\033[0m.\n"},
      {4, "-3e38", "-inf€\033[0m.\n"},
      {3, "3e38", "69605568784799073768475443934749786112.00€\033[0m.\n"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(wynik(p.numer, p.ilosc), p.wynik)
        << "operation " << p.numer << ", amount " << p.ilosc;
  }
}

TEST(Wymiana, WritesPromptAndLeadInOfTheRow) {
  Sesja sesja("2\n");
  ASSERT_TRUE(wykonajOperacje(5, sesja.konsola));
  EXPECT_EQ(sesja.wyjscie.str(),
            "Wpisz, ile złotych zamierzasz kupić: "
            "\nKoszt zakupu takiej ilości złotych wynosi: \033[1;32;40m$0.51\033[0m.\n");
}

TEST(Wymiana, StopsWhenTheInputEndsBeforeAnAmount) {
  Sesja sesja("abc\n");
  EXPECT_FALSE(wykonajOperacje(1, sesja.konsola));
  EXPECT_EQ(sesja.ile("Koszt"), 0);
}

}  // namespace

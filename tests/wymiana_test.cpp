#include "wymiana.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// What an operation writes after its lead-in, for an amount typed at its prompt.
std::string wynik(int numer, const std::string& ilosc) {
  std::istringstream wejscie(ilosc + "\n");
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};
  if (!wykonajOperacje(numer, konsola)) {
    return "(input ended)";
  }
  const std::string tekst = wyjscie.str();
  const auto zielony = tekst.rfind("\033[1;32;40m");
  return zielony == std::string::npos ? tekst : tekst.substr(zielony + 10);
}

TEST(Wymiana, CostsInSinglePrecisionRoundedToCents) {
  const struct {
    int numer;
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
  std::istringstream wejscie("2\n");
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};
  ASSERT_TRUE(wykonajOperacje(5, konsola));
  EXPECT_EQ(wyjscie.str(),
            "Wpisz, ile złotych zamierzasz kupić: "
            "\nKoszt zakupu takiej ilości złotych wynosi: \033[1;32;40m$0.51\033[0m.\n");
}

TEST(Wymiana, StopsWhenTheInputEndsBeforeAnAmount) {
  std::istringstream wejscie("abc\n");
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};
  EXPECT_FALSE(wykonajOperacje(1, konsola));
  EXPECT_EQ(wyjscie.str().find("Koszt"), std::string::npos);
}

}  // namespace

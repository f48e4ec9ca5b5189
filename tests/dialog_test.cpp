#include "dialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "wsparcie.h"

namespace {

constexpr const char* baner = "=== KANTOR WYMIANY WALUT ===";
constexpr const char* pozegnanie = "Naciśnij ENTER, aby zakończyć...";

std::string dialog(const std::string& wejscie) {
  Sesja sesja(wejscie);
  prowadzDialog(sesja.wejscie, sesja.wyjscie);
  return sesja.wyjscie.str();
}

TEST(Dialog, YesWordsStartAnotherPass) {
  for (const char* slowo :
       {"Tak", "tak", "T", "t", "Yes", "yes", "y", "Y", "taa", "yee", "ta", "Ta"}) {
    const std::string wyjscie = dialog(std::string("7\n") + slowo + "\n");
    EXPECT_EQ(wystapienia(wyjscie, baner), 2) << slowo;
    EXPECT_EQ(wystapienia(wyjscie, pozegnanie), 0) << slowo;
  }
}

TEST(Dialog, AnyOtherAnswerClosesTheDialogue) {
  for (const char* slowo : {"nie", "no", "TAK", "YES", "TA", "Tak!", "tak.", "ye", "tt",
                            "ta\xC5\x82", "\xEF\xBB\xBFtak", "n"}) {
    const std::string wyjscie = dialog(std::string("7\n") + slowo + "\n\n");
    EXPECT_EQ(wystapienia(wyjscie, baner), 1) << slowo;
    EXPECT_EQ(wystapienia(wyjscie, pozegnanie), 1) << slowo;
  }
}

TEST(Dialog, RunsAlikeEachTimeInOneProcess) {
  const std::string sesja = "1\n100\ntak\n8\nnie\n\n";
  const std::string pierwszy = dialog(sesja);
  EXPECT_EQ(dialog(sesja), pierwszy);
  // An answer left from an earlier run never starts a pass of this one.
  EXPECT_EQ(wystapienia(dialog("7\n"), baner), 1);
}

// Input that fails outright, as a read error would.
class ZepsuteWejscie : public std::streambuf {
 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }
};

TEST(Dialog, EndsWhenReadingFails) {
  ZepsuteWejscie bufor;
  std::istream wejscie(&bufor);
  std::ostringstream wyjscie;
  prowadzDialog(wejscie, wyjscie);
  const std::string tekst = wyjscie.str();
  EXPECT_EQ(wystapienia(tekst, "Podaj numer operacji (1-6): \n"), 1);
  EXPECT_EQ(tekst.substr(tekst.size() - 3), ": \n");
}

}  // namespace

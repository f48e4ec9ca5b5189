#include "dialog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "wsparcie.h"

namespace {

constexpr const char* baner = "=== KANTOR WYMIANY WALUT ===";
constexpr const char* pozegnanie = "Naciśnij ENTER, aby zakończyć...";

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

// Every transcript's input, and dialogues in which the input may end after an amount and each
// kind of blank, inside a character of two, three or four bytes, or of none that is valid, after
// a comma or after a dot, and anywhere along marks before a digit or a word.
std::vector<std::string> dialogi() {
  std::vector<std::string> wynik{
      "1\n12 \t\u00A0\u3000tak\n4\n5,5\n5 ,\nt\n6\n1.000.0\n2.5x\nnie\n\n",
      "2\n7\u2009000\n7\xE2\x80\n3\n8 \xC2\n",
      "3\n4\U0001F4B05\n4\r000\n4\U0001F4B0x\nt\n5\n6\xED\xA0\x80"
      "5\n",
      "1\n1' 000\n12 \u20AC \u200B5\n1\u00BD\n7 \u2013 tak\n4\n8 " + std::string(63, '%') + "x\n\n",
  };
  for (const auto& plik : std::filesystem::directory_iterator(KANTOR_TRANSKRYPCJE)) {
    if (plik.path().extension() == ".in") {
      std::ifstream wejscie(plik.path(), std::ios::binary);
      wynik.emplace_back(std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>());
    }
  }
  return wynik;
}

class KoniecWejscia : public ::testing::TestWithParam<Podawanie> {};

// Wherever the input ends or a read fails, and whatever would come after, the dialogue is that of
// a file holding the bytes before it.
TEST_P(KoniecWejscia, GivesTheDialogueOfTheBytesBeforeIt) {
  for (const std::string& tekst : dialogi()) {
    for (std::size_t ciecie = 0; ciecie <= tekst.size(); ++ciecie) {
      ASSERT_EQ(dialog(tekst, ciecie, GetParam()), dialogZPliku(tekst.substr(0, ciecie)))
          << "input before the end: " << ::testing::PrintToString(tekst.substr(0, ciecie));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Wejscie, KoniecWejscia, ::testing::ValuesIn(kazdePodawanie),
                         ::testing::PrintToStringParamName());

}  // namespace

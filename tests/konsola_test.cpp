#include "konsola.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "stan.h"
#include "wsparcie.h"

namespace {

constexpr const char* bladNumeru = "nie jest liczbą całkowitą";
constexpr const char* bladIlosci = "nie jest poprawną liczbą";
constexpr const char* zachetaNumeru = "Podaj numer operacji (1-6): ";

// `ile` times `znak`.
std::string znaki(std::size_t ile, const std::string& znak) {
  std::string wynik;
  for (std::size_t i = 0; i < ile; ++i) {
    wynik += znak;
  }
  return wynik;
}
// Blank lines that the amount's read skips, so that what follows the number straddles the end of
// the input buffer's first read (8,192 bytes) even when the input comes all at once.
const std::string dalekoPrzed(8170, '\n');

// Every table runs with its input there at once and arriving one byte per read, and ending for
// good, with a Ctrl-D followed by more, or with a failing read followed by more: none of that may
// change a value, a refusal or what is left for the next read.
class Wczytywanie : public ::testing::TestWithParam<Podawanie> {};
using NumerOperacji = Wczytywanie;
using IloscWaluty = Wczytywanie;
using Odpowiedz = Wczytywanie;
using PauzaKoncowa = Wczytywanie;

TEST_P(NumerOperacji, AcceptsAnIntegerThatEndsItsLine) {
  const struct {
    const char* wejscie;
    int numer;
  } przypadki[] = {
      {"3\n", 3},
      {"  \t3\n", 3},
      {"+3\n", 3},
      {"03\n", 3},
      {"\n\n3\n", 3},
      {"7\n", 7},
      {"-1\n", -1},
      {"-2147483648\n", INT_MIN},
      {"2147483647\n", INT_MAX},
  };
  for (const auto& p : przypadki) {
    Sesja sesja(std::string(p.wejscie) + "reszta", GetParam());
    ASSERT_TRUE(wczytajNumerOperacji(sesja.konsola)) << p.wejscie;
    EXPECT_EQ(wyborUzytkownika, p.numer) << p.wejscie;
    EXPECT_EQ(sesja.ile(zachetaNumeru), 1) << p.wejscie;
    EXPECT_EQ(sesja.ile(bladNumeru), 0) << p.wejscie;
    // The line feed stays for the next read.
    EXPECT_EQ(sesja.reszta(), "\nreszta") << p.wejscie;
  }
}

TEST_P(NumerOperacji, RefusesTheWholeLineAndShowsTheMenuAgain) {
  std::vector<std::string> odrzucane{
      "3 ", "3\t", "3abc", "3.5", "3,5", "abc", "-", "+", "- 3", "3\r", "3\x01", "2147483648",
      "-2147483649", "99999999999999999999",
      // Longer than the closing pause's limit, and than one read of the input buffer.
      "3" + std::string(20000, 'x')};
  // Each byte from 0x80 on after the number: none is a line feed, whatever its low seven bits.
  for (int bajt = 0x80; bajt <= 0xFF; ++bajt) {
    odrzucane.push_back("3" + std::string(1, static_cast<char>(bajt)));
  }
  for (const std::string& wiersz : odrzucane) {
    Sesja sesja(wiersz + " więcej\n5\n", GetParam());
    ASSERT_TRUE(wczytajNumerOperacji(sesja.konsola)) << wiersz;
    EXPECT_EQ(wyborUzytkownika, 5) << wiersz;
    EXPECT_EQ(sesja.ile(bladNumeru), 1) << wiersz;
    EXPECT_EQ(sesja.ile("Opcje wymiany:"), 2) << wiersz;
    EXPECT_EQ(sesja.ile(zachetaNumeru), 2) << wiersz;
  }
}

TEST_P(NumerOperacji, EndsWithoutComplaintWhenTheInputEnds) {
  // Only a refused line that a line feed ends is answered, and only then is the menu shown again.
  const struct {
    const char* wejscie;
    int bledy;
    int zachety;
  } przypadki[] = {
      {"", 0, 1},     {" \n\t\n", 0, 1}, {"-", 0, 1},  {"+", 0, 1},    {"3", 0, 1},
      {"  42", 0, 1}, {"abc", 0, 1},     {"3 ", 0, 1}, {"3abc", 0, 1}, {"abc\n-", 1, 2},
  };
  for (const auto& p : przypadki) {
    Sesja sesja(p.wejscie, GetParam());
    EXPECT_FALSE(wczytajNumerOperacji(sesja.konsola)) << p.wejscie;
    EXPECT_EQ(sesja.ile(bladNumeru), p.bledy) << p.wejscie;
    EXPECT_EQ(sesja.ile(zachetaNumeru), p.zachety) << p.wejscie;
  }
}

TEST_P(IloscWaluty, AcceptsANumberAndLeavesWhatFollowsIt) {
  const struct {
    std::string wejscie;
    float ilosc;
    std::string reszta;
  } przypadki[] = {
      {"12\n", 12.0F, "\n"},
      {"12.50\n", 12.5F, "\n"},
      {"1e3\n", 1000.0F, "\n"},
      {"-5\n", -5.0F, "\n"},
      {"0\n", 0.0F, "\n"},
      {".5\n", 0.5F, "\n"},
      {"\n\n 7\n", 7.0F, "\n"},
      {"1e-50\n", 0.0F, "\n"},
      {"1E+2\n", 100.0F, "\n"},
      {"100", 100.0F, ""},
      // What follows the number is the next read's when a word or the line's end comes before any
      // other digit: the blanks right after the number are taken, the marks before the word kept.
      {"12abc\n", 12.0F, "abc\n"},
      {"12x\n", 12.0F, "x\n"},
      {"12 tak\n", 12.0F, "tak\n"},
      {"12 z\u0142\n", 12.0F, "z\u0142\n"},
      {"12 EUR\n", 12.0F, "EUR\n"},
      {"12 % tak\n", 12.0F, "% tak\n"},
      {"12 - tak 5\n", 12.0F, "- tak 5\n"},
      {"12 \u20AC \u0105b\n", 12.0F, "\u20AC \u0105b\n"},
      // A CJK numeral is a letter to Unicode, so a mark here.
      {"12 \u4E09\n", 12.0F, "\u4E09\n"},
      // Just outside the digits, after blanks and after a comma.
      {"12 /\n", 12.0F, "/\n"},
      {"12 :\n", 12.0F, ":\n"},
      {"12 ,\n", 12.0F, ",\n"},
      {"12 ,/\n", 12.0F, ",/\n"},
      {"12 ,:\n", 12.0F, ",:\n"},
      // A no-break space is a blank; characters that only start like one are left whole.
      {"12\u00A0tak\n", 12.0F, "tak\n"},
      {"12\u202F\u00A0abc\n", 12.0F, "abc\n"},
      {"12 \u20AC\n", 12.0F, "\u20AC\n"},
      {"12 \u2013 tak\n", 12.0F, "\u2013 tak\n"},
      {"12\u00B0\n", 12.0F, "\u00B0\n"},
      {"12 \t \n", 12.0F, "\n"},
      {"12  ", 12.0F, ""},
      // A lead byte as the input's last byte is put back, and is what the next read gets.
      {"12\xC2", 12.0F, "\xC2"},
      {"12 \xE2\x80", 12.0F, "\xE2\x80"},
      // Characters next to the space separators in Unicode are no blanks: zero width space, line
      // separator, word joiner, ideographic comma.
      {"12\u200Babc\n", 12.0F, "\u200Babc\n"},
      {"12 \u2028 tak\n", 12.0F, "\u2028 tak\n"},
      {"12 \u3001\n", 12.0F, "\u3001\n"},
      // A line from a Windows file: the carriage return is a blank.
      {"12\r\n", 12.0F, "\n"},
      // Marks with no digit after them, and an ASCII letter with or without one.
      {"12%\n", 12.0F, "%\n"},
      {"12\u20AC\n", 12.0F, "\u20AC\n"},
      {"12'\n", 12.0F, "'\n"},
      {"12-\n", 12.0F, "-\n"},
      {"12x5\n", 12.0F, "x5\n"},
      {"12tak\n", 12.0F, "tak\n"},
      // The edges of the ASCII letters, each before a digit.
      {"12A5\n", 12.0F, "A5\n"},
      {"12Z9\n", 12.0F, "Z9\n"},
      {"12a5\n", 12.0F, "a5\n"},
      {"12z5\n", 12.0F, "z5\n"},
      // A character of four bytes before a letter is put back whole; one cut short by the end too.
      {"12\U0001F4B0x\n", 12.0F, "\U0001F4B0x\n"},
      {"12\xF0\x9F\x92", 12.0F, "\xF0\x9F\x92"},
      // Bytes that are no UTF-8 character before a word: a cut-short character, a UTF-16
      // surrogate, an overlong form.
      {"12\xE2\x80x\n", 12.0F, "\xE2\x80x\n"},
      {"12\xED\xA0\x80x\n", 12.0F, "\xED\xA0\x80x\n"},
      {"12\xC0\x80x\n", 12.0F, "\xC0\x80x\n"},
      // A word or the line's end as far as the reach past the blanks, in marks of one and of three
      // bytes, in bytes that start no character and in characters cut short, each counting the
      // bytes it takes, across a refill of the input buffer however the reads come.
      {dalekoPrzed + "12 " + znaki(63, "%") + "x\n", 12.0F, znaki(63, "%") + "x\n"},
      {dalekoPrzed + "12\t" + znaki(21, "\u20AC") + "\n", 12.0F, znaki(21, "\u20AC") + "\n"},
      {dalekoPrzed + "12 " + znaki(63, "\x80") + "x\n", 12.0F, znaki(63, "\x80") + "x\n"},
      {dalekoPrzed + "12" + znaki(31, "\xE2\x80") + "x", 12.0F, znaki(31, "\xE2\x80") + "x"},
      {dalekoPrzed + "12" + znaki(21, "\xF0\x9F\x92") + "x", 12.0F,
       znaki(21, "\xF0\x9F\x92") + "x"},
      // A dot is the decimal point; one more, without a digit after it, ends the number.
      {"1.000\n", 1.0F, "\n"},
      {"12.\n", 12.0F, "\n"},
      {"12.abc\n", 12.0F, "abc\n"},
      {"12.5.\n", 12.5F, ".\n"},
  };
  for (const auto& p : przypadki) {
    Sesja sesja(p.wejscie, GetParam());
    ASSERT_TRUE(wczytajIloscWaluty(sesja.konsola, "Ile? ")) << p.wejscie;
    EXPECT_EQ(iloscWaluty, p.ilosc) << p.wejscie;
    EXPECT_EQ(sesja.reszta(), p.reszta) << p.wejscie;
    EXPECT_EQ(sesja.wyjscie.str(), "Ile? ") << p.wejscie;
  }
}

TEST_P(IloscWaluty, RefusesTheWholeLineAndAsksAgain) {
  using namespace std::string_literals;
  const std::string odrzucane[] = {
      "abc", "1e39", "-1e39", "12e", "12e+", "12E-", ".", "-", "e5", "inf", "nan",
      // Written the Polish way: a decimal comma, or digits grouped by blanks.
      "12,5", "12,", "1,000", "1e3,5", "-0,5", "1 000", "2\t500", "12 345,67", "1 2 3", "7  \t 1",
      "1 9", "5 999",
      // The same with no-break spaces, and a decimal comma after blanks.
      "1\u00A0000", "1\u202F000", "12\u00A0345,67", "1\u00A0 000", "12 ,5", "12\t,0", "12  ,9",
      // Groups of digits divided by dots: no one number.
      "1.000.000", "12.5.3", "1e3.5", "12..5",
      // A digit after blanks is enough, whatever follows it.
      "1 5\0"s,
      // Another digit before a word, past blanks and marks: a sign, a dash, a currency, a mark and
      // a blank, invisible characters, direction marks, a decimal point or comma among blanks,
      // bytes that are no character.
      "12 -5", "1 -5", "12\r-5", "12 \u2013 5", "12 \u20AC 5", "12 %%% 5", "1' 000", "1 '000",
      "12\u2019 000", "1\u200B\u200B000", "1\u00AD\u00AD000", "1\u200B 000", "1\u00A0\u200B000",
      "1\u200F,234", "1\u200E.234,56", "12 .5", "12 , 5", "12 \u2028 5", "12 \xC2"s + "5",
      "12\xE2\x80"s + "5", "12\xED\xA0\x80"s + "5", "12\xC0\x80"s + "5",
      // Any character of Unicode's number categories is a digit: a vulgar fraction, a
      // superscript, fullwidth and Arabic-Indic digits, a Roman numeral, a circled number, a
      // digit of four bytes.
      "1\u00BD", "10\u00B2", "1\uFF12\uFF13", "1\u0662\u0663", "1\u216B", "1 \u2460", "1\U0001D7CE",
      // A line that has not settled within the reach past the blanks, across a refill of the input
      // buffer.
      dalekoPrzed + "12 " + znaki(64, "%") + "x", dalekoPrzed + "12" + znaki(22, "\u20AC") + "x",
      dalekoPrzed + "12 " + znaki(64, "\x80") + "x",
      dalekoPrzed + "12" + znaki(32, "\xE2\x80") + "x",
      dalekoPrzed + "12" + znaki(22, "\xF0\x9F\x92") + "x",
      // A digit right after one mark: grouping marks, invisible characters between digits, signs
      // and other marks, whitespace within a line, any other character but an ASCII letter.
      "1'000", "1\u2019000", "1_000", "1\u200B000", "1\u2060000", "1\uFEFF000", "1/2", "5+5", "1-2",
      "12:30", "1\r000", "1\v000", "1\f000", "12\u20AC5", "12\u01055", "1\U0001F4B05",
      "12\x01"s + "5", "12\0"s + "5",
      // The characters just outside the ASCII letters are marks.
      "12@5", "12[5", "12`5", "12{5",
      // A byte that starts no valid sequence, then a digit.
      "12\x80"s + "5", "12\xC2"s + "5", "12\xE2"s + "5", "12\xFF"s + "5",
      // Longer than the closing pause's limit, and than one read of the input buffer.
      "x" + std::string(20000, '5')};
  for (const std::string& wiersz : odrzucane) {
    Sesja sesja(wiersz + " 3\n7\n", GetParam());
    ASSERT_TRUE(wczytajIloscWaluty(sesja.konsola, "Ile? ")) << wiersz;
    EXPECT_EQ(iloscWaluty, 7.0F) << wiersz;
    EXPECT_EQ(sesja.ile(bladIlosci), 1) << wiersz;
    EXPECT_EQ(sesja.ile("Ile? "), 2) << wiersz;
    EXPECT_EQ(sesja.ile("Opcje wymiany:"), 0) << wiersz;
  }
}

TEST_P(IloscWaluty, TakesALinesWhitespaceAndEverySpaceSeparatorAsABlank) {
  // The whitespace within a line, and Unicode's space separators (general category Zs), as text
  // may put them between groups of digits.
  for (const char* odstep :
       {" ",      "\t",     "\r",     "\v",     "\f",     "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
        "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"}) {
    const std::string wiele = std::string(odstep) + odstep;
    Sesja slowo("12" + wiele + "tak\n", GetParam());
    ASSERT_TRUE(wczytajIloscWaluty(slowo.konsola, "Ile? ")) << odstep;
    EXPECT_EQ(iloscWaluty, 12.0F) << odstep;
    EXPECT_EQ(slowo.reszta(), "tak\n") << odstep;

    for (const std::string& grupy : {"1" + wiele + "000", "12" + std::string(odstep) + ",5"}) {
      Sesja sesja(grupy + "\n7\n", GetParam());
      ASSERT_TRUE(wczytajIloscWaluty(sesja.konsola, "Ile? ")) << grupy;
      EXPECT_EQ(iloscWaluty, 7.0F) << grupy;
      EXPECT_EQ(sesja.ile(bladIlosci), 1) << grupy;
    }
  }
}

TEST_P(IloscWaluty, EndsWithoutComplaintWhenTheInputEnds) {
  for (const char* tekst : {"", "\n \n", "12e", "12e+", "abc", "-", "12,5", "1 000", "1\u00A0000",
                            "12 ,5", "1\u3000000", "1.000.000", "1'000", "1\u2060000",
                            "1\U0001F4B05", "12 -5", "1 '000", "1\u00BD"}) {
    Sesja sesja(tekst, GetParam());
    EXPECT_FALSE(wczytajIloscWaluty(sesja.konsola, "Ile? ")) << tekst;
    EXPECT_EQ(sesja.wyjscie.str(), "Ile? ") << tekst;
  }
}

TEST_P(Odpowiedz, AsksAndTakesOneWordLeavingTheRestOfTheLine) {
  constexpr const char* pytanie = "\nCzy chcesz ponownie zakupić walutę? (tak / nie): ";
  Sesja sesja("\n  \n tak 3\n", GetParam());
  ASSERT_TRUE(wczytajOdpowiedz(sesja.konsola));
  EXPECT_EQ(odpowiedz, "tak");
  EXPECT_EQ(sesja.reszta(), " 3\n");
  EXPECT_EQ(sesja.wyjscie.str(), pytanie);

  Sesja pusta(" \n\n", GetParam());
  EXPECT_FALSE(wczytajOdpowiedz(pusta.konsola));
  EXPECT_EQ(pusta.wyjscie.str(), pytanie);
}

TEST_P(PauzaKoncowa, DiscardsAtMost256CharactersBeforeTheEnter) {
  const struct {
    std::string wejscie;
    std::string reszta;
  } przypadki[] = {
      {"\n\nX", "X"},                            // the answer's line feed, then ENTER
      {std::string(255, 'a') + "\n\nX", "X"},    // 256 with the line feed
      {std::string(256, 'a') + "\n\nX", "\nX"},  // the 257th character is taken
      {std::string(300, 'a') + "\nX", std::string(43, 'a') + "\nX"},
      {"", ""},
  };
  for (const auto& p : przypadki) {
    Sesja sesja(p.wejscie, GetParam());
    czekajNaEnter(sesja.konsola);
    EXPECT_EQ(sesja.reszta(), p.reszta) << p.wejscie.size();
    EXPECT_EQ(sesja.wyjscie.str(), "");
  }
}

const auto sposoby = ::testing::ValuesIn(kazdePodawanie);
INSTANTIATE_TEST_SUITE_P(Wejscie, NumerOperacji, sposoby, ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Wejscie, IloscWaluty, sposoby, ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Wejscie, Odpowiedz, sposoby, ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Wejscie, PauzaKoncowa, sposoby, ::testing::PrintToStringParamName());

}  // namespace

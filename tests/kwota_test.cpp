#include "kwota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ios>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "konsola.h"
#include "stan.h"
#include "wsparcie.h"
#include "znaki.h"

namespace {

// `kod` in `bajty` bytes as Unicode lays out a code point's bits in UTF-8 (the standard's table of
// bit distributions): 0xxxxxxx, 110yyyyy 10xxxxxx, 1110zzzz 10yyyyyy 10xxxxxx,
// 11110uuu 10uuzzzz 10yyyyyy 10xxxxxx. Given more bytes than it needs, this is an overlong form,
// and given a surrogate or a value above U+10FFFF, a form of nothing: both are ill-formed.
std::string utf8(char32_t kod, int bajty) {
  if (bajty == 1) {
    return {static_cast<char>(kod)};
  }
  std::string wynik(static_cast<std::size_t>(bajty), '\0');
  for (int i = bajty - 1; i > 0; --i) {
    wynik[static_cast<std::size_t>(i)] = static_cast<char>(0x80U | (kod & 0x3FU));
    kod >>= 6U;
  }
  wynik[0] = static_cast<char>((0xFF00U >> static_cast<unsigned>(bajty)) | kod);
  return wynik;
}
// The shortest form, the only well-formed one.
std::string utf8(char32_t kod) {
  return utf8(kod, kod < 0x80 ? 1 : kod < 0x800 ? 2 : kod < 0x10000 ? 3 : 4);
}

bool surogat(char32_t kod) { return kod >= 0xD800 && kod <= 0xDFFF; }

// The standard's examples, and the first and last code point of each row of its table of
// well-formed sequences; then an overlong form and a surrogate's.
TEST(Utf8, TheTestsEncoderGivesTheStandardsExamples) {
  const struct {
    char32_t kod;
    const char* bajty;
  } przypadki[] = {
      {0x007F, "\x7F"},
      {0x0080, "\xC2\x80"},
      {0x07FF, "\xDF\xBF"},
      {0x0800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x0024, "$"},
      {0x00A2, "\xC2\xA2"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xD55C, "\xED\x95\x9C"},
      {0x10348, "\xF0\x90\x8D\x88"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(utf8(p.kod), p.bajty) << std::hex << static_cast<unsigned>(p.kod);
  }
  EXPECT_EQ(utf8(U'/', 2), "\xC0\xAF");
  EXPECT_EQ(utf8(0xD800, 3), "\xED\xA0\x80");
}

// One amount line, `po` being what follows its number, and what the amount entry must make of it:
// refuse it, or price it and leave `reszta` of the line for the next read.
struct Wiersz {
  std::string po;
  bool odrzucony;
  std::string reszta;
};

// The blanks the amount entry takes right after a number: the whitespace within a line and every
// space separator.
bool odstep(char32_t kod) {
  return kod == '\t' || kod == '\r' || kod == '\v' || kod == '\f' || jestSpacja(kod);
}

// Every `krok`-th code point, well-formed, after a number and a space and before a letter:
// refused just when it is a digit; a blank is taken; any other character is left whole.
std::vector<Wiersz> kazdyZnak(char32_t krok) {
  std::vector<Wiersz> wiersze;
  wiersze.reserve(0x110000 / krok + 1);
  for (char32_t kod = 0; kod <= 0x10FFFF; kod += krok) {
    if (surogat(kod)) {
      continue;
    }
    const std::string znak = utf8(kod);
    wiersze.push_back({" " + znak + "x", jestCyfra(kod), (odstep(kod) ? "" : znak) + "x"});
  }
  return wiersze;
}

// Each lead byte, then each byte just outside the range its well-formed sequences take as their
// second byte, then every run of continuation bytes that completes its length: the lead, the
// outsider and each byte after them are marks of their own, whatever they would decode to were
// that range one byte wider. The leads, their lengths and ranges are those of the encoder's output.
void drugiSpozaZakresu(std::vector<std::string>& ciagi) {
  struct Wiodacy {
    std::size_t dlugosc = 0;
    unsigned drugiOd = 0xFF;
    unsigned drugiDo = 0;
  };
  std::map<unsigned, Wiodacy> wiodace;
  for (char32_t kod = 0x80; kod <= 0x10FFFF; ++kod) {
    if (surogat(kod)) {
      continue;
    }
    const std::string znak = utf8(kod);
    Wiodacy& wiodacy = wiodace[static_cast<unsigned char>(znak[0])];
    const unsigned drugi = static_cast<unsigned char>(znak[1]);
    wiodacy.dlugosc = znak.size();
    wiodacy.drugiOd = std::min(wiodacy.drugiOd, drugi);
    wiodacy.drugiDo = std::max(wiodacy.drugiDo, drugi);
  }
  std::array<std::vector<std::string>, 3> ogony{{{""}, {}, {}}};  // by their number of bytes
  for (std::size_t bajty = 1; bajty < ogony.size(); ++bajty) {
    for (const std::string& krotszy : ogony[bajty - 1]) {
      for (unsigned dalszy = 0x80; dalszy <= 0xBF; ++dalszy) {
        ogony[bajty].push_back(krotszy + static_cast<char>(dalszy));
      }
    }
  }
  for (const auto& [bajt, wiodacy] : wiodace) {
    for (const unsigned obok : {wiodacy.drugiOd - 1, wiodacy.drugiDo + 1}) {
      const std::string poczatek{static_cast<char>(bajt), static_cast<char>(obok)};
      const std::vector<std::string>& dalsze = ogony[wiodacy.dlugosc - 2];
      std::transform(dalsze.begin(), dalsze.end(), std::back_inserter(ciagi),
                     [&](const std::string& ogon) { return poczatek + ogon; });
    }
  }
}

// Byte sequences that are no character: whatever a letter or a digit after them makes of the line,
// they do not, and they are left for the next read as they came.
std::vector<std::string> zleCiagi() {
  std::vector<std::string> ciagi;
  // Bytes that start no sequence, alone: continuation bytes, the leads of overlong forms only, and
  // those of forms beyond U+10FFFF or of five and six bytes.
  for (unsigned bajt = 0x80; bajt <= 0xFF; ++bajt) {
    if (bajt <= 0xBF || bajt == 0xC0 || bajt == 0xC1 || bajt >= 0xF5) {
      ciagi.emplace_back(1, static_cast<char>(bajt));
    }
  }
  for (char32_t kod = 0; kod < 0x10000; ++kod) {
    for (int bajty = 2; bajty <= 4; ++bajty) {  // overlong forms
      if (utf8(kod).size() < static_cast<std::size_t>(bajty)) {
        ciagi.push_back(utf8(kod, bajty));
      }
    }
    if (surogat(kod)) {
      ciagi.push_back(utf8(kod, 3));
    }
  }
  // Above U+10FFFF, as far as a lead byte of four-byte sequences goes.
  for (char32_t kod = 0x110000; kod < 0x140000; ++kod) {
    ciagi.push_back(utf8(kod, 4));
  }
  // Every well-formed sequence cut short after each of its bytes but the last, which one code
  // point in 64 shows, all but their last byte being alike; cut short by what follows, or by the
  // bytes just outside the continuation bytes, which would complete it were they let in.
  std::set<std::string> urwane;
  for (char32_t kod = 0x80; kod <= 0x10FFFF; kod += 0x40) {
    const std::string znak = utf8(kod);
    for (std::size_t bajty = 1; !surogat(kod) && bajty < znak.size(); ++bajty) {
      urwane.insert(znak.substr(0, bajty));
    }
  }
  for (const std::string& urwany : urwane) {
    ciagi.insert(ciagi.end(), {urwany, urwany + "\x7F", urwany + "\xC0"});
  }
  drugiSpozaZakresu(ciagi);
  return ciagi;
}

// Every `krok`-th of them before a letter, and before a digit.
std::vector<Wiersz> zleCiagiPrzedLiteraICyfra(std::size_t krok) {
  const std::vector<std::string> ciagi = zleCiagi();
  std::vector<Wiersz> wiersze;
  wiersze.reserve(2 * (ciagi.size() / krok + 1));
  for (std::size_t i = 0; i < ciagi.size(); i += krok) {
    wiersze.push_back({ciagi[i] + "x", false, ciagi[i] + "x"});
    wiersze.push_back({ciagi[i] + "5", true, ""});
  }
  return wiersze;
}

// Runs the lines through one console, each after the rest of the one before, as a clerk would
// type them at the amount prompt. Each line's number is its own, so a line priced is told from
// the next one read in its place; a refused line is followed by a line holding 0, which the entry
// must then take.
void sprawdzWiersze(const std::vector<Wiersz>& wiersze, Podawanie podawanie) {
  std::string tekst;
  tekst.reserve(16 * wiersze.size());
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    tekst += std::to_string(i + 1) + wiersze[i].po + "\n" + (wiersze[i].odrzucony ? "0\n" : "");
  }
  Sesja sesja(tekst, podawanie);
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const Wiersz& wiersz = wiersze[i];
    // Called only by a failing assertion: describing every line would take longer than the run.
    const auto opis = [&] { return ::testing::PrintToString(std::to_string(i + 1) + wiersz.po); };
    ASSERT_TRUE(wczytajIloscWaluty(sesja.konsola, "")) << opis();
    ASSERT_EQ(iloscWaluty, wiersz.odrzucony ? 0.0F : static_cast<float>(i + 1)) << opis();
    if (!wiersz.odrzucony) {
      std::string reszta(wiersz.reszta.size() + 1, '\0');
      sesja.wejscie.read(reszta.data(), static_cast<std::streamsize>(reszta.size()));
      ASSERT_EQ(reszta, wiersz.reszta + "\n") << opis();
    }
  }
  EXPECT_EQ(sesja.ile("nie jest poprawną liczbą"),
            std::count_if(wiersze.begin(), wiersze.end(),
                          [](const Wiersz& wiersz) { return wiersz.odrzucony; }));
}

class Dekodowanie : public ::testing::TestWithParam<Podawanie> {};

// Every line with the input there at once, every 127th of them under the other ways.
unsigned krok(Podawanie podawanie) {
  return podawanie.odczyty == Odczyty::naRaz && podawanie.koniec == Koniec::trwaly ? 1 : 127;
}

TEST_P(Dekodowanie, EveryCharacterAfterANumberIsADigitJustWhenUnicodeSaysSo) {
  sprawdzWiersze(kazdyZnak(krok(GetParam())), GetParam());
}

TEST_P(Dekodowanie, IllFormedSequencesAreMarksLeftWhole) {
  sprawdzWiersze(zleCiagiPrzedLiteraICyfra(krok(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Wejscie, Dekodowanie, ::testing::ValuesIn(kazdePodawanie),
                         ::testing::PrintToStringParamName());

}  // namespace

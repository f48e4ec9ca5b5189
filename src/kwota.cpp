#include "kwota.h"

#include <algorithm>
#include <array>
#include <istream>
#include <optional>

#include "wejscie.h"
#include "znaki.h"

namespace {

using Znaki = std::istream::traits_type;

// The lead bytes of UTF-8 (Unicode's table of well-formed byte sequences): how long a sequence
// each starts and what its second byte may be; every later byte is dalszyOd to dalszyDo. Any
// other byte is a character by itself: ASCII, or a byte that starts no valid sequence.
constexpr int dalszyOd = 0x80;
constexpr int dalszyDo = 0xBF;
// Of a sequence of n bytes, the lead byte carries the code point's highest 7 - n bits, and every
// later byte 6 more.
constexpr int bityProwadzacego = 7;
constexpr int bityDalszego = 6;
struct Prowadzacy {
  int od;
  int doBajtu;
  std::size_t dlugosc;
  int drugiOd;
  int drugiDo;
};
constexpr std::array<Prowadzacy, 8> prowadzace{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

constexpr std::size_t najdluzszyZnak =
    std::max_element(prowadzace.begin(), prowadzace.end(),
                     [](const Prowadzacy& lewy, const Prowadzacy& prawy) {
                       return lewy.dlugosc < prawy.dlugosc;
                     })
        ->dlugosc;
// A character is looked at whole when it starts within the reach.
static_assert(zasiegPatrzenia - 1 + najdluzszyZnak <= najdluzszePodgladanie);
static_assert(najdluzszePodgladanie <= BuforWejscia::cofanie);

// A look at the input ahead: the bytes passed over are put back when it ends, unless taken.
class Podglad {
 public:
  explicit Podglad(std::istream& wejscie) : bufor(*wejscie.rdbuf()) {}
  Podglad(const Podglad&) = delete;
  Podglad& operator=(const Podglad&) = delete;
  Podglad(Podglad&&) = delete;
  Podglad& operator=(Podglad&&) = delete;
  ~Podglad() {
    for (; pominiete > 0 && !Znaki::eq_int_type(bufor.sungetc(), Znaki::eof()); --pominiete) {
    }
  }

  /// The next byte (0 to 255), or eof; waits for it when it has not come yet.
  [[nodiscard]] int biezacy() const { return bufor.sgetc(); }
  void pomin() {
    bufor.sbumpc();
    ++pominiete;
  }
  /// What was passed over is taken: it stays out of the input.
  void wez() { pominiete = 0; }

 private:
  std::streambuf& bufor;
  std::size_t pominiete = 0;
};

bool koniec(int bajt) { return Znaki::eq_int_type(bajt, Znaki::eof()); }
bool litera(int bajt) { return (bajt >= 'a' && bajt <= 'z') || (bajt >= 'A' && bajt <= 'Z'); }

// One character passed over: its code point, or none when its bytes are no UTF-8 character.
struct Znak {
  std::optional<char32_t> kod;
  std::size_t bajty;
};

// Passes over the next character, which must be there: a well-formed UTF-8 sequence whole, or
// else a lead byte with the continuation bytes that fit it, which are no character. Reads no
// byte past the sequence but the one that shows it cut short.
Znak pominZnak(Podglad& podglad) {
  const int pierwszy = podglad.biezacy();
  podglad.pomin();
  const auto wiersz =
      std::find_if(prowadzace.begin(), prowadzace.end(), [&](const Prowadzacy& prowadzacy) {
        return pierwszy >= prowadzacy.od && pierwszy <= prowadzacy.doBajtu;
      });
  if (wiersz == prowadzace.end()) {
    if (pierwszy < dalszyOd) {
      return {static_cast<char32_t>(pierwszy), 1};
    }
    return {std::nullopt, 1};
  }
  const Prowadzacy& ciag = *wiersz;
  auto kod = static_cast<char32_t>(
      pierwszy & ((1 << (bityProwadzacego - static_cast<int>(ciag.dlugosc))) - 1));
  for (std::size_t i = 1; i < ciag.dlugosc; ++i) {
    const int bajt = podglad.biezacy();
    const bool drugi = i == 1;
    if (bajt < (drugi ? ciag.drugiOd : dalszyOd) || bajt > (drugi ? ciag.drugiDo : dalszyDo)) {
      return {std::nullopt, i};
    }
    kod = (kod << bityDalszego) | static_cast<char32_t>(bajt & ((1 << bityDalszego) - 1));
    podglad.pomin();
  }
  return {kod, ciag.dlugosc};
}

bool odstep(const Znak& znak) {
  return znak.kod && (*znak.kod == '\t' || *znak.kod == '\r' || *znak.kod == '\v' ||
                      *znak.kod == '\f' || jestSpacja(*znak.kod));
}

// Takes the blanks that come next. Whatever read comes next would skip the classic ones anyway,
// and the other spaces count as them.
void wezOdstepy(std::istream& wejscie) {
  for (;;) {
    Podglad podglad(wejscie);
    if (koniec(podglad.biezacy()) || !odstep(pominZnak(podglad))) {
      return;
    }
    podglad.wez();
  }
}

// Whether a digit comes on the line before a word, its end or the end of the input, looking past
// blanks and marks as far as the reach, beyond which the line counts as going on.
bool cyfraPrzedSlowem(std::istream& wejscie) {
  Podglad podglad(wejscie);
  for (std::size_t przejrzane = 0; przejrzane < zasiegPatrzenia;) {
    const int bajt = podglad.biezacy();
    if (koniec(bajt) || bajt == '\n' || litera(bajt)) {
      return false;
    }
    const Znak znak = pominZnak(podglad);
    if (znak.kod && jestCyfra(*znak.kod)) {
      return true;
    }
    przejrzane += znak.bajty;
  }
  return true;
}

}  // namespace

bool ciagnieSieDalej(std::istream& wejscie) {
  if (!wejscie.good()) {  // the number ran up to the end of the input
    return false;
  }
  if (Znaki::eq_int_type(wejscie.rdbuf()->sgetc(), Znaki::to_int_type(','))) {
    return true;  // a decimal comma, with a digit after it or not
  }
  wezOdstepy(wejscie);
  return cyfraPrzedSlowem(wejscie);
}

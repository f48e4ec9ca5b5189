#include "kwota.h"

#include <algorithm>
#include <array>
#include <istream>
#include <string_view>

#include "wejscie.h"

namespace {

using Znaki = std::istream::traits_type;

// The blanks that may follow an amount, in UTF-8: the classic locale's whitespace within a line
// and every Unicode space separator (the no-break spaces and the other widths that text puts
// between groups of digits).
constexpr std::array<std::string_view, 21> odstepy{
    " ",      "\t",     "\r",     "\v",     "\f",     "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"};

// The lead bytes of UTF-8 (Unicode's table of well-formed byte sequences): how long a sequence
// each starts and what its second byte may be; every later byte is dalszyOd to dalszyDo. Any
// other byte is a character by itself: ASCII, or a byte that starts no valid sequence.
constexpr int dalszyOd = 0x80;
constexpr int dalszyDo = 0xBF;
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
constexpr Prowadzacy samotny{0x00, 0xFF, 1, 0x00, 0x00};

constexpr std::size_t najdluzszyOdstep =
    std::max_element(
        odstepy.begin(), odstepy.end(),
        [](std::string_view lewy, std::string_view prawy) { return lewy.size() < prawy.size(); })
        ->size();
constexpr std::size_t najdluzszyZnak =
    std::max_element(prowadzace.begin(), prowadzace.end(),
                     [](const Prowadzacy& lewy, const Prowadzacy& prawy) {
                       return lewy.dlugosc < prawy.dlugosc;
                     })
        ->dlugosc;
static_assert(najdluzszyOdstep <= najdluzszePodgladanie);
static_assert(najdluzszyZnak <= najdluzszePodgladanie);
static_assert(najdluzszePodgladanie <= BuforWejscia::cofanie);

// A look at the input ahead: the bytes passed over are put back when it ends, so nothing is taken.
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

 private:
  std::streambuf& bufor;
  std::size_t pominiete = 0;
};

bool cyfra(int bajt) { return bajt >= '0' && bajt <= '9'; }
bool litera(int bajt) { return (bajt >= 'a' && bajt <= 'z') || (bajt >= 'A' && bajt <= 'Z'); }

// Whether a byte read (or the end of the input) is what one character of a pattern stands for:
// itself, or '0' for any digit.
bool pasuje(int bajt, char wzorzec) {
  return wzorzec == '0' ? cyfra(bajt) : bajt == Znaki::to_int_type(wzorzec);
}

// Whether the input goes on with `wzor`, in which '0' stands for any digit. Only bytes that match
// are read, so this never waits for input beyond the first byte that differs.
bool dalejJest(std::istream& wejscie, std::string_view wzor) {
  Podglad podglad(wejscie);
  for (const char wzorzec : wzor) {
    if (!pasuje(podglad.biezacy(), wzorzec)) {
      return false;
    }
    podglad.pomin();
  }
  return true;
}

// Takes one of the blanks. Returns false, taking nothing, when something else comes next.
bool wezOdstep(std::istream& wejscie) {
  const auto* const odstep =
      std::find_if(odstepy.begin(), odstepy.end(),
                   [&](std::string_view wzor) { return dalejJest(wejscie, wzor); });
  if (odstep == odstepy.end()) {
    return false;
  }
  wejscie.ignore(static_cast<std::streamsize>(odstep->size()));
  return true;
}

// Whether one character comes next that is a mark (neither an ASCII letter, a blank nor the line
// end), with a digit right after it. Blanks have been taken before this is asked.
bool znakPrzedCyfra(std::istream& wejscie) {
  Podglad podglad(wejscie);
  const int pierwszy = podglad.biezacy();
  if (Znaki::eq_int_type(pierwszy, Znaki::eof()) || pierwszy == '\n' || litera(pierwszy)) {
    return false;
  }
  podglad.pomin();
  const auto* const znaleziony =
      std::find_if(prowadzace.begin(), prowadzace.end(), [&](const Prowadzacy& wiersz) {
        return pierwszy >= wiersz.od && pierwszy <= wiersz.doBajtu;
      });
  const Prowadzacy& ciag = znaleziony == prowadzace.end() ? samotny : *znaleziony;
  for (std::size_t i = 1; i < ciag.dlugosc; ++i) {
    const int bajt = podglad.biezacy();
    const bool drugi = i == 1;
    if (bajt < (drugi ? ciag.drugiOd : dalszyOd) || bajt > (drugi ? ciag.drugiDo : dalszyDo)) {
      // The first byte starts no valid sequence, so it is a character by itself; the byte after
      // it is this one, or else a continuation byte, which is no digit.
      return drugi && cyfra(bajt);
    }
    podglad.pomin();
  }
  return cyfra(podglad.biezacy());
}

}  // namespace

bool ciagnieSieDalej(std::istream& wejscie) {
  if (!wejscie.good()) {  // the number ran up to the end of the input
    return false;
  }
  if (dalejJest(wejscie, ",")) {  // a decimal comma, with a digit after it or not
    return true;
  }
  // Whatever read comes next would skip the classic blanks anyway, and the other spaces count as
  // them, so they are taken here.
  if (wezOdstep(wejscie)) {
    while (wezOdstep(wejscie)) {
    }
    return dalejJest(wejscie, "0") || dalejJest(wejscie, ",0");
  }
  return znakPrzedCyfra(wejscie);
}

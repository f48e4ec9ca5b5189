#include "konsola.h"

#include <algorithm>
#include <array>
#include <istream>
#include <limits>
#include <ostream>

#include "stan.h"

namespace {

constexpr std::array<std::string_view, 7> menu{
    "\033[1;30;40mOpcje wymiany:",
    "1. PLN --> EUR",
    "2. PLN --> USD",
    "3. EUR --> PLN",
    "4. EUR --> USD",
    "5. USD --> PLN",
    "6. USD --> EUR\033[0m",
};
constexpr std::string_view zachetaNumeru = "Podaj numer operacji (1-6): ";
constexpr std::string_view pytanieOPonowienie =
    "\nCzy chcesz ponownie zakupić walutę? (tak / nie): ";
constexpr std::string_view bladNumeru =
    "\n\033[1;31;40mPodana wartość nie jest liczbą całkowitą. Spróbuj jeszcze raz.\033[0m\n";
constexpr std::string_view bladIlosci =
    "\n\033[1;31;40mPodana wartość nie jest poprawną liczbą. Spróbuj jeszcze raz.\033[0m\n";
// The blanks that may follow an amount, in UTF-8: the tab and every Unicode space separator (the
// space, the no-break spaces and the other widths that text puts between groups of digits).
constexpr std::array<std::string_view, 18> odstepy{
    " ",      "\t",     "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
    "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"};
// The closing pause discards at most this much of the answer's line before it waits for ENTER.
constexpr std::streamsize limitPauzy = 256;

// A read that hit the end of the input, or an input that failed outright (a directory, an I/O
// error), can never be satisfied: retrying it would loop for ever.
bool koniecWejscia(const std::istream& wejscie) { return wejscie.eof() || wejscie.bad(); }

// The prompt was written without a line feed; it must be on the screen while the read waits.
void zapytaj(Konsola& konsola, std::string_view zacheta) {
  konsola.wyjscie << zacheta << std::flush;
}

// After a rejected entry: throw away the rest of its line, then say what was wrong. Returns false,
// with nothing said, when the input ends before the line does.
bool odrzuc(Konsola& konsola, std::string_view komunikat) {
  konsola.wejscie.clear();
  konsola.wejscie.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  if (koniecWejscia(konsola.wejscie)) {
    return false;
  }
  konsola.wyjscie << komunikat << std::endl;
  return true;
}

// Whether a byte read (or the end of the input) is what one character of a pattern stands for:
// itself, or '0' for any digit.
bool pasuje(int znak, char wzorzec) {
  if (wzorzec == '0') {
    return znak >= '0' && znak <= '9';
  }
  return znak == std::istream::traits_type::to_int_type(wzorzec);
}

// Whether the input goes on with `wzor`, in which '0' stands for any digit. Nothing is taken: the
// bytes that match are put back, which the console's input buffer allows for up to
// BuforWejscia::cofanie of them however its reads were split. Only bytes that match are read, so
// this never waits for input beyond the first byte that differs, nor beyond a line feed.
bool dalejJest(std::istream& wejscie, std::string_view wzor) {
  std::streambuf& bufor = *wejscie.rdbuf();
  std::size_t zgodne = 0;
  for (; zgodne < wzor.size() && pasuje(bufor.sgetc(), wzor[zgodne]); ++zgodne) {
    bufor.sbumpc();
  }
  const bool jest = zgodne == wzor.size();
  for (; zgodne > 0 && bufor.sungetc() != std::istream::traits_type::eof(); --zgodne) {
  }
  return jest;
}

// Takes one of the blanks that may follow an amount. Returns false, taking nothing, when
// something else comes next.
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

// Whether the number just read goes on the way a Polish amount is written: a decimal comma right
// after it (12,5), a dot and another group of digits (1.000.000), or after blanks a group of
// digits (1 000) or a decimal comma and a digit (12 ,5). Taking only its first part would price
// the amount far too low, so such a line is refused. The blanks after the number are taken here;
// whatever read comes next would skip the plain ones anyway, and the other spaces count as them.
bool zapisanaPoPolsku(std::istream& wejscie) {
  if (!wejscie.good()) {  // the number ran up to the end of the input
    return false;
  }
  if (wejscie.peek() == ',' || dalejJest(wejscie, ".0")) {
    return true;
  }
  if (!wezOdstep(wejscie)) {
    return false;
  }
  while (wezOdstep(wejscie)) {
  }
  return dalejJest(wejscie, "0") || dalejJest(wejscie, ",0");
}

// The longest look-ahead is a blank of three bytes; the console's input buffer must put it back.
constexpr std::size_t najdluzszyOdstep = [] {
  std::size_t najdluzszy = 0;
  for (const std::string_view odstep : odstepy) {
    najdluzszy = std::max(najdluzszy, odstep.size());
  }
  return najdluzszy;
}();
static_assert(najdluzszyOdstep <= BuforWejscia::cofanie);

}  // namespace

BuforWejscia::BuforWejscia(std::streambuf& podstawa) : zrodlo(podstawa) {
  // The get area starts after room for the bytes kept, so that there are always that many to copy
  // in front of the next read; these first ones are never handed out. (Three stores, and below a
  // copy of three through a local array: written so, the compiler calls no memset or memmove,
  // which the package's hardening check would count as libc functions left unfortified.)
  for (std::size_t i = 0; i < cofanie; ++i) {
    bufor[i] = '\0';
  }
  char* const poczatek = bufor.data() + cofanie;
  setg(poczatek, poczatek, poczatek);
}

BuforWejscia::int_type BuforWejscia::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  // The last bytes handed out go in front of the new ones, where sungetc can reach them.
  const auto zachowane = std::min(static_cast<std::size_t>(gptr() - eback()), cofanie);
  std::array<char, cofanie> ostatnie{};
  std::copy_n(gptr() - cofanie, cofanie, ostatnie.begin());
  std::copy(ostatnie.begin(), ostatnie.end(), bufor.begin());
  char* const nowe = bufor.data() + cofanie;
  setg(nowe - zachowane, nowe, nowe);
  // Waits for the source's next read, then takes just what it brought: a terminal or a pipe is
  // never kept waiting for more than the user has typed.
  if (traits_type::eq_int_type(zrodlo.sgetc(), traits_type::eof())) {
    return traits_type::eof();
  }
  const auto gotowe = std::clamp(zrodlo.in_avail(), std::streamsize{1},
                                 static_cast<std::streamsize>(rozmiarOdczytu));
  setg(nowe - zachowane, nowe, nowe + zrodlo.sgetn(nowe, gotowe));
  return traits_type::to_int_type(*nowe);
}

bool wczytajNumerOperacji(Konsola& konsola) {
  for (;;) {
    for (const std::string_view wiersz : menu) {
      konsola.wyjscie << wiersz << std::endl;
    }
    zapytaj(konsola, zachetaNumeru);
    konsola.wejscie >> wyborUzytkownika;
    // Digits that run up to the very end of the input have no line feed after them: that too is
    // the end, not a rejection.
    if (koniecWejscia(konsola.wejscie)) {
      return false;
    }
    // The line feed stays in the input; the next formatted read skips it.
    if (!konsola.wejscie.fail() && konsola.wejscie.peek() == '\n') {
      return true;
    }
    if (!odrzuc(konsola, bladNumeru)) {
      return false;
    }
  }
}

bool wczytajIloscWaluty(Konsola& konsola, std::string_view zacheta) {
  for (;;) {
    zapytaj(konsola, zacheta);
    // Anything else after the number (12abc, 12 tak) is left for the next read.
    if (konsola.wejscie >> iloscWaluty && !zapisanaPoPolsku(konsola.wejscie)) {
      return true;
    }
    if (koniecWejscia(konsola.wejscie) || !odrzuc(konsola, bladIlosci)) {
      return false;
    }
  }
}

bool wczytajOdpowiedz(Konsola& konsola) {
  zapytaj(konsola, pytanieOPonowienie);
  return static_cast<bool>(konsola.wejscie >> odpowiedz);
}

void czekajNaEnter(Konsola& konsola) {
  // After an ordinary answer this takes only the line feed that ended it, so the read below
  // waits for the user's ENTER.
  konsola.wejscie.ignore(limitPauzy, '\n');
  konsola.wejscie.get();
}

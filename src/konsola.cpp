#include "konsola.h"

#include <array>
#include <istream>
#include <limits>
#include <ostream>

#include "kwota.h"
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
// The closing pause discards at most this much of the answer's line before it waits for ENTER.
constexpr std::streamsize limitPauzy = 256;

// A read that hit the end of the input can never be satisfied, nor can one from a stream that has
// failed outright (badbit): retrying it would loop for ever.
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

}  // namespace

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
    if (konsola.wejscie >> iloscWaluty && !ciagnieSieDalej(konsola.wejscie)) {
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

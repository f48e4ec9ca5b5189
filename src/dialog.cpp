#include "dialog.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string_view>

#include "konsola.h"
#include "stan.h"
#include "wymiana.h"

namespace {

constexpr std::string_view baner = "\n\033[1;34;40m=== KANTOR WYMIANY WALUT ===\033[0m\n";
constexpr std::string_view echoPoczatek =
    "\033[1;30;40mNumer operacji wybranej przez użytkownika: ";
constexpr std::string_view echoKoniec = ".\033[0m\n";
constexpr std::string_view bladOperacji =
    "\n\033[1;31;40mPodałeś nieprawidłowy numer operacji.\033[0m\n";
constexpr std::string_view pozegnanie = "\n\033[1;30;40mNaciśnij ENTER, aby zakończyć...\033[0m";

// One pass from the banner to the answer of the repeat question. Returns false when the input
// ended before the answer was read.
bool przebieg(Konsola& konsola) {
  konsola.wyjscie << baner << std::endl;
  if (!wczytajNumerOperacji(konsola)) {
    return false;
  }
  konsola.wyjscie << echoPoczatek << wyborUzytkownika << echoKoniec << std::endl;
  if (wyborUzytkownika >= 1 && wyborUzytkownika <= liczbaOperacji) {
    if (!wykonajOperacje(wyborUzytkownika, konsola)) {
      return false;
    }
  } else {
    konsola.wyjscie << bladOperacji << std::endl;
  }
  return wczytajOdpowiedz(konsola);
}

// Whether the answer just read is one of the yes-words.
bool jestObecne() {
  return std::find(tablicaOdpowiedziTak.begin(), tablicaOdpowiedziTak.end(), odpowiedz) !=
         tablicaOdpowiedziTak.end();
}

}  // namespace

void prowadzDialog(std::istream& wejscie, std::ostream& wyjscie) {
  Konsola konsola{wejscie, wyjscie};
  do {
    if (!przebieg(konsola)) {
      // The input is over: end the screen's last line so the shell's prompt starts afresh.
      wyjscie << std::endl;
      return;
    }
  } while (jestObecne());

  wyjscie << pozegnanie << std::endl;
  czekajNaEnter(konsola);
}

#include "wymiana.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <iomanip>
#include <ostream>
#include <string_view>

#include "dialog.h"

namespace {

struct Operacja {
  std::string_view zacheta;
  std::string_view wstep;       // ends by switching the green on
  std::string_view przedKwota;  // the dollar mark stands before the number
  std::string_view poKwocie;    // the złoty and euro marks after it; then the colour reset
  float (*koszt)(float ilosc);
};

constexpr std::string_view zachetaEuro = "Wpisz, ile euro zamierzasz kupić: ";
constexpr std::string_view zachetaDolarow = "Wpisz, ile dolarów zamierzasz kupić: ";
constexpr std::string_view zachetaZlotych = "Wpisz, ile złotych zamierzasz kupić: ";
constexpr std::string_view wstepEuro = "\nKoszt zakupu takiej ilości euro wynosi: \033[1;32;40m";
constexpr std::string_view wstepDolarow =
    "\nKoszt zakupu takiej ilości dolarów wynosi: \033[1;32;40m";
constexpr std::string_view wstepZlotych =
    "\nKoszt zakupu takiej ilości złotych wynosi: \033[1;32;40m";

// Each formula is evaluated in float, one rounding per operation, in the order written; the
// cents of the result depend on it.
constexpr std::array<Operacja, liczbaOperacji> operacje{{
    {zachetaEuro, wstepEuro, "", "zł\033[0m.", [](float ilosc) { return ilosc * kursEuro; }},
    {zachetaDolarow, wstepDolarow, "", "zł\033[0m.",
     [](float ilosc) { return ilosc * kursDolara; }},
    {zachetaZlotych, wstepZlotych, "", "€\033[0m.", [](float ilosc) { return ilosc / kursEuro; }},
    {zachetaDolarow, wstepDolarow, "", "€\033[0m.",
     [](float ilosc) { return (kursDolara * ilosc) / kursEuro; }},
    {zachetaZlotych, wstepZlotych, "$", "\033[0m.", [](float ilosc) { return ilosc / kursDolara; }},
    {zachetaEuro, wstepEuro, "$", "\033[0m.",
     [](float ilosc) { return (kursEuro * ilosc) / kursDolara; }},
}};

const Operacja& operacja(int numer) {
  assert(numer >= 1 && numer <= liczbaOperacji);
  return operacje[static_cast<std::size_t>(numer - 1)];
}

}  // namespace

bool wykonajOperacje(int numer, Konsola& konsola) {
  const Operacja& wybrana = operacja(numer);
  if (!wczytajIloscWaluty(konsola, wybrana.zacheta)) {
    return false;
  }
  // The float is widened to double and rounded to cents only here, when printed; an overflowed
  // cost prints as inf.
  konsola.wyjscie << wybrana.wstep << wybrana.przedKwota << std::fixed << std::setprecision(2)
                  << static_cast<double>(wybrana.koszt(iloscWaluty)) << wybrana.poKwocie
                  << std::endl;
  return true;
}

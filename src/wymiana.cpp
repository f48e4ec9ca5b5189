#include "wymiana.h"

#include <array>
#include <cassert>
#include <cfloat>
#include <cstddef>
#include <iomanip>
#include <ostream>
#include <string_view>

#include "stan.h"

namespace {

// The złoty and euro marks stand after the number, the dollar mark before it.
enum class Miejsce { przed, po };

struct Operacja {
  std::string_view zacheta;
  std::string_view wstep;
  std::string_view znak;
  Miejsce miejsceZnaku;
  float (*koszt)(float ilosc);
};

constexpr std::string_view zachetaEuro = "Wpisz, ile euro zamierzasz kupić: ";
constexpr std::string_view zachetaDolarow = "Wpisz, ile dolarów zamierzasz kupić: ";
constexpr std::string_view zachetaZlotych = "Wpisz, ile złotych zamierzasz kupić: ";
// Each lead-in ends by switching the green on; the line ends with the reset and a full stop.
constexpr std::string_view wstepEuro = "\nKoszt zakupu takiej ilości euro wynosi: \033[1;32;40m";
constexpr std::string_view wstepDolarow =
    "\nKoszt zakupu takiej ilości dolarów wynosi: \033[1;32;40m";
constexpr std::string_view wstepZlotych =
    "\nKoszt zakupu takiej ilości złotych wynosi: \033[1;32;40m";
constexpr std::string_view koniecWyniku = "\033[0m.";

// A float result rounded to single precision. x87 arithmetic (32-bit x86) keeps results in 80-bit
// registers, with more digits and a wider range, and C++ compilers may keep them there across
// casts and assignments (g++ 12 has no option to stop that in C++); only a store to memory is
// sure to round. Where float arithmetic rounds every result by itself (FLT_EVAL_METHOD 0: amd64,
// arm64), this compiles to nothing.
float pojedynczo(float wynik) {
  if constexpr (FLT_EVAL_METHOD == 0) {
    return wynik;
  } else {
    const volatile float wPamieci = wynik;
    return wPamieci;
  }
}
float razy(float lewa, float prawa) { return pojedynczo(lewa * prawa); }
float przez(float lewa, float prawa) { return pojedynczo(lewa / prawa); }

// Each formula is evaluated in float, one rounding per operation, in the order written; the
// cents of the result depend on it.
constexpr std::array<Operacja, liczbaOperacji> operacje{{
    {zachetaEuro, wstepEuro, "zł", Miejsce::po, [](float ilosc) { return razy(ilosc, kursEuro); }},
    {zachetaDolarow, wstepDolarow, "zł", Miejsce::po,
     [](float ilosc) { return razy(ilosc, kursDolara); }},
    {zachetaZlotych, wstepZlotych, "€", Miejsce::po,
     [](float ilosc) { return przez(ilosc, kursEuro); }},
    {zachetaDolarow, wstepDolarow, "€", Miejsce::po,
     [](float ilosc) { return przez(razy(kursDolara, ilosc), kursEuro); }},
    {zachetaZlotych, wstepZlotych, "$", Miejsce::przed,
     [](float ilosc) { return przez(ilosc, kursDolara); }},
    {zachetaEuro, wstepEuro, "$", Miejsce::przed,
     [](float ilosc) { return przez(razy(kursEuro, ilosc), kursDolara); }},
}};

const Operacja& operacja(std::int32_t numer) {
  assert(numer >= 1 && numer <= liczbaOperacji);
  return operacje[static_cast<std::size_t>(numer - 1)];
}

// The green covers the cost and its mark; the full stop after the reset is in the default colour.
// The float is widened to double and rounded to cents only here; an overflowed cost prints as inf.
void wypiszWynik(std::ostream& wyjscie, const Operacja& wybrana, float koszt) {
  const bool przed = wybrana.miejsceZnaku == Miejsce::przed;
  wyjscie << wybrana.wstep << (przed ? wybrana.znak : "") << std::fixed << std::setprecision(2)
          << static_cast<double>(koszt) << (przed ? "" : wybrana.znak) << koniecWyniku << std::endl;
}

}  // namespace

bool wykonajOperacje(std::int32_t numer, Konsola& konsola) {
  const Operacja& wybrana = operacja(numer);
  if (!wczytajIloscWaluty(konsola, wybrana.zacheta)) {
    return false;
  }
  wypiszWynik(konsola.wyjscie, wybrana, wybrana.koszt(iloscWaluty));
  return true;
}

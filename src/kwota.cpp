#include "kwota.h"

#include <algorithm>
#include <array>
#include <istream>
#include <string_view>

#include "wejscie.h"

namespace {

// The blanks that may follow an amount, in UTF-8: the tab and every Unicode space separator (the
// space, the no-break spaces and the other widths that text puts between groups of digits).
constexpr std::array<std::string_view, 18> odstepy{
    " ",      "\t",     "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
    "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"};

constexpr std::size_t najdluzszyOdstep = [] {
  std::size_t najdluzszy = 0;
  for (const std::string_view odstep : odstepy) {
    najdluzszy = std::max(najdluzszy, odstep.size());
  }
  return najdluzszy;
}();
static_assert(najdluzszyOdstep <= najdluzszePodgladanie);
static_assert(najdluzszePodgladanie <= BuforWejscia::cofanie);

// Whether a byte read (or the end of the input) is what one character of a pattern stands for:
// itself, or '0' for any digit.
bool pasuje(int znak, char wzorzec) {
  if (wzorzec == '0') {
    return znak >= '0' && znak <= '9';
  }
  return znak == std::istream::traits_type::to_int_type(wzorzec);
}

// Whether the input goes on with `wzor`, in which '0' stands for any digit. Nothing is taken: the
// bytes that match are put back. Only bytes that match are read, so this never waits for input
// beyond the first byte that differs.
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

}  // namespace

bool zapisanaPoPolsku(std::istream& wejscie) {
  if (!wejscie.good()) {  // the number ran up to the end of the input
    return false;
  }
  if (wejscie.peek() == ',' || dalejJest(wejscie, ".0")) {
    return true;
  }
  // Whatever read comes next would skip the plain blanks anyway, and the other spaces count as
  // them, so they are taken here.
  if (!wezOdstep(wejscie)) {
    return false;
  }
  while (wezOdstep(wejscie)) {
  }
  return dalejJest(wejscie, "0") || dalejJest(wejscie, ",0");
}

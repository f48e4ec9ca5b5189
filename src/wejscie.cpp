#include "wejscie.h"

#include <algorithm>

BuforWejscia::BuforWejscia(std::streambuf& podstawa) : zrodlo(podstawa) {
  // Nothing handed out yet: the get area starts after the room for the bytes kept.
  char* const poczatek = bufor.data() + cofanie;
  setg(poczatek, poczatek, poczatek);
}

BuforWejscia::int_type BuforWejscia::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  if (skonczone || !doczytaj()) {
    skonczone = true;
    return traits_type::eof();
  }
  return traits_type::to_int_type(*gptr());
}

bool BuforWejscia::doczytaj() {
  // The last bytes handed out move in front of the new ones, where sungetc can reach them, also
  // when the input ends here.
  char* const nowe = bufor.data() + cofanie;
  const auto zachowane = std::min(static_cast<std::size_t>(gptr() - eback()), cofanie);
  std::copy(gptr() - zachowane, gptr(), nowe - zachowane);
  setg(nowe - zachowane, nowe, nowe);
  // A stream turns whatever its buffer throws into badbit; this buffer is read directly as well,
  // by the look-ahead after an amount, so a read that fails is simply where the input ends.
  try {
    // One read of the source, and just what it brought: no more is waited for.
    if (traits_type::eq_int_type(zrodlo.sgetc(), traits_type::eof())) {
      return false;
    }
    const auto gotowe = std::clamp(zrodlo.in_avail(), std::streamsize{1},
                                   static_cast<std::streamsize>(rozmiarOdczytu));
    setg(nowe - zachowane, nowe, nowe + zrodlo.sgetn(nowe, gotowe));
  } catch (...) {
    return false;
  }
  return true;
}

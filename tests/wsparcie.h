// Support shared by the in-process tests: test sources of input, a console over one, and
// counting on the screen.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ios>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "dialog.h"
#include "konsola.h"
#include "wejscie.h"

/// How many times `szukany` occurs in `tekst`, overlapping occurrences included.
inline int wystapienia(const std::string& tekst, const std::string& szukany) {
  int razy = 0;
  for (auto i = tekst.find(szukany); i != std::string::npos; i = tekst.find(szukany, i + 1)) {
    ++razy;
  }
  return razy;
}

/// How much each read of a test source brings: all it has up to its end, or one byte, as from a
/// pipe that a slow writer fills a byte at a time.
enum class Odczyty { naRaz, poBajcie };
/// How a test source's input ends: for good, as a file does; with one read that brings nothing
/// and then more, as a terminal's Ctrl-D does; or with one read that fails (throws, as a file
/// buffer does on EIO or EAGAIN) and then more.
enum class Koniec { trwaly, potemDalej, blad };

struct Podawanie {
  Odczyty odczyty = Odczyty::naRaz;
  Koniec koniec = Koniec::trwaly;
};

/// Every way of giving an input, for tests run under each.
inline constexpr std::array<Podawanie, 6> kazdePodawanie{{
    {Odczyty::naRaz, Koniec::trwaly},
    {Odczyty::naRaz, Koniec::potemDalej},
    {Odczyty::naRaz, Koniec::blad},
    {Odczyty::poBajcie, Koniec::trwaly},
    {Odczyty::poBajcie, Koniec::potemDalej},
    {Odczyty::poBajcie, Koniec::blad},
}};

/// How GoogleTest names a way of giving the input, in test names and messages.
inline void PrintTo(const Podawanie& podawanie, std::ostream* wyjscie) {
  constexpr std::array<const char*, 3> konce{"End", "EndThenMore", "ReadError"};
  *wyjscie << (podawanie.odczyty == Odczyty::naRaz ? "AllAtOnce_" : "OneBytePerRead_")
           << konce.at(static_cast<std::size_t>(podawanie.koniec));
}

/// A source of input for tests: gives the first `ciecie` bytes of a text in reads as `podawanie`
/// says, then ends as it says; after an end that is not for good, it gives the rest of the text.
/// It cannot put back anything from before its current read.
class Zrodlo final : public std::streambuf {
 public:
  Zrodlo(std::string calosc, std::size_t ciecie, Podawanie podawanie)
      : tekst(std::move(calosc)), granica(std::min(ciecie, tekst.size())), sposob(podawanie) {}

 protected:
  int_type underflow() override {
    if (pozycja == granica) {
      if (przerwane || sposob.koniec == Koniec::trwaly) {
        return traits_type::eof();
      }
      przerwane = true;
      granica = tekst.size();
      if (sposob.koniec == Koniec::blad) {
        throw std::ios_base::failure("read error");
      }
      return traits_type::eof();
    }
    const std::size_t koniecOdczytu = sposob.odczyty == Odczyty::poBajcie ? pozycja + 1 : granica;
    setg(tekst.data() + pozycja, tekst.data() + pozycja, tekst.data() + koniecOdczytu);
    pozycja = koniecOdczytu;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string tekst;
  std::size_t granica;
  Podawanie sposob;
  std::size_t pozycja = 0;
  bool przerwane = false;
};

/// Input that follows the end in the sources of the reading tables: it would change any value or
/// leftover it were read into, so a test sees whether the end was final.
inline const std::string poKoncu = "0 ,0.0\ntak\n";

/// A console over a test source, read through the program's input buffer, with what it wrote and
/// what it left unread.
struct Sesja {
  Zrodlo zrodlo;
  BuforWejscia bufor{zrodlo};
  std::istream wejscie{&bufor};
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};

  /// `tekst`, then its end as `podawanie` says (and after it, poKoncu).
  explicit Sesja(const std::string& tekst, Podawanie podawanie = {})
      : zrodlo(tekst + poKoncu, tekst.size(), podawanie) {}
  /// The first `ciecie` bytes of `tekst`, then its end as `podawanie` says, then the rest of it.
  Sesja(const std::string& tekst, std::size_t ciecie, Podawanie podawanie)
      : zrodlo(tekst, ciecie, podawanie) {}

  /// The input not read yet.
  std::string reszta() {
    wejscie.clear();
    return {std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
  }
  /// How many times `tekst` was written.
  [[nodiscard]] int ile(const std::string& tekst) const {
    return wystapienia(wyjscie.str(), tekst);
  }
};

/// The whole dialogue of the first `ciecie` bytes of `tekst`, given as `podawanie` says and ended
/// as it says, with the rest of `tekst` after the end.
inline std::string dialog(const std::string& tekst, std::size_t ciecie, Podawanie podawanie) {
  Sesja sesja(tekst, ciecie, podawanie);
  prowadzDialog(sesja.wejscie, sesja.wyjscie);
  return sesja.wyjscie.str();
}
/// The whole dialogue of `tekst`, all there at once.
inline std::string dialog(const std::string& tekst) { return dialog(tekst, tekst.size(), {}); }

/// The whole dialogue of `tekst` as a file gives it: a plain stream over all of it.
inline std::string dialogZPliku(const std::string& tekst) {
  std::istringstream wejscie(tekst);
  std::ostringstream wyjscie;
  prowadzDialog(wejscie, wyjscie);
  return wyjscie.str();
}

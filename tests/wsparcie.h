// Support shared by the in-process tests: streams around a console, and counting on the screen.
#pragma once

#include <cstddef>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "konsola.h"

/// How many times `szukany` occurs in `tekst`, overlapping occurrences included.
inline int wystapienia(const std::string& tekst, const std::string& szukany) {
  int razy = 0;
  for (auto i = tekst.find(szukany); i != std::string::npos; i = tekst.find(szukany, i + 1)) {
    ++razy;
  }
  return razy;
}

/// A text as a pipe that a slow writer fills one byte at a time gives it: each read brings the
/// next byte alone, and nothing read before it can be put back.
class RuraPoBajcie final : public std::streambuf {
 public:
  explicit RuraPoBajcie(std::string calosc) : tekst(std::move(calosc)) {}

 protected:
  int_type underflow() override {
    if (pozycja == tekst.size()) {
      return traits_type::eof();
    }
    znak = tekst[pozycja++];
    setg(&znak, &znak, &znak + 1);
    return traits_type::to_int_type(znak);
  }

 private:
  std::string tekst;
  std::size_t pozycja = 0;
  char znak = 0;
};

/// The program's reading of a text that arrives over such a pipe: every look-ahead crosses a read.
struct PoBajcie {
  explicit PoBajcie(std::string tekst) : rura(std::move(tekst)) {}

  RuraPoBajcie rura;
  BuforWejscia bufor{rura};
};

/// How the input reaches the console: all at once, or one byte per read.
enum class Podawanie { naRaz, poBajcie };

/// How GoogleTest names a way of giving the input, in test names and messages.
inline void PrintTo(Podawanie podawanie, std::ostream* wyjscie) {
  *wyjscie << (podawanie == Podawanie::naRaz ? "AllAtOnce" : "OneBytePerRead");
}

/// A console over a given input text, with what it wrote and what it left unread.
struct Sesja {
  std::stringbuf calosc;
  PoBajcie poBajcie;
  std::istream wejscie;
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};

  explicit Sesja(const std::string& tekst, Podawanie podawanie = Podawanie::naRaz)
      : calosc(tekst, std::ios_base::in),
        poBajcie(tekst),
        wejscie(podawanie == Podawanie::naRaz ? static_cast<std::streambuf*>(&calosc)
                                              : &poBajcie.bufor) {}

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

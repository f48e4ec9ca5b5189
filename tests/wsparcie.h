// Support shared by the in-process tests: streams around a console, and counting on the screen.
#pragma once

#include <cstddef>
#include <istream>
#include <iterator>
#include <memory>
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

/// The program's input buffer over a text that arrives one byte per read, as from a pipe that a
/// slow writer fills a byte at a time: every look-ahead crosses the end of a read.
class PoBajcie final : public BuforWejscia {
 public:
  explicit PoBajcie(std::string calosc) : tekst(std::move(calosc)) {}

 protected:
  std::size_t pobierz(char* dokad, std::size_t ile) override {
    if (pozycja == tekst.size() || ile == 0) {
      return 0;
    }
    *dokad = tekst[pozycja++];
    return 1;
  }

 private:
  std::string tekst;
  std::size_t pozycja = 0;
};

/// How the input reaches the console: all at once, or one byte per read.
enum class Podawanie { naRaz, poBajcie };

/// How GoogleTest names a way of giving the input, in test names and messages.
inline void PrintTo(Podawanie podawanie, std::ostream* wyjscie) {
  *wyjscie << (podawanie == Podawanie::naRaz ? "AllAtOnce" : "OneBytePerRead");
}

inline std::unique_ptr<std::streambuf> nowyBufor(const std::string& tekst, Podawanie podawanie) {
  if (podawanie == Podawanie::poBajcie) {
    return std::make_unique<PoBajcie>(tekst);
  }
  return std::make_unique<std::stringbuf>(tekst, std::ios_base::in);
}

/// A console over a given input text, with what it wrote and what it left unread.
struct Sesja {
  std::unique_ptr<std::streambuf> zrodlo;
  std::istream wejscie;
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};

  explicit Sesja(const std::string& tekst, Podawanie podawanie = Podawanie::naRaz)
      : zrodlo(nowyBufor(tekst, podawanie)), wejscie(zrodlo.get()) {}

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

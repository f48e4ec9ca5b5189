// Support shared by the in-process tests: streams around a console, and counting on the screen.
#pragma once

#include <iterator>
#include <sstream>
#include <string>

#include "konsola.h"

/// How many times `szukany` occurs in `tekst`, overlapping occurrences included.
inline int wystapienia(const std::string& tekst, const std::string& szukany) {
  int razy = 0;
  for (auto i = tekst.find(szukany); i != std::string::npos; i = tekst.find(szukany, i + 1)) {
    ++razy;
  }
  return razy;
}

/// A console over a given input text, with what it wrote and what it left unread.
struct Sesja {
  std::istringstream wejscie;
  std::ostringstream wyjscie;
  Konsola konsola{wejscie, wyjscie};

  explicit Sesja(const std::string& tekst) : wejscie(tekst) {}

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

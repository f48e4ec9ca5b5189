// Shared by the in-process tests, which check how often a text appears on the screen.
#pragma once

#include <string>

/// How many times `szukany` occurs in `tekst`, overlapping occurrences included.
inline int wystapienia(const std::string& tekst, const std::string& szukany) {
  int razy = 0;
  for (auto i = tekst.find(szukany); i != std::string::npos; i = tekst.find(szukany, i + 1)) {
    ++razy;
  }
  return razy;
}

// Runs the whole dialogue on arbitrary bytes and checks what any screen it writes must satisfy,
// that the bytes give the same screen when they arrive one per read, and that an end or a read
// error halfway gives the screen of the first half.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "dialog.h"
#include "wsparcie.h"

namespace {

[[noreturn]] void naruszenie(const char* opis, const std::string& wyjscie) {
  std::cerr << "violated: " << opis << "\n--- output ---\n" << wyjscie << "\n---\n";
  std::abort();
}

// Every colour is one of the four the program uses, and is reset before the next one opens and
// before the output ends; no other escape sequence appears.
bool koloryDomkniete(std::string_view tekst) {
  constexpr std::string_view kolory[] = {"\033[1;34;40m", "\033[1;30;40m", "\033[1;31;40m",
                                         "\033[1;32;40m"};
  constexpr std::string_view reset = "\033[0m";
  bool otwarty = false;
  for (std::size_t i = tekst.find('\033'); i != std::string_view::npos;
       i = tekst.find('\033', i + 1)) {
    const std::string_view reszta = tekst.substr(i);
    if (reszta.substr(0, reset.size()) == reset) {
      if (!otwarty) {
        return false;
      }
      otwarty = false;
      continue;
    }
    bool znany = false;
    for (const std::string_view kolor : kolory) {
      znany = znany || reszta.substr(0, kolor.size()) == kolor;
    }
    if (!znany || otwarty) {
      return false;
    }
    otwarty = true;
  }
  return !otwarty;
}

// Length of the UTF-8 sequence that `bajt` starts; 0 when it starts none.
std::size_t dlugoscZnaku(unsigned char bajt) {
  if (bajt < 0x80) {
    return 1;
  }
  if (bajt < 0xC2) {
    return 0;
  }
  if (bajt < 0xE0) {
    return 2;
  }
  if (bajt < 0xF0) {
    return 3;
  }
  return bajt < 0xF5 ? 4 : 0;
}

bool poprawneUtf8(std::string_view tekst) {
  for (std::size_t i = 0; i < tekst.size();) {
    const std::size_t dlugosc = dlugoscZnaku(static_cast<unsigned char>(tekst[i]));
    if (dlugosc == 0 || i + dlugosc > tekst.size()) {
      return false;
    }
    for (std::size_t j = 1; j < dlugosc; ++j) {
      if ((static_cast<unsigned char>(tekst[i + j]) & 0xC0U) != 0x80U) {
        return false;
      }
    }
    i += dlugosc;
  }
  return true;
}

// A cost is written as -?digits.dd, inf or -inf.
bool poprawnaKwota(std::string_view kwota) {
  if (!kwota.empty() && kwota.front() == '-') {
    kwota.remove_prefix(1);
  }
  if (kwota == "inf") {
    return true;
  }
  const auto kropka = kwota.find('.');
  if (kropka == std::string_view::npos || kropka == 0 || kwota.size() != kropka + 3) {
    return false;
  }
  for (std::size_t i = 0; i < kwota.size(); ++i) {
    if (i != kropka && (kwota[i] < '0' || kwota[i] > '9')) {
      return false;
    }
  }
  return true;
}

// Every result line holds one well-formed cost between the green colour and its reset.
bool poprawneWyniki(std::string_view tekst) {
  constexpr std::string_view zielony = "\033[1;32;40m";
  for (std::size_t i = tekst.find(zielony); i != std::string_view::npos;
       i = tekst.find(zielony, i + 1)) {
    std::string_view kwota = tekst.substr(i + zielony.size());
    kwota = kwota.substr(0, kwota.find('\033'));
    // The dollar mark stands before the number, the others after it.
    bool zZnakiem = false;
    if (!kwota.empty() && kwota.front() == '$') {
      kwota.remove_prefix(1);
      zZnakiem = true;
    }
    for (const std::string_view znak : {std::string_view("zł"), std::string_view("€")}) {
      if (!zZnakiem && kwota.size() > znak.size() &&
          kwota.substr(kwota.size() - znak.size()) == znak) {
        kwota.remove_suffix(znak.size());
        zZnakiem = true;
      }
    }
    if (!zZnakiem || !poprawnaKwota(kwota)) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  // A hang in any dialogue is reported by the fuzzer's -timeout.
  const std::string bajty(dane, dane + rozmiar);
  const std::string tekst = dialogZPliku(bajty);

  if (dialog(bajty, rozmiar, {Odczyty::poBajcie, Koniec::trwaly}) != tekst) {
    naruszenie("the same bytes arriving one per read give the same dialogue", tekst);
  }
  // The input ends halfway, by a Ctrl-D or a failing read, with the rest after it: the dialogue
  // is that of the first half.
  const std::size_t polowa = rozmiar / 2;
  const Koniec koniec = rozmiar % 2 == 0 ? Koniec::potemDalej : Koniec::blad;
  if (dialog(bajty, polowa, {Odczyty::poBajcie, koniec}) != dialogZPliku(bajty.substr(0, polowa))) {
    naruszenie("an end or a read error halfway gives the dialogue of the first half", tekst);
  }

  constexpr std::string_view poczatek = "\n\033[1;34;40m=== KANTOR WYMIANY WALUT ===\033[0m\n\n";
  if (tekst.compare(0, poczatek.size(), poczatek) != 0) {
    naruszenie("the output starts with the banner", tekst);
  }
  if (tekst.back() != '\n') {
    naruszenie("the output ends with a line feed", tekst);
  }
  if (!koloryDomkniete(tekst)) {
    naruszenie("every colour is reset before the next one and before the end", tekst);
  }
  if (!poprawneUtf8(tekst)) {
    naruszenie("the output is valid UTF-8", tekst);
  }
  if (!poprawneWyniki(tekst)) {
    naruszenie("every cost is -?digits.dd, inf or -inf", tekst);
  }
  return 0;
}

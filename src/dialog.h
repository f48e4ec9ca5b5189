// The exchange dialogue: its main loop and the program-wide state every unit reads or writes.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

/// The last operation number accepted at the menu; written by the console input unit.
extern std::int32_t wyborUzytkownika;
/// The last amount accepted at an amount prompt; written by the console input unit.
extern float iloscWaluty;
/// The last word read as the answer to the repeat question; written by the console input unit.
extern std::string odpowiedz;

/// Answers that start another pass; compared byte for byte, case significant.
inline constexpr std::array<std::string_view, 12> tablicaOdpowiedziTak{
    "Tak", "tak", "T", "t", "Yes", "yes", "y", "Y", "taa", "yee", "ta", "Ta"};

/// Runs the whole dialogue on the given streams until the user closes it or the input ends.
/// Never throws on bad input; it returns when the user has confirmed the closing pause, or at once
/// when a read meets the end of the input (or fails), after writing one line feed.
void prowadzDialog(std::istream& wejscie, std::ostream& wyjscie);

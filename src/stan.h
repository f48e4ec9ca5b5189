// The program-wide state: what the reads store and the dialogue decides on. It sits below every
// unit and includes none of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The last operation number accepted at the menu; written by the console input unit.
inline std::int32_t wyborUzytkownika = 0;
/// The last amount accepted at an amount prompt; written by the console input unit.
inline float iloscWaluty = 0.0F;
/// The last word read as the answer to the repeat question; written by the console input unit.
inline std::string odpowiedz;

/// Answers that start another pass; compared byte for byte, case significant.
inline constexpr std::array<std::string_view, 12> tablicaOdpowiedziTak{
    "Tak", "tak", "T", "t", "Yes", "yes", "y", "Y", "taa", "yee", "ta", "Ta"};

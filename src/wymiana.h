// Currency exchange: the two fixed rates and the six exchange operations.
#pragma once

#include <cstdint>

#include "konsola.h"

/// Price of one euro in złoty.
inline constexpr float kursEuro = 4.31F;
/// Price of one US dollar in złoty.
inline constexpr float kursDolara = 3.95F;

/// Operation numbers run from 1 to this.
inline constexpr std::int32_t liczbaOperacji = 6;

/// Runs operation `numer` (1 to liczbaOperacji): asks for the amount, then writes the result line.
/// Returns false when the input ends before an amount is accepted.
[[nodiscard]] bool wykonajOperacje(std::int32_t numer, Konsola& konsola);

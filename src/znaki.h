// Characters as Unicode classes them, from its Character Database (the tables of znaki_unicode.h,
// made by scripts/znaki-unicode.py).
#pragma once

/// Whether `znak` is in one of Unicode's number categories (general categories Nd, Nl and No): 0
/// to 9, the digits of other scripts, fullwidth digits, superscripts, vulgar fractions, circled
/// numbers. Not the CJK numerals (三, 万): Unicode gives them numeric values, but they are letters.
[[nodiscard]] bool jestCyfra(char32_t znak);

/// Whether `znak` is a Unicode space separator (general category Zs): the space, the no-break
/// spaces, the spaces of other widths.
[[nodiscard]] bool jestSpacja(char32_t znak);

// How an amount may go on after its number: the blanks, the look-ahead, the refusal of amounts
// written the Polish way.
#pragma once

#include <cstddef>
#include <iosfwd>

/// The most bytes zapisanaPoPolsku looks ahead and puts back: the input's buffer must allow it.
inline constexpr std::size_t najdluzszePodgladanie = 3;

/// Whether the number just read from `wejscie` goes on the way a Polish amount is written, which
/// taken in part would be priced far too low:
/// - right after it, a comma (12,5  12,) or a dot and a digit (1.000.000  12.5.3);
/// - after blanks on the same line, a digit (1 000) or a comma and a digit (12 ,5).
/// Blanks are the tab and every Unicode space separator in UTF-8 (U+0020, U+00A0, U+1680,
/// U+2000 to U+200A, U+202F, U+205F, U+3000). The blanks after the number are taken either way;
/// nothing else is. Never waits for input beyond the first byte that settles the answer, nor
/// beyond a line feed; false when the number ran up to the end of the input.
[[nodiscard]] bool zapisanaPoPolsku(std::istream& wejscie);

// How an amount may go on after its number: the blanks, the look-ahead, the refusal of a number
// that goes on, which taken in part would be priced far too low.
#pragma once

#include <cstddef>
#include <iosfwd>

/// The most bytes ciagnieSieDalej passes over and puts back (the longest UTF-8 character): the
/// input's buffer must allow it.
inline constexpr std::size_t najdluzszePodgladanie = 4;

/// Whether the number just read from `wejscie` goes on, on its line, with more of a number:
/// - right after it, a comma (12,5  12,);
/// - right after it, one character other than an ASCII letter, a blank or the line feed, and a
///   digit: a dot (1.000.000  12.5.3), an apostrophe (1'000  1’000), an underscore, a slash, a
///   sign (5+5  1-2), a colon, an invisible character (U+200B, U+2060, U+FEFF) or any other mark.
///   One character is one UTF-8 sequence; a byte that starts no valid sequence is one by itself;
/// - after blanks, a digit (1 000) or a comma and a digit (12 ,5).
/// Blanks are the space, the tab, the carriage return, the vertical tab, the form feed and every
/// other Unicode space separator in UTF-8 (U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F,
/// U+3000). The blanks after the number are taken either way; nothing else is, so an ASCII letter
/// (12abc  12x5), a mark with no digit after it (12%  12€) or a sign after blanks (12 -5) is left
/// for the next read. Never waits for input beyond the first byte that settles the answer, nor
/// beyond a line feed; false when the number ran up to the end of the input.
[[nodiscard]] bool ciagnieSieDalej(std::istream& wejscie);

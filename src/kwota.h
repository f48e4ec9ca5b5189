// How an amount may go on after its number: the blanks, the look along the line, the refusal of a
// number that goes on, which taken in part would be priced far too low.
#pragma once

#include <cstddef>
#include <iosfwd>

/// How far ciagnieSieDalej looks past the blanks right after a number, in bytes. A line that has
/// not settled within this reach is refused.
inline constexpr std::size_t zasiegPatrzenia = 64;
/// The most bytes ciagnieSieDalej passes over and puts back: the reach, and the rest of a UTF-8
/// character of four bytes that starts at its last byte. The input's buffer must allow it.
inline constexpr std::size_t najdluzszePodgladanie = zasiegPatrzenia + 3;

/// Whether the number just read from `wejscie` goes on, on its line, with more of a number:
/// - a comma right after it (12,5  12,);
/// - another digit before any word begins: looking along the line past blanks and marks, a digit
///   comes before an ASCII letter and before the line feed (1 000  1'000  1.000.000  12 ,5
///   12 -5  1½  1２３). A digit is any character of Unicode's number categories Nd, Nl and No
///   (znaki.h); a mark is any other character but an ASCII letter, a letter of another alphabet
///   included (the CJK numerals 三 and 万 among them: to Unicode they are letters), and any byte
///   that starts no well-formed UTF-8 sequence.
/// A line that has not settled within zasiegPatrzenia bytes past the blanks right after the number
/// goes on as well. The blanks are the space, the tab, the carriage return, the vertical tab, the
/// form feed and every other Unicode space separator. Those right after the number are taken either
/// way; nothing else is, so a word (12abc  12 tak  12x5) and the marks before it (12%  12 % tak)
/// are left for the next read. Never waits for input beyond the byte that settles the answer, nor
/// beyond a line feed; false when the input ends first.
[[nodiscard]] bool ciagnieSieDalej(std::istream& wejscie);

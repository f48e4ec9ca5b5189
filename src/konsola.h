// Console input: every read from the user, with its prompt, validation and recovery, and the
// closing pause.
#pragma once

#include <iosfwd>
#include <string_view>

/// The pair of streams the dialogue talks through. The input's end must be final and its buffer
/// must put back najdluzszePodgladanie bytes (kwota.h), as a BuforWejscia (wejscie.h) does.
struct Konsola {
  std::istream& wejscie;
  std::ostream& wyjscie;
};

/// Shows the menu and asks for an operation number until an integer ending its line is typed;
/// stores it in wyborUzytkownika. Returns false when the input ends before such a line does;
/// wyborUzytkownika then holds nothing to act on (digits at the very end are stored, not accepted).
[[nodiscard]] bool wczytajNumerOperacji(Konsola& konsola);

/// Shows `zacheta` and asks until a number is typed; stores it in iloscWaluty and leaves whatever
/// followed it for the next read. A number that goes on, with a comma or with another digit before
/// any word (ciagnieSieDalej: 12,5  1 000  1' 000  12 -5), is refused like any malformed entry.
/// Returns false when the input ends first.
[[nodiscard]] bool wczytajIloscWaluty(Konsola& konsola, std::string_view zacheta);

/// Asks whether to buy again and reads one word into odpowiedz. Returns false when the input
/// holds no further word.
[[nodiscard]] bool wczytajOdpowiedz(Konsola& konsola);

/// Waits for ENTER: discards the rest of the current line (at most 256 characters), then one more
/// character. Returns at once when the input has ended. Whatever the screen shows must already
/// have been flushed: the closing line that precedes the pause ends with a flushed line feed.
void czekajNaEnter(Konsola& konsola);

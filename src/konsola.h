// Console input: every read from the user, with its prompt, validation and recovery.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string_view>

/// The pair of streams the dialogue talks through.
struct Konsola {
  std::istream& wejscie;
  std::ostream& wyjscie;
};

/// Standard input as the console reads it: a stream buffer over another one (in the program, that
/// of std::cin), which hands out what each read of its source brought. The amount entry looks a
/// few bytes past a number and puts them back; a stream can put back only what its buffer still
/// holds, and a pipe, a slow writer or a raw terminal ends a read at any byte. So this buffer
/// keeps the last bytes it handed out in front of each new read, and the same bytes give the same
/// dialogue however they arrive.
class BuforWejscia final : public std::streambuf {
 public:
  /// Bytes that can always be put back: as many as the console input ever looks ahead.
  static constexpr std::size_t cofanie = 3;

  explicit BuforWejscia(std::streambuf& podstawa);

 protected:
  int_type underflow() override;

 private:
  static constexpr std::size_t rozmiarOdczytu = 8192;

  std::streambuf& zrodlo;
  std::array<char, cofanie + rozmiarOdczytu> bufor;
};

/// Shows the menu and asks for an operation number until an integer ending its line is typed;
/// stores it in wyborUzytkownika. Returns false when the input ends before such a line does;
/// wyborUzytkownika then holds nothing to act on (digits at the very end are stored, not accepted).
[[nodiscard]] bool wczytajNumerOperacji(Konsola& konsola);

/// Shows `zacheta` and asks until a number is typed; stores it in iloscWaluty and leaves whatever
/// followed it for the next read. A number followed by a comma (12,5) or a dot and a digit
/// (1.000.000), or after blanks by a digit (1 000) or a comma and a digit (12 ,5), is refused like
/// any malformed entry. Looks at most BuforWejscia::cofanie bytes ahead and puts them back.
/// Returns false when the input ends first.
[[nodiscard]] bool wczytajIloscWaluty(Konsola& konsola, std::string_view zacheta);

/// Asks whether to buy again and reads one word into odpowiedz. Returns false when the input
/// holds no further word.
[[nodiscard]] bool wczytajOdpowiedz(Konsola& konsola);

/// Waits for ENTER: discards the rest of the current line (at most 256 characters), then one more
/// character. Returns at once when the input has ended. Whatever the screen shows must already
/// have been flushed: the closing line that precedes the pause ends with a flushed line feed.
void czekajNaEnter(Konsola& konsola);

// Console input: every read from the user, with its prompt, validation and recovery.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string_view>
#include <vector>

/// The pair of streams the dialogue talks through.
struct Konsola {
  std::istream& wejscie;
  std::ostream& wyjscie;
};

/// The reading of the console's input. The amount entry looks a few bytes past a number and puts
/// them back; a stream can put back only what its buffer still holds, and a pipe, a slow writer or
/// a raw terminal ends a read at any byte. So this buffer keeps the last bytes it handed out in
/// front of each new read, and the same bytes give the same dialogue however they arrive.
class BuforWejscia : public std::streambuf {
 public:
  /// Bytes that can always be put back: as many as the console input ever looks ahead.
  static constexpr std::size_t cofanie = 3;
  /// Bytes asked for by one read.
  static constexpr std::size_t rozmiarOdczytu = std::size_t{64} * 1024;

  explicit BuforWejscia(std::size_t rozmiar = rozmiarOdczytu);

 protected:
  /// Reads at most `ile` bytes into `dokad` and returns how many; 0 at the end of the input or
  /// when it cannot be read.
  virtual std::size_t pobierz(char* dokad, std::size_t ile) = 0;
  int_type underflow() final;

 private:
  std::vector<char> bufor;
};

/// The console's input read from a file descriptor (standard input: 0).
class BuforDeskryptora final : public BuforWejscia {
 public:
  explicit BuforDeskryptora(int numer) : deskryptor(numer) {}

 protected:
  std::size_t pobierz(char* dokad, std::size_t ile) override;

 private:
  int deskryptor;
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

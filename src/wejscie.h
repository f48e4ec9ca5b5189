// Standard input as the program reads it: a stream buffer that knows nothing of the dialogue.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

/// A stream buffer over another one (in the program, that of std::cin) that gives the same bytes
/// however the reads of its source are split, and whose end is final.
/// - Each refill waits for one read of the source and hands out just what that read brought, so a
///   terminal or a pipe is never kept waiting for more than the user has typed.
/// - The last `cofanie` bytes handed out can always be put back, even across a refill.
/// - The first read that brings nothing, or that fails (the source throws, as a file buffer does on
///   EIO or EAGAIN), ends the input for good: the source is not read again, so a terminal's Ctrl-D
///   ends the input as the end of a file does, and a read error counts as the end.
class BuforWejscia final : public std::streambuf {
 public:
  /// Bytes that can always be put back: as many as the look along an amount's line may pass over.
  static constexpr std::size_t cofanie = 67;

  explicit BuforWejscia(std::streambuf& podstawa);

 protected:
  int_type underflow() override;

 private:
  static constexpr std::size_t rozmiarOdczytu = 8192;

  /// Reads the source once into the buffer after the kept bytes; false at the end or a failure.
  bool doczytaj();

  std::streambuf& zrodlo;
  bool skonczone = false;
  std::array<char, cofanie + rozmiarOdczytu> bufor{};
};

// The exchange dialogue: its main loop.
#pragma once

#include <iosfwd>

/// Runs the whole dialogue on the given streams (as konsola.h asks of them) until the user closes
/// it or the input ends. Never throws on bad input; it returns when the user has confirmed the
/// closing pause, or at once when a read meets the end of the input, after writing one line feed.
void prowadzDialog(std::istream& wejscie, std::ostream& wyjscie);

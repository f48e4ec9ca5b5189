#include <iostream>

#include "dialog.h"
#include "wejscie.h"

// Arguments and environment are ignored: the whole program is the dialogue on the standard streams.
int main() {
  // Nothing here uses C stdio, so the streams may keep buffers of their own: a character read is
  // then a buffer access rather than a getc and ungetc, several times faster on long lines.
  std::ios_base::sync_with_stdio(false);
  // Standard input is read through a buffer that puts back what the amount entry looks ahead at,
  // wherever a read of the pipe or terminal ended, and whose end (Ctrl-D, a read error) is final.
  BuforWejscia bufor(*std::cin.rdbuf());
  std::istream wejscie(&bufor);
  prowadzDialog(wejscie, std::cout);
  return 0;
}

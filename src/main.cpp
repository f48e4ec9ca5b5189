#include <iostream>

#include "dialog.h"

// Arguments and environment are ignored: the whole program is the dialogue on the standard streams.
int main() {
  // Nothing here uses C stdio, so the streams may keep buffers of their own: a character read is
  // then a buffer access rather than a getc and ungetc, several times faster on long lines.
  std::ios_base::sync_with_stdio(false);
  prowadzDialog(std::cin, std::cout);
  return 0;
}

#include <unistd.h>

#include <iostream>

#include "dialog.h"
#include "konsola.h"

// Arguments and environment are ignored: the whole program is the dialogue on the standard streams.
int main() {
  // Nothing here uses C stdio, so standard output may keep a buffer of its own rather than write
  // through C's, several times faster.
  std::ios_base::sync_with_stdio(false);
  // Standard input is read through the console's own buffer, which can put back the bytes that the
  // amount entry looks ahead at, wherever a read of the pipe or terminal ended.
  BuforDeskryptora bufor(STDIN_FILENO);
  std::istream wejscie(&bufor);
  prowadzDialog(wejscie, std::cout);
  return 0;
}

#include <iostream>

#include "dialog.h"

// Arguments and environment are ignored: the whole program is the dialogue on the standard streams.
int main() {
  prowadzDialog(std::cin, std::cout);
  return 0;
}

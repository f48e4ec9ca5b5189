// Preloaded into the program by the tests przerwy.*: every read of standard input brings at most
// one byte, as from a pipe that a slow writer fills a byte at a time, and read number N brings the
// end (as a terminal's Ctrl-D does) or fails (as on a hung-up terminal, EIO, or a non-blocking
// pipe that is empty, EAGAIN). The reads after it go on with the input, so a program that reads
// again gives itself away. Set by PRZERWA_ODCZYTU="N:koniec", "N:eio" or "N:eagain".
//
// This file defines read(2) itself, which the fortified inline wrapper of the C library's headers
// would collide with.
#undef _FORTIFY_SOURCE
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct Przerwa {
  long numer = 0;  // 0: no read is broken
  int blad = 0;    // 0: the read brings the end; otherwise it fails with this errno
};

Przerwa ustawiona() {
  Przerwa przerwa;
  const char* const opis = std::getenv("PRZERWA_ODCZYTU");
  if (opis == nullptr) {
    return przerwa;
  }
  char* rodzaj = nullptr;
  przerwa.numer = std::strtol(opis, &rodzaj, 10);
  if (std::strcmp(rodzaj, ":eio") == 0) {
    przerwa.blad = EIO;
  } else if (std::strcmp(rodzaj, ":eagain") == 0) {
    przerwa.blad = EAGAIN;
  }
  return przerwa;
}

}  // namespace

// The C library's own declaration names the parameters __fd, __buf and __nbytes, names reserved to
// it, which clang-tidy would have this definition repeat.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t read(int deskryptor, void* bufor, size_t ile) {
  if (deskryptor == STDIN_FILENO) {
    static const Przerwa przerwa = ustawiona();
    static long odczyty = 0;
    if (++odczyty == przerwa.numer) {
      if (przerwa.blad == 0) {
        return 0;
      }
      errno = przerwa.blad;
      return -1;
    }
    ile = ile < 1 ? ile : 1;
  }
  return static_cast<ssize_t>(syscall(SYS_read, deskryptor, bufor, ile));
}

// Feeds its standard input to a command through a pipe in pieces, as a slow writer does: each
// piece is written only once the command has read the one before it, so every read the command
// makes ends where a piece ends. Exits with the command's status (128 + the signal that ended it).
//
// Usage: podajnik [-k BYTES] [-t SECONDS] [-n] [-v] COMMAND [ARGUMENT...]
//   -k  bytes per piece (default 1: one byte per read);
//   -t  stop feeding after this many seconds and close the pipe, as if the input ended there;
//   -n  instead, put the whole input in the pipe before the command starts and leave the pipe
//       non-blocking and open until the command ends: once the command has read it all, its next
//       read fails with EAGAIN (the pipe is grown to hold the input; an input larger than the
//       system lets a pipe grow, /proc/sys/fs/pipe-max-size, is refused with a message);
//   -v  say on standard error how many bytes were fed, in how many seconds.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Zegar = std::chrono::steady_clock;

struct Ustawienia {
  std::size_t kawalek = 1;
  std::optional<std::chrono::duration<double>> limit;
  bool raport = false;
  bool nieblokujaca = false;
  char** polecenie = nullptr;
};

std::optional<Ustawienia> ustawienia(int argc, char** argv) {
  Ustawienia wynik;
  int opcja = 0;
  while ((opcja = getopt(argc, argv, "+k:t:nv")) != -1) {
    if (opcja == 'k') {
      wynik.kawalek = std::strtoul(optarg, nullptr, 10);
    } else if (opcja == 't') {
      wynik.limit = std::chrono::duration<double>(std::strtod(optarg, nullptr));
    } else if (opcja == 'n') {
      wynik.nieblokujaca = true;
    } else if (opcja == 'v') {
      wynik.raport = true;
    } else {
      return std::nullopt;
    }
  }
  if (optind >= argc || wynik.kawalek == 0) {
    return std::nullopt;
  }
  wynik.polecenie = argv + optind;
  return wynik;
}

// The command, started with the read end of a pipe as its standard input; `zawczasu` is in the
// pipe before it starts, and with `nieblokujaca` the pipe does not block the command's reads.
class Polecenie {
 public:
  Polecenie(char** polecenie, std::string_view zawczasu, bool nieblokujaca) {
    if (pipe(rura) != 0) {
      return;
    }
    if (!zawczasu.empty() && !napiszZawczasu(zawczasu)) {
      return;
    }
    if (nieblokujaca) {
      fcntl(rura[0], F_SETFL, O_NONBLOCK);
    }
    pid = fork();
    if (pid == 0) {
      dup2(rura[0], STDIN_FILENO);
      close(rura[0]);
      close(rura[1]);
      execvp(polecenie[0], polecenie);
      _exit(127);
    }
    // The read end stays open here too, to see how much the command has not read yet; a write
    // after the command has gone then fails with EPIPE instead of a signal.
    std::signal(SIGPIPE, SIG_IGN);
  }

  [[nodiscard]] bool uruchomione() const { return pid > 0; }

  // Why the command was not started, when it was not.
  [[nodiscard]] const std::string& blad() const { return opisBledu; }

  // Writes `kawalek` whole; false when the command no longer reads.
  bool napisz(std::string_view kawalek) {
    while (!kawalek.empty()) {
      const ssize_t napisane = write(rura[1], kawalek.data(), kawalek.size());
      if (napisane < 0) {
        return false;
      }
      kawalek.remove_prefix(static_cast<std::size_t>(napisane));
    }
    return true;
  }

  // Waits until the command has read everything written, or has ended (false).
  bool czekajNaOproznienie() {
    for (;;) {
      int nieprzeczytane = 0;
      if (ioctl(rura[0], FIONREAD, &nieprzeczytane) != 0 || nieprzeczytane == 0) {
        return true;
      }
      if (waitpid(pid, &status, WNOHANG) == pid) {
        zakonczone = true;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  }

  // Closes the pipe, so that the command's input ends, and returns its exit status.
  int zakoncz() {
    close(rura[1]);
    close(rura[0]);
    return czekaj();
  }

  // Waits for the command to end, the pipe still open, and returns its exit status.
  int czekaj() {
    if (!zakonczone) {
      waitpid(pid, &status, 0);
      zakonczone = true;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  // Puts all of `tekst` in the pipe before the command starts, growing the pipe to hold it.
  bool napiszZawczasu(std::string_view tekst) {
    if (tekst.size() > static_cast<std::size_t>(fcntl(rura[1], F_GETPIPE_SZ)) &&
        fcntl(rura[1], F_SETPIPE_SZ,
              static_cast<int>(std::min<std::size_t>(tekst.size(), INT_MAX))) < 0) {
      opisBledu = "an input of " + std::to_string(tekst.size()) +
                  " bytes is more than a pipe may hold here (/proc/sys/fs/pipe-max-size)";
      return false;
    }
    fcntl(rura[1], F_SETFL, O_NONBLOCK);  // a short write is a failure, never a wait
    if (write(rura[1], tekst.data(), tekst.size()) != static_cast<ssize_t>(tekst.size())) {
      opisBledu = "the input did not fit in the pipe";
      return false;
    }
    return true;
  }

  std::string opisBledu;
  int rura[2] = {-1, -1};
  pid_t pid = -1;
  int status = 0;
  bool zakonczone = false;
};

}  // namespace

int main(int argc, char** argv) {
  const auto opcje = ustawienia(argc, argv);
  if (!opcje) {
    std::cerr << "usage: podajnik [-k BYTES] [-t SECONDS] [-v] COMMAND [ARGUMENT...]\n";
    return 2;
  }
  const std::string tekst{std::istreambuf_iterator<char>(std::cin),
                          std::istreambuf_iterator<char>()};
  Polecenie polecenie(opcje->polecenie,
                      opcje->nieblokujaca ? std::string_view(tekst) : std::string_view(),
                      opcje->nieblokujaca);
  if (!polecenie.uruchomione()) {
    if (polecenie.blad().empty()) {
      std::perror("podajnik");
    } else {
      std::cerr << "podajnik: " << polecenie.blad() << "\n";
    }
    return 2;
  }
  if (opcje->nieblokujaca) {
    const int status = polecenie.czekaj();
    polecenie.zakoncz();
    return status;
  }
  const auto poczatek = Zegar::now();
  std::size_t podane = 0;
  while (podane < tekst.size() && (!opcje->limit || Zegar::now() - poczatek < *opcje->limit)) {
    const std::string_view kawalek =
        std::string_view(tekst).substr(podane, std::min(opcje->kawalek, tekst.size() - podane));
    if (!polecenie.napisz(kawalek) || !polecenie.czekajNaOproznienie()) {
      break;
    }
    podane += kawalek.size();
  }
  const int status = polecenie.zakoncz();
  if (opcje->raport) {
    const std::chrono::duration<double> czas = Zegar::now() - poczatek;
    std::cerr << "podajnik: " << podane << " bytes fed in " << czas.count() << " s\n";
  }
  return status;
}

// Runs the built program on a pseudo-terminal and types at it, to see what is on the screen
// while it waits for the keyboard.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Zegar = std::chrono::steady_clock;
constexpr auto cierpliwosc = std::chrono::seconds(10);  // generous: the machine may be busy
constexpr auto cisza = std::chrono::milliseconds(300);
constexpr auto krok = std::chrono::milliseconds(50);
constexpr int brakProgramu = 127;  // the shell's status for a program it could not run
// The closing line as the terminal shows it: its line feed arrives as CR LF.
constexpr const char* pozegnanie = "Naciśnij ENTER, aby zakończyć...\033[0m\r\n";

class Pseudoterminal {
 public:
  Pseudoterminal() {
    pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      // A program built for another processor runs under its emulator.
      if (std::string_view(KANTOR_EMULATOR).empty()) {
        execl(KANTOR_PROGRAM, KANTOR_PROGRAM, static_cast<char*>(nullptr));
      } else {
        execl(KANTOR_EMULATOR, KANTOR_EMULATOR, KANTOR_PROGRAM, static_cast<char*>(nullptr));
      }
      _exit(brakProgramu);
    }
  }
  ~Pseudoterminal() {
    if (pid > 0 && !zakonczony) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (master >= 0) {
      close(master);
    }
  }
  Pseudoterminal(const Pseudoterminal&) = delete;
  Pseudoterminal& operator=(const Pseudoterminal&) = delete;

  [[nodiscard]] bool uruchomiony() const { return pid > 0 && master >= 0; }

  // Reads what the program writes until `tekst` has appeared after everything already seen.
  bool czekajNa(const std::string& tekst) {
    const auto koniec = Zegar::now() + cierpliwosc;
    while (ekran.find(tekst, przeczytane) == std::string::npos) {
      if (!czytaj(koniec)) {
        return false;
      }
    }
    przeczytane = ekran.find(tekst, przeczytane) + tekst.size();
    return true;
  }

  // True when `tekst` appears and is the last thing written: the program, still running, writes
  // nothing after it for a while, so that is what the screen shows while it waits. A text that
  // stops short of what the program writes in one go (a line without its line end) fails here
  // every time, not only when the rest happens to arrive in a later read.
  bool czekaPo(const std::string& tekst) {
    if (!czekajNa(tekst)) {
      return false;
    }
    czytaj(Zegar::now() + cisza);
    return przeczytane == ekran.size() && !zamkniety && !skonczyl();
  }

  // Types `klawisze`; false when the terminal did not take them all.
  [[nodiscard]] bool wpisz(const std::string& klawisze) const {
    return write(master, klawisze.data(), klawisze.size()) == static_cast<ssize_t>(klawisze.size());
  }

  // The exit status once the program has ended, minus the signal that killed it, or
  // nullopt when it does not end in time.
  std::optional<int> zakonczenie() {
    const auto koniec = Zegar::now() + cierpliwosc;
    while (Zegar::now() < koniec) {
      if (skonczyl()) {
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      }
      czytaj(Zegar::now() + krok);
    }
    return std::nullopt;
  }

  std::string ekran;

 private:
  bool skonczyl() {
    zakonczony = zakonczony || waitpid(pid, &status, WNOHANG) == pid;
    return zakonczony;
  }

  // Appends whatever arrives before `koniec`; false when nothing more can arrive in time.
  bool czytaj(Zegar::time_point koniec) {
    const auto zostalo =
        std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count();
    pollfd pfd{master, POLLIN, 0};
    if (zostalo <= 0 || poll(&pfd, 1, static_cast<int>(zostalo)) <= 0) {
      return false;
    }
    std::array<char, 4096> bufor{};
    const ssize_t przyszlo = read(master, bufor.data(), bufor.size());
    if (przyszlo <= 0) {  // the program has closed the terminal: it is ending
      zamkniety = true;
      return false;
    }
    ekran.append(bufor.data(), static_cast<std::size_t>(przyszlo));
    return true;
  }

  pid_t pid = -1;
  int master = -1;
  int status = 0;
  bool zakonczony = false;
  bool zamkniety = false;
  std::size_t przeczytane = 0;
};

// A system may have no pseudo-terminals at all (a build chroot without devpts): each test is then
// skipped, naming the call that failed and why, rather than failing on a program never started.
// Built where every test must run (KANTOR_WSZYSTKIE_TESTY), it fails instead, saying the same.
constexpr bool wszystkieTesty = KANTOR_WSZYSTKIE_TESTY;

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    int glowny = -1;
    int podrzedny = -1;
    if (openpty(&glowny, &podrzedny, nullptr, nullptr, nullptr) != 0) {
      const int blad = errno;  // before anything else may set it
      const std::string powod = std::string("no pseudo-terminal: openpty: ") + std::strerror(blad);
      if constexpr (wszystkieTesty) {
        FAIL() << powod;
      } else {
        GTEST_SKIP() << powod;
      }
    }
    close(glowny);
    close(podrzedny);
  }
};

TEST_F(Terminal, PromptsAreOnScreenWhileTheProgramWaits) {
  Pseudoterminal terminal;
  ASSERT_TRUE(terminal.uruchomiony());

  ASSERT_TRUE(terminal.czekajNa("\033[1;34;40m=== KANTOR WYMIANY WALUT ===\033[0m"))
      << terminal.ekran;
  ASSERT_TRUE(terminal.czekaPo("Podaj numer operacji (1-6): ")) << terminal.ekran;

  ASSERT_TRUE(terminal.wpisz("1\r"));
  ASSERT_TRUE(terminal.czekaPo("Wpisz, ile euro zamierzasz kupić: ")) << terminal.ekran;

  ASSERT_TRUE(terminal.wpisz("100\r"));
  ASSERT_TRUE(terminal.czekajNa("\033[1;32;40m431.00zł\033[0m.")) << terminal.ekran;
  ASSERT_TRUE(terminal.czekaPo("Czy chcesz ponownie zakupić walutę? (tak / nie): "))
      << terminal.ekran;

  ASSERT_TRUE(terminal.wpisz("nie\r"));
  // The closing pause holds the program until ENTER.
  ASSERT_TRUE(terminal.czekaPo(pozegnanie)) << terminal.ekran;

  ASSERT_TRUE(terminal.wpisz("\r"));
  EXPECT_EQ(terminal.zakonczenie(), std::optional<int>(0)) << terminal.ekran;
}

TEST_F(Terminal, EndOfInputAtEveryQuestionEndsTheProgram) {
  const struct {
    const char* klawisze;  // what gets the program to the question
    const char* pytanie;
  } przypadki[] = {
      {"", "Podaj numer operacji (1-6): "},
      {"1\r", "Wpisz, ile euro zamierzasz kupić: "},
      {"1\r100\r", "(tak / nie): "},
      {"1\r100\rnie\r", pozegnanie},
  };
  for (const auto& p : przypadki) {
    Pseudoterminal terminal;
    ASSERT_TRUE(terminal.uruchomiony());
    ASSERT_TRUE(terminal.wpisz(p.klawisze)) << p.pytanie;
    ASSERT_TRUE(terminal.czekaPo(p.pytanie)) << terminal.ekran;
    ASSERT_TRUE(terminal.wpisz("\x04")) << p.pytanie;  // Ctrl-D on an empty line
    EXPECT_EQ(terminal.zakonczenie(), std::optional<int>(0)) << terminal.ekran;
  }
}

TEST_F(Terminal, CtrlDTwiceAfterAnAmountPricesItAndEndsAtOnce) {
  // The first Ctrl-D sends the line as typed; the second, on the line now empty, is the end of
  // the input, however the amount goes on: with its digits, blanks, a no-break space, a mark,
  // marks and blanks, or the first bytes of a character.
  for (const std::string kwota : {"12", "12 ", "12\u00A0", "12 \t\u2009", "12\xC2", "12 \xE2\x80",
                                  "12'", "12\u2019", "12\xF0\x9F\x92", "12 % \u200B"}) {
    Pseudoterminal terminal;
    ASSERT_TRUE(terminal.uruchomiony());
    ASSERT_TRUE(terminal.wpisz("1\r"));
    ASSERT_TRUE(terminal.czekaPo("Wpisz, ile euro zamierzasz kupić: ")) << terminal.ekran;
    ASSERT_TRUE(terminal.wpisz(kwota + "\x04\x04"));
    ASSERT_TRUE(terminal.czekajNa("\033[1;32;40m51.72zł\033[0m.\r\n")) << terminal.ekran;
    ASSERT_TRUE(terminal.czekajNa("(tak / nie): \r\n")) << terminal.ekran;
    EXPECT_EQ(terminal.zakonczenie(), std::optional<int>(0)) << terminal.ekran;
  }
}

TEST_F(Terminal, KeepsAtMost4095BytesOfALine) {
  // The terminal's line mode, not the program, drops what a line holds beyond 4,095 bytes: the
  // amount below reaches the program as 5 and blanks, and is priced as 5 euro, where from a file
  // the 000 after the blanks refuses it.
  Pseudoterminal terminal;
  ASSERT_TRUE(terminal.uruchomiony());
  ASSERT_TRUE(terminal.wpisz("1\r"));
  ASSERT_TRUE(terminal.czekaPo("Wpisz, ile euro zamierzasz kupić: ")) << terminal.ekran;
  ASSERT_TRUE(terminal.wpisz("5" + std::string(5000, ' ') + "000\r"));
  ASSERT_TRUE(terminal.czekajNa("\033[1;32;40m21.55zł\033[0m.\r\n")) << terminal.ekran;
  ASSERT_TRUE(terminal.czekaPo("(tak / nie): ")) << terminal.ekran;
  ASSERT_TRUE(terminal.wpisz("\x04"));
  EXPECT_EQ(terminal.zakonczenie(), std::optional<int>(0)) << terminal.ekran;
}

}  // namespace

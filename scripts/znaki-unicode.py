#!/usr/bin/env python3
"""The tables of src/znaki_unicode.h, from the Unicode Character Database that Debian ships.

The characters of Unicode's number categories (general categories Nd, Nl and No) and its space
separators (Zs), as ranges of code points. Only these categories count: the CJK numerals
(三, 万), to which Unicode also gives numeric values, are letters (Lo) and so not among them.

  scripts/znaki-unicode.py [DIR] > src/znaki_unicode.h
      Makes the header from DIR, a folder holding UnicodeData.txt and DerivedAge.txt (Debian's
      unicode-data package installs them in /usr/share/unicode), or else from Python's own
      unicodedata module. The header depends only on the Unicode version and its data, not on
      where they came from.

  scripts/znaki-unicode.py --sprawdz HEADER [DIR...]
      Checks HEADER against every source of Unicode data on this machine: Python's unicodedata,
      /usr/share/unicode when it is there, and each DIR. A source of the header's version must
      make the header anew, byte for byte, line ends too, and agree with it on every code point;
      a source of another version must agree with it on every character that both versions
      assign, and there must be one. Each disagreement names the character, its category in the
      source's version and what the header makes it. A DIR whose DerivedAge.txt leaves out a
      character of its UnicodeData.txt is refused. Prints "SKIPPED: ..." and exits 0 when no
      source could be compared, as a test that ctest then reports skipped; exits 1 on any
      disagreement, saying how to make the header anew.
"""

import difflib
import os
import re
import sys
import unicodedata

ostatni = 0x10FFFF
kategorieCyfr = ("Nd", "Nl", "No")
kategorieSpacji = ("Zs",)
katalogDebiana = "/usr/share/unicode"


class Zrodlo:
    """One source of Unicode data: its version, each assigned character's general category and
    name, and, when known, the version that assigned each character."""

    def __init__(self, opis, wersja, kategorie, nazwy, wieki):
        self.opis = opis
        self.wersja = wersja
        self.kategorie = kategorie  # code point -> general category, assigned characters only
        self.nazwy = nazwy  # code point -> name
        self.wieki = wieki  # code point -> (major, minor), or None when not known


def liczbyWersji(tekst):
    return tuple(int(czesc) for czesc in tekst.split("."))


def zPythona():
    kategorie, nazwy = {}, {}
    for kod in range(ostatni + 1):
        znak = chr(kod)
        kategoria = unicodedata.category(znak)
        if kategoria != "Cn":
            kategorie[kod] = kategoria
            nazwy[kod] = unicodedata.name(znak, "")
    return Zrodlo(
        f"Python {sys.version.split()[0]}'s unicodedata",
        unicodedata.unidata_version,
        kategorie,
        nazwy,
        None,
    )


def zKatalogu(katalog):
    """UnicodeData.txt, whose ranges are given by a <..., First> and a <..., Last> line, and
    DerivedAge.txt, whose first line names the version."""
    kategorie, nazwy = {}, {}
    poczatek = None
    with open(os.path.join(katalog, "UnicodeData.txt"), encoding="utf-8") as plik:
        for wiersz in plik:
            pola = wiersz.split(";")
            kod, nazwa, kategoria = int(pola[0], 16), pola[1], pola[2]
            if nazwa.endswith(", First>"):
                poczatek = kod
                continue
            od = kod if poczatek is None or not nazwa.endswith(", Last>") else poczatek
            poczatek = None
            for k in range(od, kod + 1):
                kategorie[k] = kategoria
                # Python names no control character, and names those of a range from their
                # code point where this file does not. Were a digit or a space ever either, the
                # two sources would make different headers, and the check says so.
                nazwy[k] = "" if nazwa.startswith("<") else nazwa
    wieki = {}
    with open(os.path.join(katalog, "DerivedAge.txt"), encoding="utf-8") as plik:
        naglowek = re.match(r"# DerivedAge-(\d+\.\d+\.\d+)\.txt", plik.readline())
        if not naglowek:
            sys.exit(f"{katalog}/DerivedAge.txt does not name its version on its first line")
        for wiersz in plik:
            dane = wiersz.split("#")[0].strip()
            if not dane:
                continue
            zakres, wiek = (pole.strip() for pole in dane.split(";"))
            od, _, do = zakres.partition("..")
            wersjaZnaku = liczbyWersji(wiek)
            for k in range(int(od, 16), int(do or od, 16) + 1):
                wieki[k] = wersjaZnaku
    # A character without an age would be left out of the comparison with an older header.
    bezWieku = sorted(set(kategorie) - set(wieki))
    if bezWieku:
        sys.exit(f"{katalog}/DerivedAge.txt gives no age to U+{bezWieku[0]:04X} and "
                 f"{len(bezWieku) - 1} more characters of its UnicodeData.txt")
    return Zrodlo(katalog, naglowek[1], kategorie, nazwy, wieki)


def przedzialy(zrodlo, kategorieZbioru):
    """The characters of the given categories as sorted, disjoint, non-adjacent ranges."""
    wynik = []
    for kod in sorted(k for k, kat in zrodlo.kategorie.items() if kat in kategorieZbioru):
        if wynik and wynik[-1][1] == kod - 1:
            wynik[-1][1] = kod
        else:
            wynik.append([kod, kod])
    return wynik


def tablica(zrodlo, nazwa, kategorieZbioru):
    zakresy = przedzialy(zrodlo, kategorieZbioru)
    wiersze = [f"inline constexpr std::array<Przedzial, {len(zakresy)}> {nazwa}{{{{"]
    for od, do in zakresy:
        nazwy = zrodlo.nazwy[od] if od == do else f"{zrodlo.nazwy[od]} .. {zrodlo.nazwy[do]}"
        wiersze.append(f"    {{0x{od:04X}, 0x{do:04X}}},  // {nazwy}")
    wiersze.append("}};")
    return "\n".join(wiersze)


def naglowek(zrodlo):
    return f"""\
// Unicode {zrodlo.wersja}: the characters of its number categories (general categories Nd, Nl and
// No) and its space separators (Zs), as ranges of code points, each named by its first and last
// character. Made by scripts/znaki-unicode.py from the Unicode Character Database: make it anew
// with that script rather than edit it.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::string_view wersjaUnicode = "{zrodlo.wersja}";

struct Przedzial {{
  char32_t od;
  char32_t doZnaku;
}};

// clang-format off
{tablica(zrodlo, "przedzialyCyfr", kategorieCyfr)}

{tablica(zrodlo, "przedzialySpacji", kategorieSpacji)}
// clang-format on
"""


def wczytajNaglowek(sciezka):
    """The version and the two sets of code points of a header made by this script."""
    # newline="" keeps each carriage return, which the remake byte for byte must see.
    with open(sciezka, encoding="utf-8", newline="") as plik:
        tekst = plik.read()
    wersja = re.search(r'wersjaUnicode = "([0-9.]+)"', tekst)[1]
    zbiory = {}
    for nazwa in ("przedzialyCyfr", "przedzialySpacji"):
        cialo = re.search(nazwa + r"\{\{(.*?)\n\}\};", tekst, re.S)[1]
        zbiory[nazwa] = set()
        for od, do in re.findall(r"\{0x([0-9A-F]+), 0x([0-9A-F]+)\}", cialo):
            zbiory[nazwa].update(range(int(od, 16), int(do, 16) + 1))
    return tekst, wersja, zbiory


def coZnaczy(kod, zbiory):
    """What the header makes of a code point."""
    if kod in zbiory["przedzialyCyfr"]:
        return "a digit (Nd, Nl or No)"
    if kod in zbiory["przedzialySpacji"]:
        return "a space (Zs)"
    return "neither a digit nor a space"


def porownaj(sciezka, wczytany, zrodlo):
    """Compares the header, as wczytajNaglowek read it, with one source. Returns what was compared
    and the disagreements, or None when the source is newer and cannot tell which characters the
    header's version assigns."""
    tekst, wersja, zbiory = wczytany
    taSama = zrodlo.wersja == wersja
    wersjaNaglowka = liczbyWersji(wersja)
    nowsza = liczbyWersji(zrodlo.wersja) > wersjaNaglowka
    if nowsza and zrodlo.wieki is None:
        return None
    if taSama:
        kody, co = range(ostatni + 1), "made anew"
    else:
        # Assigned in both versions means assigned in the older one: Unicode never takes an
        # assignment back.
        kody = [
            kod for kod in zrodlo.kategorie if not nowsza or zrodlo.wieki[kod] <= wersjaNaglowka
        ]
        co = f"the {len(kody)} character{'' if len(kody) == 1 else 's'} both versions assign"
    bledy = [] if kody else ["no character that both versions assign: nothing was compared"]
    for kod in kody:
        kategoria = zrodlo.kategorie.get(kod, "Cn")
        cyfra, spacja = kategoria in kategorieCyfr, kategoria in kategorieSpacji
        if (cyfra, spacja) != (kod in zbiory["przedzialyCyfr"], kod in zbiory["przedzialySpacji"]):
            nazwa = zrodlo.nazwy.get(kod) or "unnamed"
            bledy.append(f"U+{kod:04X} {nazwa}: {kategoria} in Unicode {zrodlo.wersja}, "
                         f"{coZnaczy(kod, zbiory)} in the header's {wersja}")
    nowy = naglowek(zrodlo) if taSama else tekst
    if nowy != tekst:
        bledy.insert(0, f"{sciezka} differs from what this data makes:\n    "
                     + "\n    ".join(roznica(sciezka, tekst, nowy)[:20]))
    return co, bledy


def roznica(sciezka, tekst, nowy):
    """The lines where the header and what the data makes differ, as a unified diff. A line that
    ends in a blank or a carriage return, or holds another unprintable character, is shown as a
    Python string, since the difference may be there alone."""
    wiersze = difflib.unified_diff(tekst.split("\n"), nowy.split("\n"), sciezka, "made anew",
                                   lineterm="", n=0)
    wynik = []
    for numer, wiersz in enumerate(wiersze):
        tresc = wiersz[1:]
        jawna = numer < 2 or wiersz.startswith("@@") or (
            tresc.isprintable() and tresc == tresc.rstrip())
        wynik.append(wiersz if jawna else wiersz[0] + repr(tresc))
    return wynik


def sprawdz(sciezka, katalogi):
    if os.path.exists(os.path.join(katalogDebiana, "UnicodeData.txt")):
        katalogi = [katalogDebiana] + katalogi
    wczytany = wczytajNaglowek(sciezka)
    porownane, bledy = 0, 0
    for zrodlo in [zPythona()] + [zKatalogu(katalog) for katalog in katalogi]:
        wynik = porownaj(sciezka, wczytany, zrodlo)
        if wynik is None:
            print(f"{zrodlo.opis}, Unicode {zrodlo.wersja}: newer than the tables, and "
                  "without the age of each character: not compared")
            continue
        co, niezgodne = wynik
        porownane += 1
        bledy += len(niezgodne)
        print(f"{zrodlo.opis}, Unicode {zrodlo.wersja}: {co}, "
              f"{len(niezgodne) or 'no'} disagreement{'' if len(niezgodne) == 1 else 's'}")
        for niezgodny in niezgodne[:20]:
            print("  " + niezgodny)
        if len(niezgodne) > 20:
            print(f"  and {len(niezgodne) - 20} more")
    if porownane == 0:
        print("SKIPPED: no Unicode data on this machine to compare the tables with")
    if bledy:
        print(f"""
{sciezka} and Unicode's data disagree. Where Unicode has moved a character to another category,
make the header anew from the newer data and read the diff before committing it:
  scripts/znaki-unicode.py /usr/share/unicode > src/znaki_unicode.h   (Debian's unicode-data)
  scripts/znaki-unicode.py > src/znaki_unicode.h                      (Python's unicodedata)""")
    return 1 if bledy else 0


def main():
    argumenty = sys.argv[1:]
    if argumenty[:1] == ["--sprawdz"] and len(argumenty) >= 2:
        sys.exit(sprawdz(argumenty[1], argumenty[2:]))
    if len(argumenty) > 1 or argumenty[:1] in (["-h"], ["--help"], ["--sprawdz"]):
        sys.exit(__doc__)
    sys.stdout.write(naglowek(zKatalogu(argumenty[0]) if argumenty else zPythona()))


if __name__ == "__main__":
    main()

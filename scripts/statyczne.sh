#!/usr/bin/env bash
# The static checks. Each is first shown a small file known to be bad, which it must refuse, then
# run over the project, and says how many files it read:
#   format: clang-format on every C++ file that git tracks;
#   clang-tidy, cppcheck: over the compilation databases, so every file that is built is checked:
#     the program and tests from build/, the fuzzer (the one file only it compiles) from
#     build-fuzz/ (scripts/fuzz.sh makes it).
# Usage: scripts/statyczne.sh format|clang-tidy|cppcheck
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
cd "$zrodla"
robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
# Formatted as the project wants, but out of bounds and with a C array, which the other two refuse.
zly=$robocze/zly.cpp
printf 'int main() {\n  int tablica[2] = {0, 0};\n  return tablica[2];\n}\n' > "$zly"

# odrzuca FINDING COMMAND...: COMMAND, run on a bad file, must fail, naming FINDING.
odrzuca() {
  local znalezisko=$1
  shift
  if "$@" > "$robocze/zly.log" 2>&1 || ! grep -q "$znalezisko" "$robocze/zly.log"; then
    cat "$robocze/zly.log"
    echo "did not refuse a file known to be bad with $znalezisko: $*" >&2
    exit 1
  fi
  echo "a file known to be bad refused: $(grep -m 1 "$znalezisko" "$robocze/zly.log")"
}
# pliki DATABASE [FILTER]: how many files of DATABASE, those whose path has FILTER, are to be
# checked; each tool must say it read as many.
pliki() {
  [ -f "$1" ] || { echo "$1 is missing" >&2; exit 1; }
  grep -c "\"file\": \"$zrodla/${2:-}" "$1" || { echo "no files in $1" >&2; exit 1; }
}

case ${1:-} in
  format)
    sed 's/^int main/int  main/' "$zly" > "$robocze/zle_wciecie.cpp"
    odrzuca clang-format-violations \
      clang-format --style=file:.clang-format --dry-run -Werror "$robocze/zle_wciecie.cpp"
    mapfile -t zrodla_cpp < <(git ls-files '*.h' '*.cpp')
    ((${#zrodla_cpp[@]} > 0)) || { echo "git tracks no C++ file" >&2; exit 1; }
    clang-format --dry-run -Werror "${zrodla_cpp[@]}"
    echo "clang-format: ${#zrodla_cpp[@]} files formatted as they should be"
    ;;
  clang-tidy)
    odrzuca modernize-avoid-c-arrays \
      clang-tidy --quiet --config-file=.clang-tidy "$zly" -- -std=c++17
    # tidy COUNT OPTION...: run-clang-tidy, which names each file as it runs clang-tidy on it,
    # must find nothing in COUNT files.
    tidy() {
      local przeczytane
      run-clang-tidy "${@:2}" > clang-tidy.log 2>&1 || { cat clang-tidy.log; exit 1; }
      przeczytane=$(grep -cE "^clang-tidy(-[0-9]+)? .* $zrodla/[^ ]+\.cpp\$" clang-tidy.log || true)
      [ "$przeczytane" = "$1" ] ||
        { echo "run-clang-tidy ${*:2} read $przeczytane files, not $1" >&2; exit 1; }
    }
    budowy=$(pliki build/compile_commands.json)
    fuzzera=$(pliki build-fuzz/compile_commands.json tests/fuzz/)
    tidy "$budowy" -p build
    tidy "$fuzzera" -p build-fuzz tests/fuzz/
    echo "clang-tidy: $budowy files of build/, $fuzzera of the fuzzer"
    ;;
  cppcheck)
    cppcheck_z() {
      cppcheck --std=c++17 --enable=warning,style,performance,portability --error-exitcode=1 \
        --library=googletest --library=posix --inline-suppr "$@"
    }
    odrzuca arrayIndexOutOfBounds cppcheck_z "$zly"
    # cppcheck_projekt COUNT OPTION...: cppcheck, which names each file as it starts on it, must
    # find nothing in COUNT files.
    cppcheck_projekt() {
      local przeczytane
      cppcheck_z "${@:2}" > cppcheck.log 2>&1 || { cat cppcheck.log; exit 1; }
      przeczytane=$(grep -cE '^Checking [^ :]+ \.\.\.$' cppcheck.log || true)
      [ "$przeczytane" = "$1" ] ||
        { echo "cppcheck ${*:2} read $przeczytane files, not $1" >&2; exit 1; }
    }
    budowy=$(pliki build/compile_commands.json)
    fuzzera=$(pliki build-fuzz/compile_commands.json tests/fuzz/)
    cppcheck_projekt "$budowy" --project=build/compile_commands.json
    cppcheck_projekt "$fuzzera" --project=build-fuzz/compile_commands.json \
      --file-filter='tests/fuzz/*'
    echo "cppcheck: $budowy files of build/, $fuzzera of the fuzzer"
    ;;
  *) echo "usage: $0 format|clang-tidy|cppcheck" >&2; exit 2 ;;
esac

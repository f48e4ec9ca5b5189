#include "znaki.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "znaki_unicode.h"

namespace {

// The ranges are sorted and neither overlap nor touch, so only the first one that does not end
// before `znak` can hold it.
template <std::size_t N>
bool wPrzedziale(const std::array<Przedzial, N>& przedzialy, char32_t znak) {
  const auto mozliwy = std::lower_bound(
      przedzialy.begin(), przedzialy.end(), znak,
      [](const Przedzial& przedzial, char32_t szukany) { return przedzial.doZnaku < szukany; });
  return mozliwy != przedzialy.end() && mozliwy->od <= znak;
}

}  // namespace

bool jestCyfra(char32_t znak) { return wPrzedziale(przedzialyCyfr, znak); }

bool jestSpacja(char32_t znak) { return wPrzedziale(przedzialySpacji, znak); }

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control array addressed by its own indices, as Item(3) or Symbols(22).

#include <QObject>
#include <array>
#include <cstddef>

namespace corvella {

// Indices that no control uses hold nullptr.
template <typename T, int First, int Last>
class ControlArray {
 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  T* operator()(int k) const { return items_.at(static_cast<std::size_t>(k - First)); }
  void Set(int k, T* control) { items_.at(static_cast<std::size_t>(k - First)) = control; }

  // The index of the control in the array, 0 when it is not one of them.
  int IndexOf(const QObject* control) const {
    static_assert(First >= 1, "0 means absent, so the array must be numbered from 1");
    for (int k = First; k <= Last; ++k)
      if ((*this)(k) == control) return k;
    return 0;
  }

 private:
  std::array<T*, Last - First + 1> items_{};
};

}  // namespace corvella

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every control of every window is built from one row of that window's table:
// its object name (its control name, by which tests and tools find it),
// its place and size in twips, its text, tooltip and looks. The table hands
// back the control with its own type, so no control is looked up by name
// after it is built.

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "ui/colours.h"
#include "ui/control_array.h"

class QWidget;

namespace corvella {

// Left, top, width and height in twips, inside the parent.
struct Place {
  int left, top, width, height;
};

enum class Font {
  Form,       // the window's own: "MS Sans Serif" 8.25
  Calc,       // the calculator text font, 8.25
  CalcBold9,  // the calculator text font, 9 bold
  Bold,       // "MS Sans Serif" 8.25 bold
  HintBold,   // "MS Sans Serif" 9.75 bold
};

enum Flag : unsigned {
  kReadOnly = 1u << 0,
  kNoBorder = 1u << 1,
  kCentred = 1u << 2,
  kRightAligned = 1u << 3,
  kAnyText = 1u << 4,   // a text box for file names, which are not calculator text
  kWrap = 1u << 5,      // a label whose text wraps
  kVCentred = 1u << 6,  // a label whose text stands in its middle, not at its top
};

inline constexpr std::uint32_t kNoColour = 0xFFFFFFFF;

// One row of a table. Texts and tooltips are calculator bytes, shown through
// the byte table; what a row leaves out keeps Qt's default.
struct ControlRow {
  const char* name;
  Place place;
  std::string_view text = "";
  std::string_view tip = "";
  int maxLength = 0;
  Font font = Font::Form;
  std::uint32_t back = kNoColour;
  std::uint32_t fore = kNoColour;
  unsigned flags = 0;
};

class ControlTable {
 public:
  ControlTable(const Platform& platform, QWidget* parent) : platform_(platform), parent_(parent) {}

  QWidget* parent() const { return parent_; }

  // Builds a control of type T in the table's parent, or in the given one;
  // the arguments go to T's constructor before the parent.
  template <typename T, typename... Args>
  T* Add(const ControlRow& row, Args&&... args) {
    return AddIn<T>(parent_, row, std::forward<Args>(args)...);
  }
  template <typename T, typename... Args>
  T* AddIn(QWidget* parent, const ControlRow& row, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    Apply(control, row, QString::fromLatin1(row.name));
    return control;
  }

  // Member k of a control array, named "Name_k".
  template <typename T, int First, int Last>
  T* AddMember(ControlArray<T, First, Last>& array, int k, QWidget* parent, const ControlRow& row) {
    T* control = new T(parent);
    Apply(control, row, QStringLiteral("%1_%2").arg(QLatin1String(row.name)).arg(k));
    array.Set(k, control);
    return control;
  }

  // Members first..last, each `step` twips right of and below the one before.
  template <typename T, int First, int Last>
  void AddArray(ControlArray<T, First, Last>& array, QWidget* parent, const ControlRow& first,
                QPoint step) {
    ControlRow row = first;
    for (int k = First; k <= Last; ++k) {
      AddMember(array, k, parent, row);
      row.place.left += step.x();
      row.place.top += step.y();
    }
  }

 private:
  void Apply(QWidget* control, const ControlRow& row, const QString& name) const;

  const Platform& platform_;
  QWidget* parent_;
};

// Tab goes from each control to the next, in the order given.
void SetTabOrder(const std::vector<QWidget*>& order);

}  // namespace corvella

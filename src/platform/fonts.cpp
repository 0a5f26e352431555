// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QStringList>

namespace corvella {

namespace {

QFont MakeFont(const QStringList& families, double points, bool bold) {
  QFont font;
  // Qt takes the families as an ordered list and uses the first one that is installed, so the
  // order below is the order of preference.
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont MakeCalculatorFont(double points, bool bold) {
  return MakeFont({"DejaVu Sans Mono", "DejaVu Sans"}, points, bold);
}

QFont MakeInterfaceFont(double points, bool bold) {
  // The first two families come first; the DejaVu ones take over where neither is installed.
  return MakeFont({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"},
                  points, bold);
}

}  // namespace corvella

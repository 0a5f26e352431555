// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/math_pane.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/shown_text.h"
#include "storage/palette_lists.h"

namespace corvella {

namespace {

// The places of the labels in the math window's frame, in twips; all are
// 255 twips high.
struct MathLabelPlace {
  // Every index in the table lies between 22 and 69, the bounds of MathPane::Labels.
  int index;  // control-array index of the label
  int left;
  int top;
  int width;
};

constexpr int kMathLabelHeight = 255;

constexpr std::array<MathLabelPlace, 20> kMathLabelPlaces = {{
    {36, 360, 120, 615},    {35, 360, 360, 615},    {33, 360, 600, 855},    {40, 360, 840, 135},
    {31, 1560, 120, 1215},  {69, 3120, 120, 855},   {23, 3120, 360, 735},   {68, 3120, 600, 975},
    {66, 3120, 840, 1215},  {22, 3120, 1080, 975},  {30, 1560, 360, 1095},  {29, 1560, 600, 975},
    {28, 1560, 840, 1095},  {27, 1560, 1080, 975},  {26, 1560, 1320, 975},  {25, 1560, 1560, 1215},
    {38, 1560, 1800, 1095}, {24, 1560, 2040, 1215}, {32, 1560, 2280, 1335}, {34, 1560, 2520, 1335},
}};

}  // namespace

// Each table entry becomes a TextButton stored in labels_ at its index, with its top moved down by
// drop. In the main window's panel drop is 240, so label 36, at top 120, stands at 360.
MathPane::MathPane(ControlTable& table, QWidget* frame, int drop, Platform& platform,
                   InsertHook copied)
    : QObject(frame) {
  for (const MathLabelPlace& place : kMathLabelPlaces) {
    // An index that has no caption gets an empty label, and a click on it copies an empty string.
    const std::string caption(MathCaptionOf(place.index).value_or(""));
    TextButton* label =
        table.AddMember(labels_, place.index, frame,
                        {.name = "Symbols",
                         .place = {place.left, place.top + drop, place.width, kMathLabelHeight},
                         .text = caption,
                         .tip = kTipInsert,
                         .font = Font::Calc,
                         .flags = kVCentred});
    // The placeholder byte reads as "…" to a screen reader.
    label->setAccessibleName(
        BytesToText(caption).replace(CharOfByte(0xFF), QStringLiteral("\u2026")));
    // The lambda captures platform by reference and caption and copied by value, so platform must
    // outlive every label.
    connect(label, &TextButton::clicked, this,
            [&platform, caption, copied] { CopyToClipboard(platform, caption, copied); });
  }
  // Tab moves through the labels in reading order rather than in table order.
  SetTabOrder(ReadingOrder());
}

// A copy of the table is sorted by left, then by top. The 360 column (36, 35, 33, 40) comes first,
// then the 1560 column from 31 at top 120 down to 34 at 2520, then the 3120 column.
std::vector<QWidget*> MathPane::ReadingOrder() const {
  std::array<MathLabelPlace, 20> places = kMathLabelPlaces;
  std::sort(places.begin(), places.end(), [](const MathLabelPlace& a, const MathLabelPlace& b) {
    return a.left != b.left ? a.left < b.left : a.top < b.top;
  });
  std::vector<QWidget*> order;
  for (const MathLabelPlace& place : places) order.push_back(labels_(place.index));
  return order;
}

}  // namespace corvella

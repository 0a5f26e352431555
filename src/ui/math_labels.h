#pragma once

// Places of the 20 math labels Symbols(i), in twips, as they stand in the
// math palette window's frame. In the main window's Math panel each label
// keeps its left and width and stands kMathPanelDrop twips lower.

#include <array>

namespace corvella {

struct MathLabelPlace {
  int index;  // control-array index of the label
  int left;
  int top;
  int width;
};

inline constexpr int kMathLabelHeight = 255;
inline constexpr int kMathPanelDrop = 240;

inline constexpr std::array<MathLabelPlace, 20> kMathLabelPlaces = {{
    {36, 360, 120, 615},    {35, 360, 360, 615},    {33, 360, 600, 855},    {40, 360, 840, 135},
    {31, 1560, 120, 1215},  {69, 3120, 120, 855},   {23, 3120, 360, 735},   {68, 3120, 600, 975},
    {66, 3120, 840, 1215},  {22, 3120, 1080, 975},  {30, 1560, 360, 1095},  {29, 1560, 600, 975},
    {28, 1560, 840, 1095},  {27, 1560, 1080, 975},  {26, 1560, 1320, 975},  {25, 1560, 1560, 1215},
    {38, 1560, 1800, 1095}, {24, 1560, 2040, 1215}, {32, 1560, 2280, 1335}, {34, 1560, 2520, 1335},
}};

}  // namespace corvella

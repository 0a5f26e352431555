// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/preview_png.h"

#include <QBuffer>
#include <QImage>

namespace corvella {

// The image has one pixel per screen pixel and uses the two-entry colour table set below: index 0
// is the pale colour and index 1 the dark.
std::optional<std::string> PngOfScreen(const CalculatorScreen& screen) {
  QImage image(screen.width(), screen.height(), QImage::Format_Indexed8);
  // The OR sets the top byte to 0xFF, so both table colours are fully opaque.
  image.setColorTable({0xFF000000 | kScreenLight, 0xFF000000 | kScreenDark});
  for (int y = 0; y < screen.height(); ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < screen.width(); ++x) line[x] = screen.Dark(x, y) ? 1 : 0;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The PNG is encoded into memory. A buffer that will not open or a failed save gives nullopt
  // rather than partial bytes.
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace corvella

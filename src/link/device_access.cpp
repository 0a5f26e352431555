// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/device_access.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>

namespace corvella {

namespace {

// Reads the first whitespace-separated word of the file and parses it in the given base. A missing
// or empty file, or text stoul rejects, gives nullopt.
std::optional<unsigned> ReadNumber(const std::filesystem::path& file, int base) {
  std::ifstream in(file);
  std::string text;
  if (!(in >> text)) return std::nullopt;
  try {
    return static_cast<unsigned>(std::stoul(text, nullptr, base));
  } catch (...) {
    return std::nullopt;
  }
}

// Walks every device entry under the sys root. If the directory cannot be read, ec stops the walk
// before any entry and the result stays Missing.
DeviceCheck CheckUsb(unsigned product, const DeviceRoots& roots) {
  std::error_code ec;
  DeviceCheck check{DeviceAccess::Missing, {}};
  for (const auto& entry : std::filesystem::directory_iterator(roots.sys, ec)) {
    const std::filesystem::path& device = entry.path();
    // A nullopt never equals an id, so a device whose id files cannot be read is skipped.
    if (ReadNumber(device / "idVendor", 16) != kTiUsbVendor ||
        ReadNumber(device / "idProduct", 16) != product)
      continue;
    const std::optional<unsigned> bus = ReadNumber(device / "busnum", 10);
    const std::optional<unsigned> number = ReadNumber(device / "devnum", 10);
    // A matching device whose bus or device number cannot be read ends the check as Unknown, with
    // no node.
    if (!bus || !number) return {DeviceAccess::Unknown, {}};
    char name[32];
    // For example, bus 1 and device 4 give bus/usb/001/004.
    std::snprintf(name, sizeof name, "bus/usb/%03u/%03u", *bus, *number);
    const std::filesystem::path node = roots.dev / name;
    // The first matching device this user may open ends the search as Unknown. A denied one is
    // only remembered, so the result is Denied only when no matching device opens.
    if (roots.mayOpen(node)) return {DeviceAccess::Unknown, node.string()};
    check = {DeviceAccess::Denied, node.string()};
  }
  return check;
}

DeviceCheck CheckSerial(int port, const DeviceRoots& roots) {
  // Port 1 maps to ttyS0, port 2 to ttyS1, and so on.
  const std::filesystem::path node = roots.dev / ("ttyS" + std::to_string(port - 1));
  std::error_code ec;
  if (!std::filesystem::exists(node, ec)) return {DeviceAccess::Missing, node.string()};
  if (!roots.mayOpen(node)) return {DeviceAccess::Denied, node.string()};
  return {DeviceAccess::Unknown, node.string()};
}

}  // namespace

bool MayOpenDevice(const std::filesystem::path& node) {
  return ::access(node.c_str(), R_OK | W_OK) == 0;
}

DeviceCheck CheckCableDevice(LinkCable cable, int port, const DeviceRoots& roots) {
  switch (cable) {
    case LinkCable::SilverLink:
      return CheckUsb(kSilverLinkProduct, roots);
    case LinkCable::DirectLink:
      return CheckUsb(kDirectLinkProduct, roots);
    case LinkCable::BlackLink:
    case LinkCable::GrayLink:
      return CheckSerial(port, roots);
    case LinkCable::TiEmu:
      break;
  }
  // The TiEmu cable gets the default check: Unknown, with no node.
  return {};
}

}  // namespace corvella

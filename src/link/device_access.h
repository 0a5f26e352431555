// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a cable's device could not be opened, read from the file system: the
// USB devices the kernel lists under /sys/bus/usb/devices and their nodes
// under /dev/bus/usb, or the serial port's /dev/ttyS node. The roots are
// parameters so that tests can lay out a machine of their own.

#include <filesystem>
#include <functional>
#include <string>

#include "link/calculator_link.h"

namespace corvella {

bool MayOpenDevice(const std::filesystem::path& node);

struct DeviceRoots {
  std::filesystem::path sys = "/sys/bus/usb/devices";
  std::filesystem::path dev = "/dev";
  // Whether this user may read and write the device file.
  std::function<bool(const std::filesystem::path&)> mayOpen = MayOpenDevice;
};

struct DeviceCheck {
  DeviceAccess access = DeviceAccess::Unknown;
  std::string node;  // the device file looked at, when there is one
};

// Texas Instruments' USB vendor id and the product ids of the two USB cables.
inline constexpr unsigned kTiUsbVendor = 0x0451;
inline constexpr unsigned kSilverLinkProduct = 0xE001;
inline constexpr unsigned kDirectLinkProduct = 0xE004;  // TI-89 Titanium

// Missing when no device of the cable is there, Denied when every one there
// is closed to this user, else Unknown. The emulator's cable is never
// looked at.
DeviceCheck CheckCableDevice(LinkCable cable, int port, const DeviceRoots& roots = {});

}  // namespace corvella

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/device_access.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../storage/temp_folder.h"

namespace {

using corvella::DeviceAccess;
using corvella::LinkCable;
using corvella::testing_files::TempFolder;

// A machine with the USB devices given (product id in hex, bus, number) and
// the device files this user may open.
struct Machine {
  // The folder holds the sys and dev trees that the check looks in.
  TempFolder root;
  // These are the file names of device nodes that the open test treats as openable.
  std::vector<std::string> openable;

  // Each USB device is a folder under sys. Its vendor is fixed at 0451, and its product, bus and
  // number files each end in a newline.
  void AddUsb(const std::string& sysName, const std::string& product, int bus, int number) {
    const auto device = root.path() / "sys" / sysName;
    std::filesystem::create_directories(device);
    std::ofstream(device / "idVendor") << "0451\n";
    std::ofstream(device / "idProduct") << product << "\n";
    std::ofstream(device / "busnum") << bus << "\n";
    std::ofstream(device / "devnum") << number << "\n";
  }
  // Both roots are created even when no device is added. The predicate copies openable, so a later
  // change needs a fresh Roots call, as at 843.
  corvella::DeviceRoots Roots() const {
    std::filesystem::create_directories(root.path() / "sys");
    std::filesystem::create_directories(root.path() / "dev");
    std::vector<std::string> allowed = openable;
    // Only the node's file name is compared, for example "004" for dev/bus/usb/001/004.
    return {root.path() / "sys", root.path() / "dev", [allowed](const std::filesystem::path& node) {
              return std::find(allowed.begin(), allowed.end(), node.filename()) != allowed.end();
            }};
  }
};

TEST(DeviceAccess, UsbCablesAreFoundMissingOrClosed) {
  Machine machine;
  machine.AddUsb("1-2", "e004", 1, 4);  // a TI-89 Titanium's DirectLink
  machine.AddUsb("2-1", "c52b", 2, 7);  // not a calculator
  auto check = corvella::CheckCableDevice(LinkCable::SilverLink, 1, machine.Roots());
  EXPECT_EQ(check.access, DeviceAccess::Missing);

  // The e004 device on bus 1, number 4, is taken, and its node path pads both numbers to three
  // digits. That node is not openable here.
  check = corvella::CheckCableDevice(LinkCable::DirectLink, 1, machine.Roots());
  EXPECT_EQ(check.access, DeviceAccess::Denied);
  EXPECT_EQ(check.node, (machine.root.path() / "dev/bus/usb/001/004").string());

  machine.openable = {"004"};
  check = corvella::CheckCableDevice(LinkCable::DirectLink, 1, machine.Roots());
  EXPECT_EQ(check.access, DeviceAccess::Unknown);
}

TEST(DeviceAccess, SerialPortsByNumber) {
  Machine machine;
  const corvella::DeviceRoots roots = machine.Roots();
  // Port 1 is expected to map to ttyS0, which is absent, and port 2 to ttyS1, which exists but is
  // not openable. A TiEmu cable on port 2 still gives Unknown.
  std::ofstream(machine.root.path() / "dev" / "ttyS1") << "";
  auto check = corvella::CheckCableDevice(LinkCable::GrayLink, 1, roots);
  EXPECT_EQ(check.access, DeviceAccess::Missing);
  EXPECT_EQ(check.node, (machine.root.path() / "dev/ttyS0").string());
  EXPECT_EQ(corvella::CheckCableDevice(LinkCable::BlackLink, 2, roots).access,
            DeviceAccess::Denied);
  EXPECT_EQ(corvella::CheckCableDevice(LinkCable::TiEmu, 2, roots).access, DeviceAccess::Unknown);
}

}  // namespace

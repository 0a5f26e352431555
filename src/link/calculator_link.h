// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The link to a calculator: the cable kinds, the settings of one link and the
// interface the window and corvella-build send and receive through. TilpLink talks to a
// real cable; tests put a fake in its place. A link is opened, used for a few
// steps and closed; each step answers with the link library's own code and
// words, which SendProgramToCalculator and the receive's functions turn into
// a message for the user.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculator_model.h"

namespace corvella {

std::span<const LinkCable> AllLinkCables();
// "SilverLink", "DirectLink", "BlackLink", "GrayLink", "TiEmu virtual cable".
const char* LinkCableName(LinkCable cable);
// The word corvella-build takes: silverlink, directlink, blacklink, graylink, tiemu.
const char* LinkCableOption(LinkCable cable);
std::optional<LinkCable> LinkCableOfOption(std::string_view option);
bool IsUsbCable(LinkCable cable);
// The port the cable is usually on: 2 for the emulator's cable, else 1.
int DefaultLinkPort(LinkCable cable);
inline constexpr int kMinLinkPort = 1;
inline constexpr int kMaxLinkPort = 4;

struct LinkSettings {
  LinkCable cable = LinkCable::SilverLink;
  int port = 1;
  CalculatorModel model = kDefaultCalculatorModel;
};

// What the link knows of the cable's device when it cannot be opened.
enum class DeviceAccess {
  Unknown,  // nothing more is known
  Missing,  // no such cable is plugged in (or no such port)
  Denied,   // it is there, but this user may not open it
};

// The outcome of one step: the library's code (0 when the step succeeded)
// and its own words for it.
struct LinkStatus {
  int code = 0;
  std::string libraryText;
  DeviceAccess device = DeviceAccess::Unknown;
  std::string deviceNode;  // the device file, when known (/dev/bus/usb/001/004)

  bool ok() const { return code == 0; }
};

// The variable types of the calculators' directory lists.
namespace variable_type {
inline constexpr int kProgram = 0x12;
inline constexpr int kFunction = 0x13;
}  // namespace variable_type

// One entry of the calculator's directory list: names as the calculator
// keeps them, the type the list gives (what a receive must ask for) and the
// size of its data.
struct CalculatorVariable {
  std::string folder;
  std::string name;
  int type = variable_type::kProgram;
  std::size_t size = 0;
  bool archived = false;
};

struct VariableList {
  std::vector<CalculatorVariable> variables;
  LinkStatus status;
};

// Progress of a send or a receive, and the flag that asks it to stop. Both
// are used from the thread the transfer runs on.
struct SendProgress {
  std::function<void(std::size_t done, std::size_t total)> report;
  const std::atomic<bool>* cancel = nullptr;
};

class CalculatorLink {
 public:
  virtual ~CalculatorLink() = default;

  // The cables found plugged in; only USB cables can be found.
  virtual std::vector<LinkCable> PresentCables() = 0;
  virtual LinkStatus Open(const LinkSettings& settings) = 0;
  // Whether a calculator answers on the open link.
  virtual LinkStatus IsReady() = 0;
  // The variables on the calculator, all folders.
  virtual VariableList ListVariables() = 0;
  // Sends the program file's bytes as they are.
  virtual LinkStatus Send(const std::string& fileBytes, const SendProgress& progress) = 0;
  // Reads one variable of the list into `fileBytes`: a calculator file of the
  // open link's model, as the link library writes it.
  virtual LinkStatus Receive(const CalculatorVariable& variable, std::string& fileBytes,
                             const SendProgress& progress) = 0;
  // Lets the cable go; safe to call when nothing is open.
  virtual void Close() = 0;
};

// Closes the link however the work on it ends.
class LinkCloser {
 public:
  explicit LinkCloser(CalculatorLink& link) : link_(link) {}
  ~LinkCloser() { link_.Close(); }
  LinkCloser(const LinkCloser&) = delete;
  LinkCloser& operator=(const LinkCloser&) = delete;

 private:
  CalculatorLink& link_;
};

}  // namespace corvella

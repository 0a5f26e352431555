// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_messages.h"

#include "calculator/program_file.h"
#include "model/calculator_model.h"

namespace corvella {

namespace {

bool IsTimeout(int code) {
  return code == link_code::kReadTimeout || code == link_code::kWriteTimeout;
}

bool IsBrokenTransfer(int code) {
  return IsTimeout(code) || code == link_code::kReadError || code == link_code::kWriteError;
}

// Besides the named codes, any code from 300 to 399 counts as a refusal.
bool IsRefusal(int code) {
  return code == link_code::kNack || code == link_code::kRefused ||
         code == link_code::kOutOfMemory || (code >= 300 && code < 400);
}

// The library's words, first line only, after the message.
std::string Details(const LinkStatus& status) {
  std::string text = status.libraryText;
  if (const auto end = text.find('\n'); end != std::string::npos) text.resize(end);
  // A leading "Msg: " is dropped, then any trailing dots and spaces. For example, "Msg:
  // Timeout.\nmore" becomes "Timeout".
  if (text.rfind("Msg: ", 0) == 0) text.erase(0, 5);
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  // With no words left only the code is shown, for example " (link library error 4)"; otherwise "
  // (link library: Timeout, error 4)".
  if (text.empty()) return " (link library error " + std::to_string(status.code) + ")";
  return " (link library: " + text + ", error " + std::to_string(status.code) + ")";
}

std::string NoCalculator(const LinkSettings& settings) {
  return "No calculator answers on " + LinkPlace(settings) +
         ": is it connected and switched on? Show its home screen (press HOME) and try again.";
}

// The device check is tried before the library's code. Missing or the no-cable code comes first,
// then Denied; anything else gets the general message with the library's details.
std::string OpenFailure(const LinkStatus& status, const LinkSettings& settings) {
  const std::string cable = LinkCableName(settings.cable);
  // The device file is named only when the check found one.
  const std::string node = status.deviceNode.empty() ? "" : " (" + status.deviceNode + ")";
  if (status.device == DeviceAccess::Missing || status.code == link_code::kNoCable) {
    // Only serial cables have a port to change. A USB cable is asked to be plugged in, and the
    // emulator's cable needs the emulator started first.
    if (IsUsbCable(settings.cable))
      return "No " + cable + " cable found: plug it into a USB port and try again.";
    if (settings.cable == LinkCable::TiEmu)
      return "The " + cable + " cannot be opened on port " + std::to_string(settings.port) +
             ": start the emulator with its virtual cable first.";
    return "No serial port " + std::to_string(settings.port) + node + " for the " + cable +
           " cable: choose the port it is plugged into.";
  }
  if (status.device == DeviceAccess::Denied) {
    // For USB the permission comes from the udev rule; for a serial port it comes from the dialout
    // group.
    if (IsUsbCable(settings.cable))
      return "No permission to use the " + cable + " cable" + node +
             ". Debian's libticables2 package gives it to the user logged in at the computer "
             "through its udev rule " +
             kCableUdevRule +
             ": install that package, log in at the computer itself, then unplug the cable and "
             "plug it in again.";
    return "No permission to use serial port " + std::to_string(settings.port) + node +
           " for the " + cable +
           " cable: add yourself to the dialout group (adduser $USER dialout), then log out "
           "and in again.";
  }
  return "Could not open the " + cable + " cable on port " + std::to_string(settings.port) + "." +
         Details(status);
}

// The codes are tested in order: cancel, then refusals, then broken transfers, then a general
// message. A cancel is the only case shown without the library's details.
std::string ReceiveFailure(const LinkStatus& status, const std::string& program) {
  if (status.code == link_code::kAborted)
    return "Receiving " + program + " was cancelled; nothing was taken.";
  if (IsRefusal(status.code))
    return "The calculator refused to send " + program +
           ": it may be busy. Show its home screen (press HOME) and try again." + Details(status);
  if (IsBrokenTransfer(status.code) || status.code == link_code::kInvalidCommand)
    return "The link broke while " + program +
           " was being received: check the cable and that the calculator is on, then try "
           "again." +
           Details(status);
  return "Could not receive " + program + " from the calculator." + Details(status);
}

// Names the models that have a port for the cable (only DirectLink is not on all).
std::string CableDoesNotFit(const LinkSettings& settings) {
  // Both texts are built from every model's cable table. The port text uses calledOver when it is
  // set, otherwise the model's name; the models text always uses the model's name. Each further
  // fit adds " or the " and " or " respectively.
  std::string port;
  std::string models;
  for (const CalculatorFacts& facts : kCalculatorModels)
    for (const CableFit& fit : facts.cables) {
      if (fit.cable != settings.cable) continue;
      if (!port.empty()) port += " or the ";
      port += fit.calledOver.empty() ? facts.name : fit.calledOver;
      if (!models.empty()) models += " or ";
      models += facts.name;
    }
  return std::string("The ") + LinkCableName(settings.cable) +
         " cable fits only the USB port of the " + port + ": choose " + models +
         ", or the cable for the " + CalculatorModelName(settings.model) + ".";
}

}  // namespace

std::string LinkSettingsProblem(const LinkSettings& settings) {
  // The cable's fit to the model is checked before the port, so a wrong cable is reported even
  // when the port is also out of range.
  if (!LinkCalculatorOf(settings.model, settings.cable)) return CableDoesNotFit(settings);
  if (settings.port < kMinLinkPort || settings.port > kMaxLinkPort)
    return "The port must be 1 to 4.";
  return {};
}

std::string LinkPlace(const LinkSettings& settings) {
  return std::string(LinkCableName(settings.cable)) + " port " + std::to_string(settings.port);
}

std::string LinkFailureMessage(LinkStep step, const LinkStatus& status,
                               const LinkSettings& settings, const std::string& program) {
  // The no-cable code gets the open messages before the step is looked at, whichever step failed.
  if (status.code == link_code::kNoCable) return OpenFailure(status, settings);
  switch (step) {
    case LinkStep::Open:
      return OpenFailure(status, settings);
    case LinkStep::Answer:
      // At the Answer step, a refusal or not-ready code means a calculator is there but busy. Any
      // other code means none answered.
      if (IsRefusal(status.code) || status.code == link_code::kNotReady)
        return "The calculator on " + LinkPlace(settings) +
               " is busy: show its home screen (press HOME) and try again." + Details(status);
      return NoCalculator(settings) + Details(status);
    case LinkStep::Send:
      // Send leaves the switch and takes the messages below it.
      break;
    case LinkStep::Receive:
      return ReceiveFailure(status, program);
  }
  // A cancelled send warns that the calculator may still expect the rest, since part of the
  // program may already be on it.
  if (status.code == link_code::kAborted)
    return "Sending " + program +
           " was cancelled halfway. The calculator may still be waiting for the rest: press ON "
           "or ESC on it, then send the program again before you run it.";
  if (IsRefusal(status.code))
    return "The calculator refused a packet while " + program +
           " was being sent: it may be busy, out of memory, or the program may be locked or "
           "archived there. Show its home screen (press HOME) and send it again." +
           Details(status);
  // The invalid-command code is reported as a broken link, the same as read and write errors and
  // timeouts.
  if (IsBrokenTransfer(status.code) || status.code == link_code::kInvalidCommand)
    return "The link broke while " + program +
           " was being sent: check the cable and that the calculator is on, then send it "
           "again; the calculator may hold part of it." +
           Details(status);
  return "Could not send " + program + " to the calculator." + Details(status);
}

}  // namespace corvella

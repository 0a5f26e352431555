// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/send_program.h"

#include <gtest/gtest.h>

#include <string>

#include "../model/sample_bars.h"
#include "calculator/program_file.h"
#include "fake_link.h"

namespace {

using corvella::CalculatorModel;
using corvella::DeviceAccess;
using corvella::LinkCable;
using corvella::LinkSettings;
using corvella::LinkStatus;
using corvella::ProgramForm;
using corvella::SendOutcome;
using corvella::SendRequest;
using corvella::testing_link::FakeLink;
namespace link_code = corvella::link_code;

// By default, alg in folder main over SilverLink port 1 to a TI-89; the braces fill name, folder
// and settings in that order.
SendRequest Request(std::string name = "alg", std::string folder = "main",
                    LinkSettings settings = {LinkCable::SilverLink, 1, CalculatorModel::Ti89}) {
  return {std::move(name), std::move(folder), settings};
}

// Builds the worked-example program in the given form; the replace question is stored in asked
// when one is given, and the answer is replace.
SendOutcome Send(FakeLink& link, const SendRequest& request,
                 ProgramForm form = ProgramForm::Standard, bool replace = false,
                 std::string* asked = nullptr) {
  const corvella::MenuBar bar = corvella::testing_bars::WorkedExample();
  // The bar is passed with its built program because checks such as the double quote in a title
  // are made on the bar itself.
  return corvella::SendProgramToCalculator(link, bar, form, corvella::BuildProgram(bar, form),
                                           request, [&](const std::string& question) {
                                             if (asked) *asked = question;
                                             return replace;
                                           });
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SendProgram, SendsTheFileExportWouldWriteAndClosesTheLink) {
  // Each model must get the same bytes that building the file directly gives it, and be opened
  // with its own model.
  for (const CalculatorModel model :
       {CalculatorModel::Ti89, CalculatorModel::Ti92Plus, CalculatorModel::Voyage200}) {
    FakeLink link;
    // Name and folder given as Alg and Tools are lowercased: the expected file is built for
    // tools\alg.
    const SendOutcome outcome =
        Send(link, Request("Alg", "Tools", {LinkCable::GrayLink, 2, model}), ProgramForm::Eqw);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const corvella::ProgramFile expected = corvella::BuildProgramFile(
        corvella::BuildProgram(corvella::testing_bars::WorkedExample(), ProgramForm::Eqw), "alg",
        "tools", model);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], expected.bytes);
    // The directory list is read before Send so that an existing program of the name can be found.
    EXPECT_EQ(link.calls,
              (std::vector<std::string>{"Open", "IsReady", "ListVariables", "Send", "Close"}));
    EXPECT_EQ(link.openedWith.port, 2);
    EXPECT_EQ(link.openedWith.model, model);
    // The message names the model, the cable and port, and the byte count of the file that was
    // sent.
    EXPECT_EQ(outcome.message, std::string("Sent tools\\alg to the ") +
                                   corvella::CalculatorModelName(model) + " on GrayLink port 2 (" +
                                   std::to_string(expected.bytes.size()) + " bytes).");
  }
}

// The export's refusals come before the cable is touched: nothing on the
// calculator can change.
TEST(SendProgram, RefusalsLeaveTheLinkUnused) {
  corvella::MenuBar quoted = corvella::testing_bars::WorkedExample();
  // A double quote in menu 1's title must stop the send before the link is used.
  quoted.Menus(1).Title = "Al\"g";
  struct Case {
    SendRequest request;
    std::string message;
  };
  for (const Case& c : {
           // Each case is refused before Open: a name starting with a digit, a folder name the
           // calculator reserves, DirectLink on a Voyage 200, and port 5 outside 1 to 4.
           Case{Request("1st"), "The program name \"1st\" must start with a letter."},
           Case{Request("alg", "Prgm"),
                "The folder name \"Prgm\" is taken by a command or function of the calculator."},
           Case{Request("alg", "main", {LinkCable::DirectLink, 1, CalculatorModel::Voyage200}),
                "The DirectLink cable fits only the USB port of the TI-89 Titanium"},
           Case{Request("alg", "main", {LinkCable::SilverLink, 5, CalculatorModel::Ti89}),
                "The port must be 1 to 4."},
       }) {
    FakeLink link;
    const SendOutcome outcome = Send(link, c.request);
    EXPECT_EQ(outcome.kind, SendOutcome::Kind::Refused);
    EXPECT_TRUE(Contains(outcome.message, c.message)) << outcome.message;
    // No call at all on the fake proves the calculator was never touched.
    EXPECT_TRUE(link.calls.empty()) << c.message;
  }
  FakeLink link;
  const SendOutcome outcome = corvella::SendProgramToCalculator(
      link, quoted, ProgramForm::Standard, corvella::BuildProgram(quoted, ProgramForm::Standard),
      Request(), [](const std::string&) { return true; });
  EXPECT_EQ(outcome.kind, SendOutcome::Kind::Refused);
  EXPECT_TRUE(Contains(outcome.message, "hold a double quote")) << outcome.message;
  EXPECT_TRUE(link.calls.empty());
}

TEST(SendProgram, AsksBeforeReplacingAProgramOfTheSameName) {
  // The directory list's case does not matter; another folder's program of
  // the name is no clash.
  FakeLink free;
  // A program alg in another folder, and main\algx, are no clash: the question is never asked, so
  // asked stays empty.
  free.variables = {{"other", "alg"}, {"main", "algx"}};
  std::string asked;
  EXPECT_TRUE(Send(free, Request(), ProgramForm::Standard, false, &asked).ok());
  EXPECT_EQ(asked, "");

  FakeLink kept;
  // MAIN\Alg matches a request for ALG because case is ignored; the question and message name the
  // lowercased main\alg.
  kept.variables = {{"MAIN", "Alg"}};
  const SendOutcome outcome = Send(kept, Request("ALG"), ProgramForm::Standard, false, &asked);
  EXPECT_EQ(asked, "The calculator already holds main\\alg. Replace it with this program?");
  // Answering no gives Kept: nothing is sent, and the link is still closed.
  EXPECT_EQ(outcome.kind, SendOutcome::Kind::Kept);
  EXPECT_EQ(outcome.message,
            "The calculator already holds main\\alg: it was kept, and the program was not sent.");
  EXPECT_TRUE(kept.sent.empty());
  EXPECT_EQ(kept.calls.back(), "Close");

  FakeLink replaced;
  replaced.variables = {{"main", "alg"}};
  // Answering yes sends the file once over the existing program.
  EXPECT_TRUE(Send(replaced, Request(), ProgramForm::Standard, true).ok());
  EXPECT_EQ(replaced.sent.size(), 1u);
}

// Each failure of the link in the user's words, with the library's words
// after them and never its number alone.
TEST(SendProgram, LinkFailuresInTheUsersWords) {
  struct Case {
    const char* what;
    LinkSettings settings;
    LinkStatus FakeLink::*step;
    LinkStatus status;
    std::string message;
    SendOutcome::Kind kind = SendOutcome::Kind::Failed;
  };
  const LinkSettings silver{LinkCable::SilverLink, 1, CalculatorModel::Ti89};
  const LinkSettings black{LinkCable::BlackLink, 1, CalculatorModel::Ti92Plus};
  const LinkSettings tiemu{LinkCable::TiEmu, 2, CalculatorModel::Ti89};
  for (const Case& c : {
           Case{"no cable", silver, &FakeLink::openStatus,
                FakeLink::Status(45, DeviceAccess::Missing),
                "No SilverLink cable found: plug it into a USB port and try again."},
           Case{"no permission on the USB device", silver, &FakeLink::openStatus,
                FakeLink::Status(45, DeviceAccess::Denied, "/dev/bus/usb/001/004"),
                "No permission to use the SilverLink cable (/dev/bus/usb/001/004). Debian's "
                "libticables2 package gives it to the user logged in at the computer through its "
                "udev rule /lib/udev/rules.d/69-libticables2-8.rules"},
           Case{"no permission on the serial port", black, &FakeLink::openStatus,
                FakeLink::Status(43, DeviceAccess::Denied, "/dev/ttyS0"),
                "No permission to use serial port 1 (/dev/ttyS0) for the BlackLink cable: add "
                "yourself to the dialout group"},
           Case{"no serial port", black, &FakeLink::openStatus,
                FakeLink::Status(35, DeviceAccess::Missing, "/dev/ttyS0"),
                "No serial port 1 (/dev/ttyS0) for the BlackLink cable"},
           Case{"nobody on the emulator's cable", tiemu, &FakeLink::readyStatus,
                FakeLink::Status(link_code::kInvalidCommand),
                "No calculator answers on TiEmu virtual cable port 2: is it connected and "
                "switched on? Show its home screen (press HOME) and try again. (link library: "
                "words of the library 261, error 261)"},
           Case{"ready, but no directory list", silver, &FakeLink::listStatus,
                FakeLink::Status(link_code::kReadTimeout),
                "No calculator answers on SilverLink port 1: is it connected and switched on?"},
           Case{"busy calculator", silver, &FakeLink::readyStatus,
                FakeLink::Status(link_code::kNotReady),
                "The calculator on SilverLink port 1 is busy: show its home screen (press HOME)"},
           Case{"refused packet", silver, &FakeLink::sendStatus, FakeLink::Status(link_code::kNack),
                "The calculator refused a packet while main\\alg was being sent"},
           Case{"link broke halfway", silver, &FakeLink::sendStatus,
                FakeLink::Status(link_code::kReadTimeout),
                "The link broke while main\\alg was being sent: check the cable and that the "
                "calculator is on, then send it again; the calculator may hold part of it."},
           Case{"cancelled", silver, &FakeLink::sendStatus, FakeLink::Status(link_code::kAborted),
                "Sending main\\alg was cancelled", SendOutcome::Kind::Cancelled},
           Case{"anything else", silver, &FakeLink::sendStatus, FakeLink::Status(999),
                "Could not send main\\alg to the calculator. (link library: words of the "
                "library 999, error 999)"},
       }) {
    FakeLink link;
    link.*c.step = c.status;
    const SendOutcome outcome = Send(link, Request("alg", "main", c.settings));
    EXPECT_EQ(outcome.kind, c.kind) << c.what;
    EXPECT_TRUE(Contains(outcome.message, c.message)) << c.what << ": " << outcome.message;
    EXPECT_EQ(link.calls.back(), "Close") << c.what;
    // In every case the link is closed last and the fake keeps no sent file, since a failed or
    // cancelled send stores nothing.
    EXPECT_TRUE(link.sent.empty()) << c.what;
  }
}

}  // namespace

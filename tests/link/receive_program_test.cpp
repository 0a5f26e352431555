// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/receive_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "../model/sample_bars.h"
#include "calculator/program_file.h"
#include "fake_link.h"
#include "link/link_messages.h"

namespace {

using corvella::CalculatorModel;
using corvella::CalculatorVariable;
using corvella::DeviceAccess;
using corvella::LinkCable;
using corvella::LinkOutcome;
using corvella::LinkSettings;
using corvella::LinkStatus;
using corvella::ProgramForm;
using corvella::ProgramState;
using corvella::testing_link::FakeLink;
namespace link_code = corvella::link_code;
namespace variable_type = corvella::variable_type;

const LinkSettings kSilver{LinkCable::SilverLink, 1, CalculatorModel::Ti89};

// Unwraps the built file with * and does not check it, so a build failure is not handled here;
// every file made this way sits in folder main on a TI-89.
std::string FileOf(const std::string& text, const std::string& name) {
  return *corvella::BuildProgramFile(text, name, "main", CalculatorModel::Ti89);
}

// A menu program: the worked-example bar built in the Standard form and stored under the given
// name, which the listing below marks as a menu.
std::string MenuFile(const std::string& name) {
  const corvella::MenuBar bar = corvella::testing_bars::WorkedExample();
  return FileOf(corvella::BuildProgram(bar, ProgramForm::Standard), name);
}

// Read in binary from the test data; if the file cannot be opened the string is empty, and the
// size check in the first test fails instead of the later substr calls.
std::string RealTokenizedProgram() {
  std::ifstream in(CORVELLA_REAL_PROGRAM_DATA "/sgs.sgscas.89p", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Messages are checked by a part, so the library's words appended after them need not match.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A calculator with a menu program, a plain program, a function and a list.
FakeLink Calculator() {
  FakeLink link;
  // Five variables, deliberately not sorted: only the three programs have files, and the function
  // and the 0x04 entry must never be received.
  link.variables = {{"main", "zplain", variable_type::kProgram, 30},
                    {"tools", "bar", variable_type::kProgram, 400},
                    {"main", "f", variable_type::kFunction, 20},
                    {"main", "abc", 0x04, 12},
                    {"main", "amenu", variable_type::kProgram, 400}};
  // A plain program with no menu, listed first, so the sort that moves it last is visible.
  link.files["main\\zplain"] = FileOf(":()\r:Prgm\r:Disp 1\r:EndPrgm", "zplain");
  link.files["tools\\bar"] = MenuFile("bar");
  link.files["main\\amenu"] = MenuFile("amenu");
  return link;
}

// The state is judged from the file's last bytes: a file built here reads as text, a tokenized
// program read from the test data as tokenized.
TEST(ReceiveProgram, StateOfAProgramFileFromItsLastBytes) {
  EXPECT_EQ(corvella::ProgramStateOfFile(MenuFile("alg")), ProgramState::Text);
  const std::string real = RealTokenizedProgram();
  // Guards the cuts below: without a file longer than 4000 bytes, removing the last 40 bytes would
  // not test a damaged tail.
  ASSERT_GT(real.size(), 4000u);
  EXPECT_EQ(corvella::ProgramStateOfFile(real), ProgramState::Tokenized);
  // Cut short, or a length that runs past the file: nothing is claimed.
  for (const std::string& broken :
       {real.substr(0, 0x57), real.substr(0, real.size() - 40), std::string(0x60, '\xFF')})
    EXPECT_EQ(corvella::ProgramStateOfFile(broken), ProgramState::Unknown);
}

// The listing receives each program to learn its state; the report counts programs read, not
// bytes.
TEST(ReceiveProgram, ListsProgramsMenusFirstEachReadWithItsListedType) {
  FakeLink link = Calculator();
  std::vector<std::pair<std::size_t, std::size_t>> counted;
  // The second member is the cancel flag; nullptr means the listing is never cancelled.
  const corvella::ProgramListing listing = corvella::ListCalculatorPrograms(
      link, kSilver,
      {[&](std::size_t done, std::size_t total) { counted.emplace_back(done, total); }, nullptr});
  ASSERT_TRUE(listing.outcome.ok()) << listing.outcome.message;
  std::vector<std::string> shown;
  for (const corvella::ListedProgram& p : listing.programs)
    shown.push_back(p.variable.folder + "\\" + p.variable.name + " " +
                    corvella::ProgramStateName(p.state) + (p.menu ? " menu" : ""));
  // Menus come first and the rest after, each group ordered by folder\name, so main\zplain ends
  // last although it was listed first.
  EXPECT_EQ(shown, (std::vector<std::string>{"main\\amenu text menu", "tools\\bar text menu",
                                             "main\\zplain text"}));
  // Programs are asked for in the calculator's list order, each with its listed type 0x12; the
  // function and the 0x04 entry are never asked for.
  EXPECT_EQ(link.asked, (std::vector<std::string>{"main\\zplain type=0x12", "tools\\bar type=0x12",
                                                  "main\\amenu type=0x12"}));
  // Three programs among five variables: the last report is (3, 3).
  EXPECT_EQ(counted.back(), std::make_pair(std::size_t{3}, std::size_t{3}));
  // The link is closed on success as well.
  EXPECT_EQ(link.calls.back(), "Close");
}

TEST(ReceiveProgram, CancelKeepsTheListReadSoFar) {
  FakeLink link = Calculator();
  std::atomic<bool> cancel{false};
  const corvella::ProgramListing listing = corvella::ListCalculatorPrograms(
      link, kSilver, {[&](std::size_t, std::size_t) { cancel = true; }, &cancel});
  EXPECT_EQ(listing.outcome.kind, LinkOutcome::Kind::Cancelled);
  // Only the first, main\zplain, was read; the list stays whole.
  std::vector<std::string> shown;
  for (const corvella::ListedProgram& p : listing.programs)
    shown.push_back(p.variable.name + " " + corvella::ProgramStateName(p.state));
  // Programs never read keep an empty state name; with no menu known, the list falls back to
  // folder\name order: main\amenu, main\zplain, tools\bar.
  EXPECT_EQ(shown, (std::vector<std::string>{"amenu ", "zplain text", "bar "}));
  EXPECT_EQ(link.asked.size(), 1u);
  EXPECT_EQ(link.calls.back(), "Close");
}

TEST(ReceiveProgram, TypeWordsOfTheDirectoryList) {
  const std::pair<int, std::string> cases[] = {
      {0x00, "expression"}, {0x0A, "data"}, {0x0D, "gdb"},  {0x12, "program"}, {0x13, "function"},
      {0x1C, "other"},      {0x21, "asm"},  {0x1F, "0x1f"}, {0xFF, "0xff"},
  };
  // Types with no word show as lowercase hex with 0x, as 0x1F gives "0x1f"; the streamed type
  // names the failing case.
  for (const auto& [type, word] : cases) EXPECT_EQ(corvella::VariableTypeName(type), word) << type;
}

TEST(ReceiveProgram, ReceivesTheVariableAsListedWhateverTheCaseAsked) {
  FakeLink link = Calculator();
  // Listed as Main\F2 but asked for below as MAIN\f2: the match ignores case, and the receive uses
  // the listed spelling and type.
  link.variables.push_back({"Main", "F2", variable_type::kFunction, 20});
  link.files["Main\\F2"] = MenuFile("f2");
  std::size_t lastDone = 0;
  const corvella::ReceivedVariable received =
      corvella::ReceiveVariable(link, kSilver, "MAIN", "f2",
                                {[&](std::size_t done, std::size_t) { lastDone = done; }, nullptr});
  ASSERT_TRUE(received.outcome.ok()) << received.outcome.message;
  // The type asked for is the list's, and the library writes it into the file.
  EXPECT_EQ(link.asked, (std::vector<std::string>{"Main\\F2 type=0x13"}));
  // The fake writes the requested type into byte 0x48, so 0x13 here shows that the list's function
  // type was sent, not the program type.
  EXPECT_EQ(static_cast<unsigned char>(received.fileBytes[0x48]), 0x13);
  // The fake's last progress step reports total * 4 / 4, the whole file, so the last done equals
  // the received size.
  EXPECT_EQ(received.fileBytes.size(), lastDone);
  EXPECT_EQ(link.calls,
            (std::vector<std::string>{"Open", "IsReady", "ListVariables", "Receive", "Close"}));
}

TEST(ReceiveProgram, FailuresInTheUsersWords) {
  struct Case {
    const char* what;
    LinkSettings settings;
    LinkStatus FakeLink::*step;
    LinkStatus status;
    std::string message;
    LinkOutcome::Kind kind = LinkOutcome::Kind::Failed;
  };
  const LinkSettings tiemu{LinkCable::TiEmu, 2, CalculatorModel::Ti89};
  for (const Case& c : {
           Case{"no cable", kSilver, &FakeLink::openStatus,
                FakeLink::Status(45, DeviceAccess::Missing),
                "No SilverLink cable found: plug it into a USB port and try again."},
           Case{"the emulator is not running", tiemu, &FakeLink::openStatus,
                FakeLink::Status(link_code::kNoCable),
                "The TiEmu virtual cable cannot be opened on port 2: start the emulator"},
           Case{"nobody on the cable", tiemu, &FakeLink::readyStatus,
                FakeLink::Status(link_code::kInvalidCommand),
                "No calculator answers on TiEmu virtual cable port 2: is it connected and "
                "switched on?"},
           Case{"no directory list", kSilver, &FakeLink::listStatus,
                FakeLink::Status(link_code::kReadTimeout),
                "No calculator answers on SilverLink port 1"},
           Case{"link broke", kSilver, &FakeLink::receiveStatus,
                FakeLink::Status(link_code::kReadTimeout),
                "The link broke while tools\\bar was being received: check the cable"},
           Case{"refused", kSilver, &FakeLink::receiveStatus, FakeLink::Status(link_code::kNack),
                "The calculator refused to send tools\\bar: it may be busy."},
           Case{"cancelled", kSilver, &FakeLink::receiveStatus,
                FakeLink::Status(link_code::kAborted),
                "Receiving tools\\bar was cancelled; nothing was taken.",
                LinkOutcome::Kind::Cancelled},
           Case{"anything else", kSilver, &FakeLink::receiveStatus, FakeLink::Status(999),
                "Could not receive tools\\bar from the calculator. (link library: words of the "
                "library 999, error 999)"},
       }) {
    // A fresh fake for each case, so one case's failing step cannot leak into the next.
    FakeLink link = Calculator();
    link.*c.step = c.status;
    const corvella::ReceivedVariable received =
        corvella::ReceiveVariable(link, c.settings, "tools", "bar");
    EXPECT_EQ(received.outcome.kind, c.kind) << c.what;
    EXPECT_TRUE(Contains(received.outcome.message, c.message))
        << c.what << ": " << received.outcome.message;
    // No case hands back partial bytes, and Close is the last call whichever step failed.
    EXPECT_TRUE(received.fileBytes.empty()) << c.what;
    EXPECT_EQ(link.calls.back(), "Close") << c.what;
  }
}

TEST(ReceiveProgram, RefusalsAndAMissingVariable) {
  FakeLink link = Calculator();
  const corvella::ReceivedVariable missing =
      corvella::ReceiveVariable(link, kSilver, "main", "nope");
  EXPECT_EQ(missing.outcome.kind, LinkOutcome::Kind::NotFound);
  EXPECT_EQ(missing.outcome.message,
            "The calculator on SilverLink port 1 holds no variable main\\nope.");
  EXPECT_TRUE(link.asked.empty());

  FakeLink unused = Calculator();
  const corvella::ReceivedVariable refused = corvella::ReceiveVariable(
      unused, {LinkCable::DirectLink, 1, CalculatorModel::Voyage200}, "tools", "bar");
  EXPECT_EQ(refused.outcome.kind, LinkOutcome::Kind::Refused);
  EXPECT_TRUE(Contains(refused.outcome.message, "The DirectLink cable fits only"));
  EXPECT_TRUE(unused.calls.empty());
}

// The library's "no cable" on its own, in any step, is the cable's message.
TEST(LinkMessages, NoCableCodeAloneNamesTheCableInEveryStep) {
  const LinkSettings tiemu{LinkCable::TiEmu, 2, CalculatorModel::Ti89};
  // Open, Answer, Send and Receive all map kNoCable to the same message for the TiEmu cable on
  // port 2.
  for (const corvella::LinkStep step : {corvella::LinkStep::Open, corvella::LinkStep::Answer,
                                        corvella::LinkStep::Send, corvella::LinkStep::Receive})
    EXPECT_EQ(corvella::LinkFailureMessage(step, FakeLink::Status(link_code::kNoCable), tiemu,
                                           "main\\alg"),
              "The TiEmu virtual cable cannot be opened on port 2: start the emulator with its "
              "virtual cable first.");
}

TEST(ReceiveProgram, VariablePaths) {
  struct Case {
    const char* path;
    std::optional<std::pair<std::string, std::string>> parsed;
  };
  // A bare name takes folder main; an empty folder, an empty name, a second backslash and the
  // empty string are all rejected.
  for (const Case& c :
       {Case{"main\\alg", std::pair{"main", "alg"}}, Case{"alg", std::pair{"main", "alg"}},
        Case{"\\alg", std::nullopt}, Case{"main\\", std::nullopt}, Case{"a\\b\\c", std::nullopt},
        Case{"", std::nullopt}}) {
    const auto parsed = corvella::ParseVariablePath(c.path);
    ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.path;
    if (parsed) {
      EXPECT_EQ(std::pair(parsed->folder, parsed->name), *c.parsed) << c.path;
    }
  }
}

}  // namespace

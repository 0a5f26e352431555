// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A calculator link with no cable: it records what it is asked, answers each
// step with the status set for it, and keeps what it was sent.

#include <string>
#include <vector>

#include "link/calculator_link.h"
#include "link/link_messages.h"

namespace corvella::testing_link {

class FakeLink : public CalculatorLink {
 public:
  // The status each step answers with; all succeed by default.
  LinkStatus openStatus, readyStatus, listStatus, sendStatus;
  std::vector<LinkCable> present;
  std::vector<CalculatorVariable> variables;  // what the calculator holds
  // Progress steps a send reports before it ends; a send stops with the
  // library's "aborted" once the cancel flag is up.
  int progressSteps = 4;

  std::vector<std::string> calls;  // "Open", "IsReady", ... in order
  LinkSettings openedWith;
  std::vector<std::string> sent;  // the bytes of each file sent
  std::vector<std::pair<std::size_t, std::size_t>> reported;

  std::vector<LinkCable> PresentCables() override {
    calls.push_back("PresentCables");
    return present;
  }
  LinkStatus Open(const LinkSettings& settings) override {
    calls.push_back("Open");
    openedWith = settings;
    return openStatus;
  }
  LinkStatus IsReady() override {
    calls.push_back("IsReady");
    return readyStatus;
  }
  VariableList ListVariables() override {
    calls.push_back("ListVariables");
    return {variables, listStatus};
  }
  LinkStatus Send(const ProgramFile& file, const SendProgress& progress) override {
    calls.push_back("Send");
    const std::size_t total = file.bytes.size();
    for (int step = 1; step <= progressSteps; ++step) {
      if (progress.cancel && progress.cancel->load()) return Status(link_code::kAborted);
      if (progress.report) progress.report(total * step / progressSteps, total);
      reported.emplace_back(total * step / progressSteps, total);
    }
    if (sendStatus.ok()) sent.push_back(file.bytes);
    return sendStatus;
  }
  void Close() override { calls.push_back("Close"); }

  // A failure with the library's code and some words of its own.
  static LinkStatus Status(int code, DeviceAccess device = DeviceAccess::Unknown,
                           std::string node = {}) {
    return {code, "Msg: words of the library " + std::to_string(code) + ".\nCause: none.", device,
            std::move(node)};
  }
};

}  // namespace corvella::testing_link

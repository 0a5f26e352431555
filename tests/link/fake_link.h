// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A calculator link with no cable: it records what it is asked, answers each
// step with the status set for it, and keeps what it was sent.

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "link/calculator_link.h"
#include "link/link_messages.h"

namespace corvella::testing_link {

class FakeLink : public CalculatorLink {
 public:
  // The status each step answers with; all succeed by default.
  LinkStatus openStatus, readyStatus, listStatus, sendStatus, receiveStatus;
  std::vector<LinkCable> present;
  std::vector<CalculatorVariable> variables;  // what the calculator holds
  // The file a receive of folder\name gives; its type byte is the one asked
  // for, as the link library writes it.
  std::map<std::string, std::string> files;
  // Progress steps a send or receive reports before it ends; it stops with
  // the library's "aborted" once the cancel flag is up.
  int progressSteps = 4;

  std::vector<std::string> calls;  // "Open", "IsReady", ... in order
  LinkSettings openedWith;
  std::vector<std::string> sent;  // the bytes of each file sent
  std::vector<std::pair<std::size_t, std::size_t>> reported;
  std::vector<std::string> asked;  // "folder\name type=0x12" for each receive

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
  LinkStatus Send(const std::string& file, const SendProgress& progress) override {
    calls.push_back("Send");
    if (const LinkStatus stopped = Transfer(file.size(), progress); !stopped.ok()) return stopped;
    if (sendStatus.ok()) sent.emplace_back(file);
    return sendStatus;
  }
  LinkStatus Receive(const CalculatorVariable& variable, std::string& fileBytes,
                     const SendProgress& progress) override {
    calls.push_back("Receive");
    char type[8];
    std::snprintf(type, sizeof type, "0x%02X", variable.type);
    const std::string path = variable.folder + "\\" + variable.name;
    asked.push_back(path + " type=" + type);
    std::string file = files.count(path) ? files.at(path) : std::string();
    if (const LinkStatus stopped = Transfer(file.size(), progress); !stopped.ok()) return stopped;
    if (!receiveStatus.ok()) return receiveStatus;
    if (file.size() > 0x48) file[0x48] = static_cast<char>(variable.type);
    fileBytes = file;
    return {};
  }
  void Close() override { calls.push_back("Close"); }

  // Progress steps; "aborted" once the cancel flag is up.
  LinkStatus Transfer(std::size_t total, const SendProgress& progress) {
    for (int step = 1; step <= progressSteps; ++step) {
      if (progress.cancel && progress.cancel->load()) return Status(link_code::kAborted);
      if (progress.report) progress.report(total * step / progressSteps, total);
      reported.emplace_back(total * step / progressSteps, total);
    }
    return {};
  }

  // A failure with the library's code and some words of its own.
  static LinkStatus Status(int code, DeviceAccess device = DeviceAccess::Unknown,
                           std::string node = {}) {
    return {code, "Msg: words of the library " + std::to_string(code) + ".\nCause: none.", device,
            std::move(node)};
  }
};

}  // namespace corvella::testing_link

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/send_program.h"

#include <algorithm>

#include "calculator/calculator_names.h"
#include "calculator/program_export.h"
#include "calculator/program_file.h"
#include "link/link_messages.h"

namespace corvella {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return text;
}

SendOutcome Outcome(SendOutcome::Kind kind, std::string message) {
  return {kind, std::move(message)};
}

}  // namespace

std::string CalculatorPath(const std::string& folder, const std::string& name) {
  return folder + "\\" + name;
}

SendOutcome SendProgramToCalculator(CalculatorLink& link, const MenuBar& bar, ProgramForm form,
                                    const std::string& programText, const SendRequest& request,
                                    const ReplaceQuestion& mayReplace,
                                    const SendProgress& progress) {
  using Kind = SendOutcome::Kind;
  // The export's checks, in the export's order, before the cable is touched.
  const ProgramFile file = MakeProgramFile({bar, form, programText}, request.name, request.folder,
                                           request.settings.model);
  if (!file.ok()) return Outcome(Kind::Refused, file.error());
  const std::string name = *CheckProgramName(request.name);
  const std::string folder = *CheckFolderName(request.folder);
  const std::string path = CalculatorPath(folder, name);
  const LinkSettings& settings = request.settings;
  if (std::string problem = LinkSettingsProblem(settings); !problem.empty())
    return Outcome(Kind::Refused, std::move(problem));

  const LinkStatus opened = link.Open(settings);
  LinkCloser closer(link);
  if (!opened.ok())
    return Outcome(Kind::Failed, LinkFailureMessage(LinkStep::Open, opened, settings, path));
  if (const LinkStatus ready = link.IsReady(); !ready.ok())
    return Outcome(Kind::Failed, LinkFailureMessage(LinkStep::Answer, ready, settings, path));
  // A calculator that does not answer can still pass the ready check on some
  // cables: only a directory list shows it is there.
  const VariableList listed = link.ListVariables();
  if (!listed.status.ok())
    return Outcome(Kind::Failed,
                   LinkFailureMessage(LinkStep::Answer, listed.status, settings, path));
  const bool taken = std::any_of(listed.variables.begin(), listed.variables.end(),
                                 [&](const CalculatorVariable& v) {
                                   return Lower(v.folder) == folder && Lower(v.name) == name;
                                 });
  if (taken && !(mayReplace && mayReplace("The calculator already holds " + path +
                                          ". Replace it with this program?")))
    return Outcome(Kind::Kept, "The calculator already holds " + path +
                                   ": it was kept, and the program was not sent.");

  if (const LinkStatus sent = link.Send(*file, progress); !sent.ok()) {
    const Kind kind = sent.code == link_code::kAborted ? Kind::Cancelled : Kind::Failed;
    return Outcome(kind, LinkFailureMessage(LinkStep::Send, sent, settings, path));
  }
  return Outcome(Kind::Sent, "Sent " + path + " to the " + CalculatorModelName(settings.model) +
                                 " on " + LinkPlace(settings) + " (" +
                                 std::to_string(file->size()) + " bytes).");
}

}  // namespace corvella

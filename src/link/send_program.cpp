// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/send_program.h"

#include "calculator/calculator_names.h"
#include "calculator/program_export.h"
#include "calculator/program_file.h"
#include "link/link_messages.h"
#include "link/receive_program.h"

namespace corvella {

namespace {

// Wraps the kind and message into a SendOutcome, so each return below reads as one call.
SendOutcome Outcome(SendOutcome::Kind kind, std::string message) {
  return {kind, std::move(message)};
}

}  // namespace

// Joins the two parts with one backslash and checks neither, so ("main", "menu") gives main\menu.
std::string CalculatorPath(const std::string& folder, const std::string& name) {
  return folder + "\\" + name;
}

// Steps run in a fixed order: the export checks, the link settings check, then open and list, the
// replace question, and the send. Any Refused outcome returns before the LinkCloser exists, so a
// refused program never opens the link.
SendOutcome SendProgramToCalculator(CalculatorLink& link, const MenuBar& bar, ProgramForm form,
                                    const std::string& programText, const SendRequest& request,
                                    const ReplaceQuestion& mayReplace,
                                    const SendProgress& progress) {
  using Kind = SendOutcome::Kind;
  // The export's checks, in the export's order, before the cable is touched.
  const ProgramFile file = MakeProgramFile({bar, form, programText}, request.name, request.folder,
                                           request.settings.model);
  if (!file.ok()) return Outcome(Kind::Refused, file.error());
  // Reached only after MakeProgramFile accepted request.name and request.folder, which the
  // dereferences rely on; the path is built from these checked forms.
  const std::string name = *CheckProgramName(request.name);
  const std::string folder = *CheckFolderName(request.folder);
  const std::string path = CalculatorPath(folder, name);
  const LinkSettings& settings = request.settings;
  if (std::string problem = LinkSettingsProblem(settings); !problem.empty())
    return Outcome(Kind::Refused, std::move(problem));

  // From here on every return, Kept and Failed included, closes the link.
  LinkCloser closer(link);
  const VariableListing listed = OpenAndList(link, settings, path);
  // Any listing outcome other than Done is reported as Failed, with the listing's own message.
  if (!listed.outcome.ok()) return Outcome(Kind::Failed, listed.outcome.message);
  const bool taken = FindVariable(listed.variables, folder, name) != nullptr;
  // An empty mayReplace counts as a no, so a taken name is then always kept.
  if (taken && !(mayReplace && mayReplace("The calculator already holds " + path +
                                          ". Replace it with this program?")))
    return Outcome(Kind::Kept, "The calculator already holds " + path +
                                   ": it was kept, and the program was not sent.");

  if (const LinkStatus sent = link.Send(*file, progress); !sent.ok()) {
    // Only the library's abort code means the user stopped; any other error is Failed.
    const Kind kind = sent.code == link_code::kAborted ? Kind::Cancelled : Kind::Failed;
    return Outcome(kind, LinkFailureMessage(LinkStep::Send, sent, settings, path));
  }
  return Outcome(Kind::Sent, "Sent " + path + " to the " + CalculatorModelName(settings.model) +
                                 " on " + LinkPlace(settings) + " (" +
                                 std::to_string(file->size()) + " bytes).");
}

}  // namespace corvella

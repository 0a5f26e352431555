// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sending a menu bar's program straight to a calculator: the file Export
// would write, after the same checks, over a CalculatorLink. Nothing reaches
// the calculator when a check refuses the program, and a program already on
// the calculator under the same name is replaced only when the caller says so.

#include <functional>
#include <string>

#include "link/calculator_link.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"

namespace corvella {

struct SendRequest {
  std::string name;  // as typed (UTF-8)
  std::string folder = "main";
  LinkSettings settings;
};

struct SendOutcome {
  enum class Kind {
    Sent,
    Refused,    // a check refused the program; the link was not used
    Kept,       // the name is taken and the caller chose not to replace it
    Failed,     // the link or the calculator failed
    Cancelled,  // the user stopped the send
  };
  Kind kind = Kind::Failed;
  std::string message;  // what happened, for the user

  bool ok() const { return kind == Kind::Sent; }
};

// Asked with the question's text when the calculator already holds a program
// of the name; true replaces it.
using ReplaceQuestion = std::function<bool(const std::string& question)>;

// folder\name as the calculator lists it.
std::string CalculatorPath(const std::string& folder, const std::string& name);

// The program text is the one Export would write (the bar's program in the
// form, or the program box's text). Everything Export refuses is refused
// before the cable is touched: the check's errors for the bar in the form on
// the calculator, a text that is not a program or does not fit, a character
// the calculator lacks, and a name or folder it cannot take; then a cable
// that cannot reach the calculator (DirectLink other than to a TI-89
// Titanium) and a port outside 1 to 4.
SendOutcome SendProgramToCalculator(CalculatorLink& link, const MenuBar& bar, ProgramForm form,
                                    const std::string& programText, const SendRequest& request,
                                    const ReplaceQuestion& mayReplace,
                                    const SendProgress& progress = {});

}  // namespace corvella

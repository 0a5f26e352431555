// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bottom strip of the main window: the program box, which shows the
// program text and may be touched up by hand, the three program form options,
// the option that shows one statement per line, and the Copy button. It keeps
// the bytes it was last given, since the box cannot show every byte as it is.

#include <QObject>
#include <string>

#include "model/program_builder.h"
#include "ui/control_array.h"
#include "ui/control_table.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace corvella {

class ByteTextEdit;

class ProgramPanel : public QObject {
  Q_OBJECT

 public:
  using FormOptions = ControlArray<QRadioButton, 0, 2>;

  // Builds the controls with the window's table.
  ProgramPanel(ControlTable& table, QObject* parent);

  ProgramForm SelectedForm() const;
  // Selects the form's option without telling: the caller rebuilds.
  void SelectForm(ProgramForm form);
  // Shows a newly built program text (one line, as the builders write it),
  // in the view chosen.
  void ShowProgram(const std::string& bytes);
  // The box's text as bytes, hand edits included: the one line, or the
  // lines of statements with CR LF between them while those are shown.
  std::string ProgramBytes() const;
  // Switches the box between its normal place and one that covers most of
  // the window.
  void ToggleSize();

  ByteTextEdit* programBox() const { return programBox_; }
  QPushButton* copyButton() const { return copyButton_; }
  QCheckBox* statementLinesBox() const { return statementLinesBox_; }
  const FormOptions& formOptions() const { return formOptions_; }

 signals:
  // Another program form was chosen.
  void formChosen();
  // The program box was clicked (the second click of a double click is none).
  void boxClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowStatementLines(bool shown);
  void ShowBytes(const std::string& bytes);

  ByteTextEdit* programBox_ = nullptr;
  QCheckBox* statementLinesBox_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  FormOptions formOptions_;
  // The bytes last shown, copied as they are while the box holds no hand
  // edits (the box itself shows CR and LF as line breaks).
  std::string programBytes_;
  // The program as last built: one line, as the builders write it.
  std::string builtBytes_;
  bool skipRelease_ = false;
};

}  // namespace corvella

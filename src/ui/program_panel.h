// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bottom strip of the main window: the program box, which shows the
// program text and may be touched up by hand, the three program form options,
// the option that shows one statement per line, and the Copy button. It shows
// the session's program ("No Menu Entered" while there is none) in the view
// chosen and hands a hand edit back as bytes, as shown.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // Selects the form's option without telling.
  void SelectForm(ProgramForm form);
  // Shows the program text, "No Menu Entered" for none: a built one (one
  // line) in the view chosen, a hand-edited one as it was typed. The box is
  // left as it is while it already shows it.
  void ShowProgram(const std::optional<std::string>& bytes, bool edited);
  // A program as the box shows it, which is what Copy, Export and Send take:
  // a hand-edited one as typed, a built one in the view chosen (one line, or
  // one statement per line with CR LF between them).
  std::string Shown(const std::string& program, bool edited) const;
  // Switches the box between its normal place and one that covers most of
  // the window.
  void ToggleSize();
  // The client area is larger than its design size by `extra`: the box
  // takes the extra width and height, the row below it moves down.
  void Grow(QSize extra);

  ByteTextEdit* programBox() const { return programBox_; }
  QPushButton* copyButton() const { return copyButton_; }
  QCheckBox* statementLinesBox() const { return statementLinesBox_; }
  const FormOptions& formOptions() const { return formOptions_; }

 signals:
  // Another program form was chosen.
  void formChosen();
  // The program box was clicked (the second click of a double click is none).
  void boxClicked();
  // The program was edited by hand in the box; its text as bytes.
  void edited(const std::string& bytes);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string AsShown(const std::string& program) const;
  // The other view: a built program is shown afresh, a hand edit is turned
  // over into it and handed back.
  void ShowStatementLines(bool shown);
  void ShowBytes(const std::string& bytes);
  void PlaceBox();

  ByteTextEdit* programBox_ = nullptr;
  QCheckBox* statementLinesBox_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  FormOptions formOptions_;
  // The program the box shows, as last shown or typed; nothing for "No Menu
  // Entered" (and for typing over it, which is no program).
  std::optional<std::string> shown_;
  bool edited_ = false;
  bool showing_ = false;
  bool skipRelease_ = false;
  bool enlarged_ = false;
  QSize extra_;
  // The row below the box, with the places of the design size.
  std::vector<std::pair<QWidget*, QPoint>> row_;
};

}  // namespace corvella

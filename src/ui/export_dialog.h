// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small dialog of Export Program File: the name the program gets on the
// calculator, the calculator folder it goes to and the calculator it is for.
// OK checks both names by the calculator's rules and, while one is refused,
// says why and stays open; a name the calculator keeps for itself is named
// as it is typed. Laid out by Qt's layouts with a standard button box.

#include <QDialog>
#include <array>
#include <string>

#include "calculator/program_file.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvella {

class Platform;

class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  // Opens showing the choices given, and the note beneath the fields unless
  // it is empty.
  ExportDialog(const Platform& platform, const ExportChoices& shown, const std::string& note,
               QWidget* parent);

  // What the user chose; after OK the names are checked and in lower case.
  ExportChoices Choices() const;

 public slots:
  void accept() override;

 private:
  void SayIfTaken();
  // Shows why a name is refused beneath the fields and puts the cursor in
  // the field.
  void ShowProblem(const std::string& text, QLineEdit* field);

  QLineEdit* nameField_ = nullptr;
  QLineEdit* folderField_ = nullptr;
  std::array<QRadioButton*, kCalculatorModels.size()> calculatorOptions_{};
  QLabel* problem_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  ExportChoices checked_;
};

}  // namespace corvella

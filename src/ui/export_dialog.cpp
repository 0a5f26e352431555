// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/calculator_names.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "ui/colours.h"
#include "ui/control_table.h"

namespace corvella {

namespace {

constexpr CalculatorModel kModels[] = {CalculatorModel::Ti89, CalculatorModel::Ti92Plus,
                                       CalculatorModel::Voyage200};

int IndexOf(CalculatorModel model) {
  for (int i = 0; i <= 2; ++i)
    if (kModels[i] == model) return i;
  return 0;
}

}  // namespace

ExportDialog::ExportDialog(const Platform& platform, const ExportChoices& shown,
                           const std::string& note, QWidget* parent)
    : QDialog(parent), checked_(shown) {
  setObjectName("ExportDialog");
  setWindowTitle("Export Program File");
  setFont(platform.InterfaceFont(8.25));
  setFixedSize(Px(4800), Px(2880));

  ControlTable table(platform, this);
  // Names are typed as any text, so that a character the calculator refuses
  // is named in the message rather than swallowed by the field.
  // clang-format off
  table.Add<QLabel>({.name = "ProgramNameLabel", .place = {120, 195, 1440, 255}, .text = "Program name:", .flags = kRightAligned | kVCentred});
  nameField_ = table.Add<QLineEdit>({.name = "ProgramNameTxt", .place = {1680, 180, 1575, 285},
      .tip = "The program's name on the calculator: 1 to 8 letters, digits or _, a letter first", .maxLength = 8, .flags = kAnyText});
  table.Add<QLabel>({.name = "FolderNameLabel", .place = {120, 555, 1440, 255}, .text = "Folder:", .flags = kRightAligned | kVCentred});
  folderField_ = table.Add<QLineEdit>({.name = "FolderNameTxt", .place = {1680, 540, 1575, 285},
      .tip = "The calculator folder the program goes to", .maxLength = 8, .flags = kAnyText});
  auto* calculators = table.Add<QGroupBox>({.name = "CalculatorFrame", .place = {120, 960, 4560, 615}, .text = "Calculator"});
  table.AddMember(calculatorOptions_, 0, calculators, {.name = "CalculatorOption", .place = {120, 270, 1335, 255}, .text = CalculatorModelName(kModels[0])});
  table.AddMember(calculatorOptions_, 1, calculators, {.name = "CalculatorOption", .place = {1560, 270, 1335, 255}, .text = CalculatorModelName(kModels[1])});
  table.AddMember(calculatorOptions_, 2, calculators, {.name = "CalculatorOption", .place = {3000, 270, 1440, 255}, .text = CalculatorModelName(kModels[2])});
  problem_ = table.Add<QLabel>({.name = "ExportProblem", .place = {120, 1680, 4560, 615}, .fore = kRed, .flags = kWrap});
  okButton_ = table.Add<QPushButton>({.name = "ExportOK", .place = {2280, 2400, 1095, 315}, .text = "OK"});
  cancelButton_ = table.Add<QPushButton>({.name = "ExportCancel", .place = {3480, 2400, 1095, 315}, .text = "Cancel"});
  // clang-format on

  nameField_->setText(QString::fromStdString(shown.name));
  folderField_->setText(QString::fromStdString(shown.folder));
  calculatorOptions_(IndexOf(shown.model))->setChecked(true);
  problem_->setText(QString::fromStdString(note));
  problem_->setVisible(!note.empty());
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &ExportDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &ExportDialog::reject);
  connect(nameField_, &QLineEdit::textEdited, this, [this] { SayIfTaken(); });
  connect(folderField_, &QLineEdit::textEdited, this, [this] { SayIfTaken(); });
  SetTabOrder({nameField_, folderField_, calculatorOptions_(0), calculatorOptions_(1),
               calculatorOptions_(2), okButton_, cancelButton_});
  nameField_->setFocus(Qt::OtherFocusReason);
  nameField_->selectAll();
}

ExportChoices ExportDialog::Choices() const { return checked_; }

// A name the calculator has taken is said while it is typed; other mistakes
// (a name half typed is often one) wait for OK.
void ExportDialog::SayIfTaken() {
  const auto taken = [](const QString& typed, NameUse use) {
    const std::string name = typed.toLower().toStdString();
    if (use == NameUse::Folder && name == kDefaultFolder) return false;
    return IsBuiltInName(name) || !ReservedNameUse(name).empty();
  };
  std::string why;
  if (taken(nameField_->text(), NameUse::Variable))
    why = CheckProgramName(nameField_->text().toStdString()).error;
  else if (taken(folderField_->text(), NameUse::Folder))
    why = CheckFolderName(folderField_->text().toStdString()).error;
  problem_->setText(QString::fromStdString(why));
  problem_->setVisible(!why.empty());
}

void ExportDialog::accept() {
  const CalculatorName name = CheckProgramName(nameField_->text().toStdString());
  if (!name.ok()) return ShowProblem(name.error, nameField_);
  const CalculatorName folder = CheckFolderName(folderField_->text().toStdString());
  if (!folder.ok()) return ShowProblem(folder.error, folderField_);
  checked_.name = name.name;
  checked_.folder = folder.name;
  for (int i = 0; i <= 2; ++i)
    if (calculatorOptions_(i)->isChecked()) checked_.model = kModels[i];
  QDialog::accept();
}

void ExportDialog::ShowProblem(const std::string& text, QLineEdit* field) {
  problem_->setText(QString::fromStdString(text));
  problem_->show();
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

}  // namespace corvella

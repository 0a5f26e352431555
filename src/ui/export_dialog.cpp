// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/calculator_names.h"
#include "platform/platform.h"
#include "ui/colours.h"
#include "ui/control_table.h"

namespace corvella {

// checked_ starts as the choices shown, so Choices() after Cancel returns them unchanged.
ExportDialog::ExportDialog(const Platform& platform, const ExportChoices& shown,
                           const std::string& note, QWidget* parent)
    : QDialog(parent), checked_(shown) {
  setObjectName("ExportDialog");
  setWindowTitle("Export Program File");
  setFont(platform.InterfaceFont(8.25));

  // Names are typed as any text, so that a character the calculator refuses
  // is named in the message rather than swallowed by the field.
  // A name too long is refused by OK with a message, not cut while typed.
  const auto field = [this](const char* name, const char* tip, const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text), this);
    edit->setObjectName(name);
    edit->setToolTip(tip);
    return edit;
  };
  nameField_ = field("ProgramNameTxt",
                     "The program's name on the calculator: 1 to 8 letters, digits or _, a "
                     "letter first",
                     shown.name);
  folderField_ = field("FolderNameTxt", "The calculator folder the program goes to", shown.folder);
  auto* fields = new QFormLayout;
  // Each label is its field's buddy: Alt+P and Alt+F reach the fields.
  fields->addRow("&Program name:", nameField_);
  fields->addRow("&Folder:", folderField_);
  nameField_->setAccessibleName(QStringLiteral("Program name"));
  folderField_->setAccessibleName(QStringLiteral("Calculator folder"));
  // addRow built these labels from strings; they are fetched by row, 0 and 1 as added above, only
  // to be named.
  fields->itemAt(0, QFormLayout::LabelRole)->widget()->setObjectName("ProgramNameLabel");
  fields->itemAt(1, QFormLayout::LabelRole)->widget()->setObjectName("FolderNameLabel");

  auto* calculators = new QGroupBox("Calculator", this);
  calculators->setObjectName("CalculatorFrame");
  auto* row = new QHBoxLayout(calculators);
  // One radio button per calculator model, in kCalculatorModels order; sharing the group box as
  // parent makes them exclusive, so one at most is checked.
  for (std::size_t i = 0; i < kCalculatorModels.size(); ++i) {
    calculatorOptions_[i] =
        new QRadioButton(QString::fromUtf8(kCalculatorModels[i].name), calculators);
    calculatorOptions_[i]->setObjectName(QStringLiteral("CalculatorOption_%1").arg(i));
    row->addWidget(calculatorOptions_[i]);
  }
  // CalculatorModelIndex gives the shown model's position in kCalculatorModels, which is also its
  // button's index.
  calculatorOptions_[static_cast<std::size_t>(CalculatorModelIndex(shown.model))]->setChecked(true);

  problem_ = new QLabel(QString::fromStdString(note), this);
  problem_->setObjectName("ExportProblem");
  problem_->setWordWrap(true);
  SetForeColour(problem_, kRed);
  // An empty note is hidden rather than left as blank space.
  problem_->setVisible(!note.empty());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  okButton_->setObjectName("ExportOK");
  cancelButton_ = buttons->button(QDialogButtonBox::Cancel);
  cancelButton_->setObjectName("ExportCancel");
  // accepted reaches the overridden accept, so OK always passes through the name checks before
  // closing.
  connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ExportDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(calculators);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  // The dialog keeps to the layout's size, so it grows and shrinks as the problem line is shown or
  // hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // textEdited fires on typing only, not on setText, so the names shown at opening are not judged
  // until the user changes one.
  connect(nameField_, &QLineEdit::textEdited, this, [this] { SayIfTaken(); });
  connect(folderField_, &QLineEdit::textEdited, this, [this] { SayIfTaken(); });
  std::vector<QWidget*> order = {nameField_, folderField_};
  order.insert(order.end(), calculatorOptions_.begin(), calculatorOptions_.end());
  order.insert(order.end(), {okButton_, cancelButton_});
  SetTabOrder(order);
  // The whole name is selected so typing replaces it.
  nameField_->setFocus(Qt::OtherFocusReason);
  nameField_->selectAll();
}

ExportChoices ExportDialog::Choices() const { return checked_; }

// A name the calculator has taken is said while it is typed; other mistakes
// (a name half typed is often one) wait for OK.
void ExportDialog::SayIfTaken() {
  // Names are compared in lower case; the default folder counts as free for a folder even if the
  // calculator keeps it for itself.
  const auto taken = [](const QString& typed, NameUse use) {
    const std::string name = typed.toLower().toStdString();
    if (use == NameUse::Folder && name == kDefaultFolder) return false;
    return IsBuiltInName(name) || !ReservedNameUse(name).empty();
  };
  std::string why;
  // The program name is judged first and only one message is shown; when neither is taken, why
  // stays empty and the line is hidden, clearing the opening note or an earlier OK message.
  if (taken(nameField_->text(), NameUse::Variable))
    why = CheckProgramName(nameField_->text().toStdString()).error();
  else if (taken(folderField_->text(), NameUse::Folder))
    why = CheckFolderName(folderField_->text().toStdString()).error();
  problem_->setText(QString::fromStdString(why));
  problem_->setVisible(!why.empty());
}

void ExportDialog::accept() {
  // The first refused name returns early: the dialog stays open and checked_ keeps its old values.
  const CalculatorName name = CheckProgramName(nameField_->text().toStdString());
  if (!name.ok()) return ShowProblem(name.error(), nameField_);
  const CalculatorName folder = CheckFolderName(folderField_->text().toStdString());
  if (!folder.ok()) return ShowProblem(folder.error(), folderField_);
  checked_.name = *name;
  checked_.folder = *folder;
  // If no button were checked, the model shown at opening would remain.
  for (std::size_t i = 0; i < kCalculatorModels.size(); ++i)
    if (calculatorOptions_[i]->isChecked()) checked_.model = kCalculatorModels[i].model;
  QDialog::accept();
}

// Selecting the field's text lets the user retype the refused name at once.
void ExportDialog::ShowProblem(const std::string& text, QLineEdit* field) {
  problem_->setText(QString::fromStdString(text));
  problem_->show();
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

}  // namespace corvella

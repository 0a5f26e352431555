// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <initializer_list>
#include <utility>

#include "model/program_grammar.h"
#include "model/program_statements.h"
#include "platform/shown_text.h"
#include "platform/twips.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

// The program box's two places, in twips.
constexpr int kProgramLeft = 120;
constexpr int kProgramWidth = 8895;
constexpr int kProgramTop = 4920;
constexpr int kProgramHeight = 1125;
constexpr int kEnlargedTop = 100;
constexpr int kEnlargedHeight = 5900;

// Between the lines of statements: TI-Link runs on Windows, whose text boxes
// and clipboard break lines only at CR LF (a lone LF shows no break there);
// the calculator's own files and our readers take CR LF as one line end too.
constexpr const char* kStatementLineEnd = "\r\n";

}  // namespace

ProgramPanel::ProgramPanel(ControlTable& table, QObject* parent) : QObject(parent) {
  // clang-format off
  programBox_ = table.Add<ByteTextEdit>({.name = "tiprogram", .place = {kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight}, .text = kNoMenuEntered,
      .tip = "May be directly edited by user.  However, manual changes are not saved! Click to enlarge!", .font = Font::Calc});
  copyButton_ = table.Add<QPushButton>({.name = "CopyClipboardCmd", .place = {2160, 6120, 1455, 255}, .text = "Co&py to Clipboard",
      .tip = "Copies program to clipboard.  Then, 1. Open TI-Link 2. Clear TI-Link Program Area 3. Paste program from clipboard "});
  QWidget* strip = table.parent();
  table.AddMember(formOptions_, 0, strip, {.name = "ProgramOption", .place = {4320, 6120, 1335, 255}, .text = kProgramForms[0].mnemonic, .tip = "Toolbar to be used within Tavlo 3.0", .back = kLightYellow});
  table.AddMember(formOptions_, 1, strip, {.name = "ProgramOption", .place = {5760, 6120, 1335, 255}, .text = kProgramForms[1].mnemonic, .tip = "Makes Standard TI Toolbar", .back = kLightYellow});
  table.AddMember(formOptions_, 2, strip, {.name = "ProgramOption", .place = {7200, 6120, 1815, 255}, .text = kProgramForms[2].mnemonic,
      .tip = "Makes Toolbar to be used directly within EQW - eqwprgm1 - eqwprgm9", .back = kLightYellow});
  statementLinesBox_ = table.Add<QCheckBox>({.name = "StatementLines", .place = {120, 6120, 1935, 255}, .text = "&Break into lines",
      .tip = "Shows the program one statement per line, as the calculator's editor shows it; Copy copies what is shown"});
  // clang-format on
  for (QWidget* control : std::initializer_list<QWidget*>{
           copyButton_, statementLinesBox_, formOptions_(0), formOptions_(1), formOptions_(2)})
    row_.emplace_back(control, control->pos());
  // A long program scrolls; the box ends above the Copy button's row.
  programBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  programBox_->setAccessibleName(QStringLiteral("Program text"));
  // The program text is one long line; it wraps wherever the box ends.
  programBox_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  programBox_->viewport()->installEventFilter(this);
  formOptions_(0)->setChecked(true);

  // Told when an option becomes selected; a click on the selected one
  // changes nothing and keeps hand edits in the program box.
  for (int i = 0; i <= 2; ++i)
    connect(formOptions_(i), &QRadioButton::toggled, this, [this](bool selected) {
      if (selected) emit formChosen();
    });
  // The box shows CR and LF as line breaks: its raw text turns back into LF.
  connect(programBox_, &QPlainTextEdit::textChanged, this, [this] {
    if (showing_ || !shown_) return;
    QString raw = programBox_->document()->toRawText();
    const QString lineEnd =
        statementLinesBox_->isChecked() ? QStringLiteral("\r\n") : QStringLiteral("\n");
    raw.replace(QChar::ParagraphSeparator, lineEnd);
    raw.replace(QChar::LineSeparator, lineEnd);
    shown_ = TextToBytes(raw);
    edited_ = true;
    emit edited(*shown_);
  });
  connect(statementLinesBox_, &QCheckBox::toggled, this, &ProgramPanel::ShowStatementLines);
}

// The options stand in the order of the forms' table, which gives their captions.
ProgramForm ProgramPanel::SelectedForm() const {
  for (std::size_t i = 1; i < kProgramForms.size(); ++i)
    if (formOptions_(static_cast<int>(i))->isChecked()) return kProgramForms[i].form;
  return kProgramForms[0].form;
}

void ProgramPanel::SelectForm(ProgramForm form) {
  int index = 0;
  for (std::size_t i = 0; i < kProgramForms.size(); ++i)
    if (kProgramForms[i].form == form) index = static_cast<int>(i);
  QRadioButton* option = formOptions_(index);
  const QSignalBlocker quiet(option);
  option->setChecked(true);
}

std::string ProgramPanel::Shown(const std::string& program, bool edited) const {
  return edited ? program : AsShown(program);
}

std::string ProgramPanel::AsShown(const std::string& program) const {
  return statementLinesBox_->isChecked() ? StatementLines(program, kStatementLineEnd) : program;
}

// The one line is shown as built, byte for byte.
void ProgramPanel::ShowProgram(const std::optional<std::string>& bytes, bool edited) {
  if (bytes == shown_ && edited == edited_) return;
  shown_ = bytes;
  edited_ = edited;
  ShowBytes(bytes ? Shown(*bytes, edited) : std::string(kNoMenuEntered));
}

void ProgramPanel::ShowBytes(const std::string& bytes) {
  QString text = BytesToText(bytes);
  // The box breaks lines at LF alone; CR LF would show an empty line between.
  if (statementLinesBox_->isChecked()) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  showing_ = true;
  programBox_->setPlainText(text);
  programBox_->document()->setModified(false);
  showing_ = false;
}

void ProgramPanel::ShowStatementLines(bool shown) {
  if (!shown_) return;
  if (!edited_) {
    ShowBytes(AsShown(*shown_));
    return;
  }
  shown_ = shown ? StatementLines(*shown_, kStatementLineEnd) : OneLineProgram(*shown_);
  ShowBytes(*shown_);
  emit edited(*shown_);
}

void ProgramPanel::ToggleSize() {
  enlarged_ = !enlarged_;
  PlaceBox();
}

void ProgramPanel::Grow(QSize extra) {
  extra_ = extra;
  PlaceBox();
  for (const auto& [control, place] : row_) control->move(place + QPoint(0, extra.height()));
}

void ProgramPanel::PlaceBox() {
  const int top = enlarged_ ? kEnlargedTop : kProgramTop;
  const int height = enlarged_ ? kEnlargedHeight : kProgramHeight;
  programBox_->setGeometry(Px(kProgramLeft), Px(top), Px(kProgramWidth) + extra_.width(),
                           Px(height) + extra_.height());
}

bool ProgramPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == programBox_->viewport()) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      // The second click of a double click is not another click.
      skipRelease_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
               !std::exchange(skipRelease_, false)) {
      emit boxClicked();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvella

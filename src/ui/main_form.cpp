#include "ui/main_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocument>
#include <cstdint>
#include <utility>

#include "platform/shown_text.h"
#include "ui/colours.h"
#include "ui/edit_menus_page.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

// How long a confirmation stays in the status line.
constexpr int kStatusMillis = 4000;

// Leaves a field alone when it already shows the text, so its cursor and
// selection survive a transfer that does not change it.
void SetFieldText(QLineEdit* field, const std::string& bytes) {
  const QString text = BytesToText(bytes);
  if (field->text() != text) field->setText(text);
}

std::string BytesOf(const QLineEdit* field) { return TextToBytes(field->text()); }

}  // namespace

MainForm::MainForm(Platform& platform, std::filesystem::path workingFolder, QWidget* parent)
    : QMainWindow(parent), platform_(platform), workingFolder_(std::move(workingFolder)) {
  BuildControls();
  BuildMenus();
  ArrangeStackingAndFocus();
  ConnectEditing();
  ConnectFiles();
  ConnectPalettes();
  ConnectEditMenus();

  move(0, 0);
  NewMenuBar();
  ui_.Title->setFocus();
  LoadAtStartUp();
}

// Tearing the widgets down moves the focus, which would run the field rules
// on a half-destroyed window: cut every line from the controls first.
MainForm::~MainForm() {
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

void MainForm::PageFromFields() {
  Page& page = document_.Page;
  page.SetTitle(BytesOf(ui_.Title));
  for (int k = 1; k <= kEntries; ++k) page.SetItem(k, BytesOf(ui_.Item(k)));
  for (int n = 1; n <= kDescriptions; ++n) page.SetDescription(n, BytesOf(ui_.Description(n)));
}

void MainForm::FieldsFromPage() {
  const Page& page = document_.Page;
  SetFieldText(ui_.Title, page.Title());
  for (int k = 1; k <= kEntries; ++k) SetFieldText(ui_.Item(k), page.Item(k));
  for (int n = 1; n <= kDescriptions; ++n) SetFieldText(ui_.Description(n), page.Description(n));
}

bool MainForm::StorePage() {
  PageFromFields();
  const MenuRecord before = document_.Menus(document_.CurrentMenu);
  const std::int16_t count = document_.MenuCount;
  document_.StorePage();
  return document_.MenuCount != count || document_.Menus(document_.CurrentMenu) != before;
}

void MainForm::ShowPage() {
  document_.ShowPage();
  FieldsFromPage();
}

void MainForm::ShowDescriptions(int e) {
  PageFromFields();
  document_.ShowDescriptions(e);
  FieldsFromPage();
}

bool MainForm::StoreDescriptions() {
  PageFromFields();
  const MenuRecord& menu = document_.Menus(document_.CurrentMenu);
  bool changed = false;
  for (int n = 1; n <= kDescriptions; ++n)
    changed =
        changed || menu.Description(document_.CurrentItem, n) != document_.Page.Description(n);
  document_.StoreDescriptions();
  return changed;
}

void MainForm::ShowStatus(const QString& text) { statusBar()->showMessage(text, kStatusMillis); }

void MainForm::ShowCopied(const std::string& bytes) {
  ShowStatus(QStringLiteral("Copied %1 \u2014 paste it with Ctrl+V").arg(BytesToText(bytes)));
}

ProgramForm MainForm::SelectedForm() const {
  if (ui_.ProgramOption(1)->isChecked()) return ProgramForm::Standard;
  if (ui_.ProgramOption(2)->isChecked()) return ProgramForm::Eqw;
  return ProgramForm::Matrix;
}

void MainForm::BuildProgram() { SetProgramText(corvella::BuildProgram(document_, SelectedForm())); }

void MainForm::SetProgramText(const std::string& bytes) {
  programBytes_ = bytes;
  ui_.tiprogram->setPlainText(BytesToText(bytes));
  ui_.tiprogram->document()->setModified(false);
}

std::string MainForm::ProgramBytes() const {
  const QTextDocument* text = ui_.tiprogram->document();
  if (!text->isModified()) return programBytes_;
  QString raw = text->toRawText();
  raw.replace(QChar::ParagraphSeparator, u'\n');
  raw.replace(QChar::LineSeparator, u'\n');
  return TextToBytes(raw);
}

void MainForm::NewMenuBar() {
  document_.NewMenuBar();
  ui_.Text5->setText("1");
  ui_.FileNameTxt->clear();
  SetProgramText(kNoMenuEntered);
  ShowPanel(ui_.FrameDescriptions);
  ui_.FrameLoad->hide();
  ui_.Text2->hide();
  FieldsFromPage();
  ui_.CurrentLable->setText("1");
  RecolourEntries();
}

void MainForm::RecolourEntries() {
  for (int k = 1; k <= kEntries; ++k)
    SetForeColour(ui_.Item(k), k == document_.CurrentItem ? kRed : kWindowText);
}

// The panel to be shown is not hidden on the way, so a field in it that holds
// the focus keeps it.
void MainForm::ShowPanel(QWidget* panel) {
  for (QWidget* other :
       {ui_.FrameMove, ui_.FrameMath, ui_.FrameAllCommands, ui_.FrameSymbol, ui_.FrameDescriptions,
        static_cast<QWidget*>(ui_.Text2), ui_.FrameAbout, ui_.FrameCustom})
    if (other != panel) other->hide();
  panel->show();
}

// clearFocus delivers the field's FocusOut at once, and setFocus gives the
// focus back, so the field's rules run as if the user had left and returned.
void MainForm::EndFieldEditing() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused->window() != this) return;
  focused->clearFocus();
  focused->setFocus(Qt::OtherFocusReason);
}

void MainForm::OnTriggered(QAction* action, std::function<void()> run) {
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
    EndFieldEditing();
    run();
  });
}

void MainForm::OnClicked(QAbstractButton* button, std::function<void()> run) {
  connect(button, &QAbstractButton::clicked, this, [this, run = std::move(run)] {
    EndFieldEditing();
    run();
  });
}

}  // namespace corvella

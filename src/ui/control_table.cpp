// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_table.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/shown_text.h"
#include "platform/twips.h"

namespace corvella {

namespace {

// Twips to logical pixels, each value rounded on its own.
QRect ToPixels(const Place& place) {
  // Px comes from platform/twips.h, so how a twip value becomes pixels is decided there; this
  // helper only applies it to all four fields.
  return QRect(Px(place.left), Px(place.top), Px(place.width), Px(place.height));
}

// Font::Form and any value outside the enum reach the final return, which gives the interface font
// at 8.25 points, not bold.
QFont FontOf(Font font, const Platform& platform) {
  switch (font) {
    case Font::Calc:
      return platform.CalculatorFont(8.25);
    case Font::CalcBold9:
      return platform.CalculatorFont(9, true);
    case Font::Bold:
      return platform.InterfaceFont(8.25, true);
    case Font::HintBold:
      return platform.InterfaceFont(9.75, true);
    case Font::Form:
      break;
  }
  return platform.InterfaceFont(8.25);
}

// When a row sets both flags, kCentred wins, so centred and right-aligned never mix; a row with
// neither is left-aligned.
Qt::Alignment HorizontalAlignment(unsigned flags) {
  if (flags & kCentred) return Qt::AlignHCenter;
  if (flags & kRightAligned) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// The text, alignment and limits of each kind of control; a panel without a
// border keeps its caption as its accessible name.
void ApplyKind(QWidget* control, const ControlRow& row, const QString& text) {
  // The casts are tried in turn: QAbstractButton takes push buttons, check boxes and option
  // buttons alike. A plain QFrame, such as a panel, matches none of them and reaches the last
  // branch.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
    label->setAlignment(HorizontalAlignment(row.flags) |
                        (row.flags & kVCentred ? Qt::AlignVCenter : Qt::AlignTop));
    // A label's text goes to the middle only with kVCentred; otherwise it stands at the top.
    label->setWordWrap(row.flags & kWrap);
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setText(text);
    // Every text box gets the ShownTextValidator except one flagged kAnyText, such as a box for
    // file names.
    if (!(row.flags & kAnyText)) box->setValidator(new ShownTextValidator(box));
    // maxLength 0, the row default, leaves Qt's own limit in place.
    if (row.maxLength > 0) box->setMaxLength(row.maxLength);
    box->setReadOnly(row.flags & kReadOnly);
    box->setFrame(!(row.flags & kNoBorder));
    box->setAlignment(HorizontalAlignment(row.flags) | Qt::AlignTop);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    // Tab leaves the memo instead of typing a tab. With both scroll bars off, text beyond its size
    // is hidden.
    memo->setTabChangesFocus(true);
    memo->setPlainText(text);
    memo->setReadOnly(row.flags & kReadOnly);
    if (row.flags & kNoBorder) memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    frame->setTitle(text);
  } else if (!text.isEmpty()) {
    // An empty caption leaves the accessible name as it was.
    control->setAccessibleName(text);
  }
}

}  // namespace

// The font is set before the colours, and SetBackColour and SetForeColour each read the palette
// and write it back, so both colours add up. kNoColour is 0xFFFFFFFF, whose top bit is set:
// without these checks ColourOf would read it as a desktop colour and paint the default Window
// colour.
void ControlTable::Apply(QWidget* control, const ControlRow& row, const QString& name) const {
  control->setObjectName(name);
  control->setGeometry(ToPixels(row.place));
  ApplyKind(control, row, BytesToText(row.text));
  if (!row.tip.empty()) control->setToolTip(BytesToText(row.tip));
  if (row.font != Font::Form) control->setFont(FontOf(row.font, platform_));
  if (row.back != kNoColour) SetBackColour(control, row.back);
  if (row.fore != kNoColour) SetForeColour(control, row.fore);
}

// Each control is linked to the one before it. For {a, b, c} this gives setTabOrder(a, b), then
// setTabOrder(b, c). An empty list or a list of one makes no call.
void SetTabOrder(const std::vector<QWidget*>& order) {
  QWidget* previous = nullptr;
  for (QWidget* control : order) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace corvella

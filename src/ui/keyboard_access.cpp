// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard_access.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>
#include <utility>

#include "platform/shown_text.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

class CoverWatcher : public QObject {
 public:
  CoverWatcher(QWidget* cover, std::vector<QWidget*> covered)
      : QObject(cover), covered_(std::move(covered)) {
    for (QWidget* control : covered_) policies_.push_back(control->focusPolicy());
    cover->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      const bool shown = event->type() == QEvent::Show;
      for (std::size_t i = 0; i < covered_.size(); ++i)
        covered_[i]->setFocusPolicy(shown ? Qt::ClickFocus : policies_[i]);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<QWidget*> covered_;
  std::vector<Qt::FocusPolicy> policies_;
};

class LengthWatcher : public QObject {
 public:
  LengthWatcher(QLineEdit* field, QString what, std::function<void(const QString&)> tell)
      : QObject(field), field_(field), what_(std::move(what)), tell_(std::move(tell)) {
    field->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || field_->isReadOnly()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const qsizetype room =
        field_->maxLength() - (field_->text().size() - field_->selectedText().size());
    QString coming;
    if (key->matches(QKeySequence::Paste)) {
      coming = QGuiApplication::clipboard()->text().split(u'\n').value(0);
    } else if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      coming = key->text();
    }
    if (coming.size() <= room) return false;
    const QString left = coming.mid(qMax<qsizetype>(room, 0));
    const QString limit =
        QStringLiteral("%1 takes at most %2 characters").arg(what_).arg(field_->maxLength());
    tell_(key->matches(QKeySequence::Paste) ? QStringLiteral("%1: left out \"%2\"").arg(limit, left)
                                            : limit);
    return false;
  }

 private:
  QLineEdit* field_;
  QString what_;
  std::function<void(const QString&)> tell_;
};

}  // namespace

void TellTooLong(QLineEdit* field, const QString& what,
                 const std::function<void(const QString&)>& tell) {
  new LengthWatcher(field, what, tell);
}

void OpenMenuBarWithF10(QMainWindow* window) {
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
  f10->setObjectName("OpenMenuBar");
  QObject::connect(f10, &QShortcut::activated, window, [window] {
    QMenuBar* bar = window->menuBar();
    for (QAction* menu : bar->actions()) {
      if (menu->isVisible() && menu->isEnabled()) {
        bar->setActiveAction(menu);
        return;
      }
    }
  });
}

void KeepOutOfTabWhileShown(QWidget* cover, std::vector<QWidget*> covered) {
  new CoverWatcher(cover, std::move(covered));
}

void FocusFirstIn(QWidget* panel) {
  QWidget* control = panel->nextInFocusChain();
  for (int step = 0; control != panel && step < 1000; ++step) {
    if (panel->isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
        (control->focusPolicy() & Qt::TabFocus)) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
    control = control->nextInFocusChain();
  }
}

void TellLeftOutCharacters(QWidget* root, const std::function<void(const QString&)>& tell) {
  auto told = [tell](const QString& characters) {
    if (!characters.isEmpty()) tell(LeftOutMessage(characters));
  };
  for (auto* validator : root->findChildren<ShownTextValidator*>())
    QObject::connect(validator, &ShownTextValidator::leftOut, root, told);
  for (auto* box : root->findChildren<ByteTextEdit*>())
    QObject::connect(box, &ByteTextEdit::leftOut, root, told);
}

}  // namespace corvella

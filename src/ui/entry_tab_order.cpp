// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry_tab_order.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "model/menu_bar.h"
#include "ui/editing_page.h"

namespace corvella {

namespace {

// Filters Tab and Shift+Tab on the window's controls only where the descriptions change the order;
// returning false leaves the key to Qt's own focus chain, which ends after the last entry and then
// reaches the descriptions. Parented to the window, so it lives and dies with it.
class DescriptionTabs : public QObject {
 public:
  DescriptionTabs(const EditingPage& page, const MenuBar& document, QWidget* window)
      : QObject(window), page_(page), document_(document) {
    // Only controls that exist now, and that can take the focus, are watched; a control created
    // later gets no filter.
    for (QWidget* control : window->findChildren<QWidget*>())
      if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Tab and Alt+Tab are left to other handlers.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held; both count as going back.
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!back && key->key() != Qt::Key_Tab) return false;
    auto* control = static_cast<QWidget*>(watched);
    return back ? Backward(control) : Forward(control);
  }

 private:
  QLineEdit* Entry(int k) const { return page_.entryFields()(k); }
  QLineEdit* Description(int n) const { return page_.descriptionFields()(n); }
  // The descriptions take the focus: their panel is shown and the current
  // entry holds a text.
  bool DescriptionsOpen() const {
    return Description(1)->isVisible() && Description(1)->isEnabled();
  }

  bool Forward(QWidget* control) {
    // IndexOf gives 0 for a control that is not an entry; entries count from 1.
    const int k = page_.entryFields().IndexOf(control);
    if (k && !Entry(k)->text().isEmpty() && DescriptionsOpen())
      return Go(Description(1), Qt::TabFocusReason);
    // From the last description, Tab goes to the entry after the current one: current entry 3
    // leads to entry 4. When the current entry is the last (kEntries), next exceeds it and Qt's
    // order takes over.
    const int next = document_.CurrentItem + 1;
    if (control == Description(kDescriptions) && next <= kEntries && Entry(next)->isEnabled())
      return Go(Entry(next), Qt::TabFocusReason);
    return false;
  }

  bool Backward(QWidget* control) {
    // The descriptions belong to the current entry, so Shift+Tab from the first one returns to
    // that entry.
    if (control == Description(1)) return Go(Entry(document_.CurrentItem), Qt::BacktabFocusReason);
    const int k = page_.entryFields().IndexOf(control);
    // Entry 1 has no entry before it and falls through to Qt's order.
    if (k > 1) return EntryWithDescriptions(k - 1);
    // From the control after the descriptions, back to those of the last entry.
    if (!k && !page_.descriptionFields().IndexOf(control) &&
        page_.descriptionFields().IndexOf(Previous(control)))
      return EntryWithDescriptions(kEntries);
    return false;
  }

  // Entry k becomes current (its own rule shows its descriptions), then its
  // last description takes the focus when the entry holds a text.
  bool EntryWithDescriptions(int k) {
    // Returning false here lets Qt move the focus itself.
    if (!Entry(k)->isEnabled() || !Description(1)->isVisible()) return false;
    // Focusing the entry first runs the page's entering rule, which makes it current and fills and
    // enables its descriptions; only then can its text and the descriptions' state be tested.
    Entry(k)->setFocus(Qt::BacktabFocusReason);
    if (!Entry(k)->text().isEmpty() && Description(kDescriptions)->isEnabled())
      Description(kDescriptions)->setFocus(Qt::BacktabFocusReason);
    return true;
  }

  static bool Go(QWidget* target, Qt::FocusReason reason) {
    target->setFocus(reason);
    return true;
  }

  // The control Shift+Tab would reach from `from`.
  static QWidget* Previous(QWidget* from) {
    QWidget* control = from->previousInFocusChain();
    // The walk is bounded at 1000 steps so a chain that never returns to `from` cannot loop
    // forever; nullptr means no control qualified.
    for (int step = 0; control != from && step < 1000; ++step) {
      if (control->window() == from->window() && control->isVisible() && control->isEnabled() &&
          (control->focusPolicy() & Qt::TabFocus))
        return control;
      control = control->previousInFocusChain();
    }
    return nullptr;
  }

  const EditingPage& page_;
  const MenuBar& document_;
};

}  // namespace

void TabThroughDescriptions(const EditingPage& page, const MenuBar& document, QWidget* window) {
  // Not leaked: the filter's parent is the window, which deletes it.
  new DescriptionTabs(page, document, window);
}

}  // namespace corvella

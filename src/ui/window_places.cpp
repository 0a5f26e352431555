// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_places.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace corvella {

namespace {

constexpr const char* kMainWindowKey = "windows/MainForm";
// MoveAndRemember looks for this object name to tell whether a FrameKeeper is already attached.
constexpr const char* kKeeperName = "RememberedFrame";

class FrameKeeper : public QObject {
 public:
  FrameKeeper(QWidget* window, QString key)
      : QObject(window), window_(window), key_(std::move(key)) {
    setObjectName(kKeeperName);
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Moves and resizes are saved only while the window is visible, so placing a hidden window
    // before it is shown is not stored. The event is never consumed.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && window_->isVisible())
      QSettings().setValue(key_, window_->frameGeometry());
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  QString key_;
};

// Once the window manager has framed the window, its frame is brought whole
// onto the screen, title bar first.
class OnScreenKeeper : public QObject {
 public:
  explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the first Show is handled, after a delay, because the frame is not final until the
    // window manager has drawn it.
    if (event->type() == QEvent::Show && !checked_) {
      checked_ = true;
      QTimer::singleShot(kFramedMillis, this, [this] {
        const QRect frame = window_->frameGeometry();
        const QRect inside = MovedInside(frame, ScreenAreaFor(frame));
        // Only the position is applied. A frame larger than the area is not resized, and it ends
        // at the area's top-left, so its title bar is in view.
        if (inside.topLeft() != frame.topLeft()) window_->move(inside.topLeft());
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Time enough for the window manager to put its frame around the window.
  static constexpr int kFramedMillis = 300;
  QWidget* window_;
  bool checked_ = false;
};

// Whether two frames overlap by more than a window manager's border: the
// frame of a window not yet shown is estimated from another's, and may be a
// few pixels off.
bool Overlap(const QRect& a, const QRect& b) {
  // Example: frames that share a strip 8 pixels wide do not count as overlapping; they would need
  // 9.
  constexpr int kSlack = 8;
  const QRect shared = a.intersected(b);
  return shared.width() > kSlack && shared.height() > kSlack;
}

bool OverlapAtAll(const QRect& a, const QRect& b) { return a.intersects(b); }

qint64 AreaOf(const QRect& rect) {
  // The area is taken as qint64 so that large rectangles cannot overflow int.
  return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}  // namespace

// The screen sharing the most area with the frame wins, and a tie keeps the first one listed. A
// frame on no screen falls back to the screen under its centre, then to the primary screen. The
// result is the available area, excluding panels, or an empty rect when there is no screen at all.
QRect ScreenAreaFor(const QRect& frame) {
  const QScreen* best = nullptr;
  qint64 most = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const qint64 shared = AreaOf(screen->geometry().intersected(frame));
    if (shared > most) {
      best = screen;
      most = shared;
    }
  }
  if (!best) best = QGuiApplication::screenAt(frame.center());
  if (!best) best = QGuiApplication::primaryScreen();
  return best ? best->availableGeometry() : QRect();
}

QRect MovedInside(QRect frame, const QRect& area) {
  if (area.isEmpty()) return frame;
  frame.setWidth(std::min(frame.width(), area.width()));
  frame.setHeight(std::min(frame.height(), area.height()));
  // QRect's right edge is left + width - 1, hence the + 1. Example: an area 1920 wide from 0 with
  // a 400-wide frame at left 1700 gives a left of at most 1520, so the frame moves there.
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
  return frame;
}

namespace {

// The preferred corner comes first. Then, for the main frame and each taken frame in turn, come
// the spots to its right, below it, to its left and above it. FreePlaceBeside tries them in this
// order.
std::vector<QPoint> CandidateCorners(QSize outer, QPoint preferred, const QRect& main,
                                     const std::vector<QRect>& taken) {
  std::vector<QPoint> corners{preferred};
  auto around = [&](const QRect& other) {
    corners.push_back({other.right() + 1, other.top()});
    corners.push_back({other.left(), other.bottom() + 1});
    corners.push_back({other.left() - outer.width(), other.top()});
    corners.push_back({other.left(), other.top() - outer.height()});
  };
  around(main);
  for (const QRect& other : taken) around(other);
  return corners;
}

}  // namespace

std::optional<QPoint> FreePlaceBeside(QSize outer, QPoint preferred, const QRect& main,
                                      const std::vector<QRect>& taken, const QRect& area) {
  auto free = [&](const QRect& frame, bool (*overlap)(const QRect&, const QRect&)) {
    // A place is free when the frame lies wholly inside the area and overlaps neither the main
    // frame nor any taken frame.
    if (!area.contains(frame) || overlap(frame, main)) return false;
    return std::none_of(taken.begin(), taken.end(),
                        [&](const QRect& other) { return overlap(frame, other); });
  };
  const std::vector<QPoint> corners = CandidateCorners(outer, preferred, main, taken);
  for (QPoint corner : corners)
    if (free(QRect(corner, outer), &Overlap)) return corner;
  // The same corners slid along the screen's edges, where the slack would let
  // a window slide a few pixels over another.
  for (QPoint corner : corners)
    if (const QPoint slid = MovedInside(QRect(corner, outer), area).topLeft();
        free(QRect(slid, outer), &OverlapAtAll))
      return slid;
  return std::nullopt;
}

QPoint PlaceBeside(QSize outer, QPoint preferred, const QRect& main, int mainHead,
                   const std::vector<QRect>& taken, const QRect& area) {
  // This never fails: each fallback below returns some corner.
  if (std::optional<QPoint> free = FreePlaceBeside(outer, preferred, main, taken, area))
    return *free;
  // Off the main window though over another; failing that, clear of its title
  // and menu bars, so that its name stays in sight and it can be moved, and
  // over as little of it as the screen allows.
  std::vector<QRect> slid;
  for (QPoint corner : CandidateCorners(outer, preferred, main, taken))
    slid.push_back(MovedInside(QRect(corner, outer), area));
  // The first slid frame clear of the main window wins, even if it covers another window.
  for (const QRect& frame : slid)
    if (!Overlap(frame, main)) return frame.topLeft();
  // The area's bottom-right corner is added as a last candidate.
  slid.push_back(MovedInside(
      QRect(area.bottomRight() - QPoint(outer.width(), outer.height()) + QPoint(1, 1), outer),
      area));
  const QRect head(main.topLeft(), QSize(main.width(), mainHead));
  // The pairs compare in order, so any frame covering the head loses to one that does not. Among
  // the rest, the least area over the main window wins, and min_element keeps the first of equals.
  auto cost = [&](const QRect& frame) {
    return std::pair(frame.intersects(head), AreaOf(frame.intersected(main)));
  };
  return std::min_element(slid.begin(), slid.end(),
                          [&](const QRect& a, const QRect& b) { return cost(a) < cost(b); })
      ->topLeft();
}

std::optional<QPoint> RememberedCorner(const QString& key, QSize outer,
                                       const std::optional<QRect>& main) {
  // The stored top-left is used with the current size. The place is refused if nothing valid is
  // stored, if it overlaps the main frame, or if the frame does not fit wholly inside one screen's
  // available area, which rules out a frame straddling two screens.
  const QRect stored = QSettings().value(key).toRect();
  if (!stored.isValid()) return std::nullopt;
  const QRect frame(stored.topLeft(), outer);
  if (main && Overlap(frame, *main)) return std::nullopt;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(frame)) return frame.topLeft();
  return std::nullopt;
}

void RememberFrame(QWidget* window, const QString& key) { new FrameKeeper(window, key); }

QSize OuterSize(const QWidget* window, const QWidget* framed) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  // Before the window manager frames a window, its frame and geometry are equal, so the owner's
  // borders are borrowed. Example: an owner frame of 1010x740 around a 1000x700 geometry adds
  // 10x40.
  if (outer.size() != inner.size() || !framed) return outer.size();
  return inner.size() + (framed->frameGeometry().size() - framed->geometry().size());
}

namespace {

// The frames of the other open windows, besides `taken`.
std::vector<QRect> OpenFramesBesides(const QWidget* window, const QWidget* owner,
                                     std::vector<QRect> taken) {
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = other->windowType();
    // Only visible windows, dialogs and tool windows count; popups and tooltips do not.
    if (other != window && other != owner && other->isVisible() &&
        (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
      taken.push_back(other->frameGeometry());
  }
  return taken;
}

std::optional<QPoint> RememberedAndFree(const QString& key, QSize outer, const QRect& main,
                                        const std::vector<QRect>& taken) {
  const std::optional<QPoint> remembered = RememberedCorner(key, outer, main);
  // A remembered place must also stay clear of the other open windows.
  if (remembered && std::none_of(taken.begin(), taken.end(), [&](const QRect& other) {
        return Overlap(other, QRect(*remembered, outer));
      }))
    return remembered;
  return std::nullopt;
}

void MoveAndRemember(QWidget* window, QPoint corner, const QString& key) {
  window->move(corner);
  // The keeper is attached once, so repeated placement does not stack filters.
  if (!window->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly))
    RememberFrame(window, key);
}

}  // namespace

bool PlaceClearOfOwner(QWidget* window, const QWidget* owner, const QString& key, QPoint preferred,
                       std::vector<QRect> taken) {
  taken = OpenFramesBesides(window, owner, std::move(taken));
  const QRect main = owner->frameGeometry();
  const QSize outer = OuterSize(window, owner);
  std::optional<QPoint> corner = RememberedAndFree(key, outer, main, taken);
  if (!corner) corner = FreePlaceBeside(outer, preferred, main, taken, ScreenAreaFor(main));
  if (corner) MoveAndRemember(window, *corner, key);
  // False means neither a remembered nor a free place was found, and the window was not moved.
  return corner.has_value();
}

void PlaceBesideOwner(QWidget* window, const QWidget* owner, const QString& key, QPoint preferred,
                      std::vector<QRect> taken) {
  if (PlaceClearOfOwner(window, owner, key, preferred, taken)) return;
  // `taken` here is this function's own copy, without the frames added inside PlaceClearOfOwner,
  // so the open windows are gathered again.
  taken = OpenFramesBesides(window, owner, std::move(taken));
  const QRect main = owner->frameGeometry();
  // The owner's title bar and menu bar, from the top of its frame.
  const auto* menus = owner->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  // The head is the distance from the frame's top to the client area, plus the menu bar's bottom
  // within the client. Example: a 30-pixel title bar and a menu bar ending at 24 give 54.
  const int head = owner->geometry().top() - main.top() + (menus ? menus->geometry().bottom() : 0);
  MoveAndRemember(
      window,
      PlaceBeside(OuterSize(window, owner), preferred, main, head, taken, ScreenAreaFor(main)),
      key);
}

void PlaceMainWindow(QWidget* window) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // With no main window to avoid, a remembered place only needs to fit on a screen; otherwise the
  // window goes to the primary screen's available top-left.
  const std::optional<QPoint> remembered =
      RememberedCorner(kMainWindowKey, window->frameGeometry().size(), std::nullopt);
  window->move(remembered ? *remembered
                          : (primary ? primary->availableGeometry().topLeft() : QPoint()));
  RememberFrame(window, kMainWindowKey);
  new OnScreenKeeper(window);
}

}  // namespace corvella

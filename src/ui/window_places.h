// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the windows open: whole on a screen that exists now, and beside the
// main window rather than over it. A place the settings remember is taken
// only while it still fits the screens of this run.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace corvella {

// The free area (without panels) of the screen that holds most of `frame`,
// else of the screen under its middle, else of the primary screen.
QRect ScreenAreaFor(const QRect& frame);

// The frame moved, and cut to the area's size if larger, so that it lies
// whole within the area.
QRect MovedInside(QRect frame, const QRect& area);

// The top-left corner for a window with this outer size: the first of the
// candidates (the preferred one first, then right of and below `main` and of
// each window in `taken`, then the same slid along the area's edges) where the
// window lies whole within `area` and covers neither `main` nor any of
// `taken`; nullopt when there is none.
std::optional<QPoint> FreePlaceBeside(QSize outer, QPoint preferred, const QRect& main,
                                      const std::vector<QRect>& taken, const QRect& area);

// The free place as above; when there is none, a candidate slid into the
// area that is off `main` (though over another window), else the one (or the
// area's bottom-right corner) that leaves the top `mainHead` pixels of `main`
// (its title and menu bars) clear and covers least of it.
QPoint PlaceBeside(QSize outer, QPoint preferred, const QRect& main, int mainHead,
                   const std::vector<QRect>& taken, const QRect& area);

// The corner of the window's frame the settings keep under `key`, when a
// window of this outer size there lies whole on one of the screens there are
// now and, with a main window's frame given, does not cover it.
std::optional<QPoint> RememberedCorner(const QString& key, QSize outer,
                                       const std::optional<QRect>& main);

// Keeps the window's frame in the settings under `key` each time it moves or
// is resized.
void RememberFrame(QWidget* window, const QString& key);

// The window's outer size; one not yet framed by the window manager is given
// the frame `framed` has.
QSize OuterSize(const QWidget* window, const QWidget* framed);

// Moves a window about to open where the settings remember it under `key`,
// when that fits the screens and leaves `owner` and the other windows free,
// else beside `owner` (PlaceBeside, `preferred` first), clear of the other
// open windows and of `taken`; and remembers it from then on.
void PlaceBesideOwner(QWidget* window, const QWidget* owner, const QString& key, QPoint preferred,
                      std::vector<QRect> taken = {});

// The same where a place clear of `owner`, the other open windows and `taken`
// exists (FreePlaceBeside); else leaves the window where it is and returns
// false.
bool PlaceClearOfOwner(QWidget* window, const QWidget* owner, const QString& key, QPoint preferred,
                       std::vector<QRect> taken);

// The main window opens where the settings remember it when that is whole on
// a screen of this run, else at the top left of the screen; once the window
// manager has framed it, a frame that reaches off the screen (a title bar
// above its top) is moved onto it.
void PlaceMainWindow(QWidget* window);

}  // namespace corvella

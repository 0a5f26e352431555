// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calculator_screen_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/window_places.h"

namespace corvella {

namespace {

// The zoom box lists these factors in order, so its index, kept in the settings, picks one. The
// constructor's clamp to 0..2 matches these three entries.
constexpr int kScales[] = {2, 3, 4};
// Each key is written as soon as its choice changes: the zoom box's index, and whether the window
// is shown.
constexpr const char* kScaleKey = "preview/scale";
constexpr const char* kShownKey = "preview/shown";

}  // namespace

// The screen itself: the drawn pixels, each a square of `scale` pixels, with
// a margin of the pale background around them.
class CalculatorScreenView::Screen : public QWidget {
 public:
  explicit Screen(CalculatorScreenView* view) : QWidget(view), view_(view) {
    setObjectName("PreviewScreen");
    setCursor(Qt::PointingHandCursor);
  }

  // The preview is kept so that later clicks can be matched to a menu. The image holds one pixel
  // per calculator pixel and is scaled only when painted. The alpha byte is OR'd in so each pixel
  // is opaque.
  void Take(const Preview& preview, int scale) {
    preview_.emplace(preview);
    scale_ = scale;
    const CalculatorScreen& screen = preview.screen;
    image_ = QImage(screen.width(), screen.height(), QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = 0; x < screen.width(); ++x)
        line[x] = 0xFF000000 | (screen.Dark(x, y) ? kScreenDark : kScreenLight);
    }
    // For example, a screen 160 pixels wide at scale 2 gives (160 + 2 * 4) * 2 = 336. The fixed
    // size lets the window's fixed-size layout follow the zoom.
    setFixedSize((screen.width() + 2 * kMargin) * scale, (screen.height() + 2 * kMargin) * scale);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The whole widget is filled first, so the margin around the scaled image shows the pale
    // background.
    painter.fillRect(rect(), QColor::fromRgb(0xFF000000 | kScreenLight));
    painter.drawImage(QRect(kMargin * scale_, kMargin * scale_, image_.width() * scale_,
                            image_.height() * scale_),
                      image_);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // Clicks before any preview has been taken, and clicks with any button but the left, are
    // ignored.
    if (!preview_ || event->button() != Qt::LeftButton) return;
    // The click is taken back to calculator pixels. At scale 2, a click at (20, 10) gives (10, 5)
    // - (4, 4) = (6, 1).
    const QPoint at = event->position().toPoint() / scale_ - QPoint(kMargin, kMargin);
    if (std::optional<int> menu = MenuAtPixel(*preview_, at.x(), at.y()))
      emit view_->menuClicked(*menu);
  }

 private:
  static constexpr int kMargin = 4;
  CalculatorScreenView* view_;
  std::optional<Preview> preview_;
  QImage image_;
  int scale_ = 2;
};

// A dialog rather than a tool window, so Alt+Tab reaches it.
CalculatorScreenView::CalculatorScreenView(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("ScreenPreview");
  setWindowTitle("Calculator Screen");
  modelBox_ = new QComboBox(this);
  modelBox_->setObjectName("PreviewModel");
  for (const CalculatorFacts& calculator : kCalculatorModels)
    modelBox_->addItem(QString::fromUtf8(calculator.name));
  scaleBox_ = new QComboBox(this);
  scaleBox_->setObjectName("PreviewScale");
  for (int scale : kScales) scaleBox_->addItem(QStringLiteral("%1\u00D7").arg(scale));
  screen_ = new Screen(this);
  notes_ = new QLabel(this);
  notes_->setObjectName("PreviewNotes");
  notes_->setWordWrap(true);

  // Screen readers name the choices by their labels.
  auto* modelLabel = new QLabel("&Calculator:", this);
  modelLabel->setBuddy(modelBox_);
  auto* scaleLabel = new QLabel("&Zoom:", this);
  scaleLabel->setBuddy(scaleBox_);
  modelBox_->setAccessibleName("Calculator");
  scaleBox_->setAccessibleName("Zoom");
  screen_->setAccessibleName("Calculator screen");
  auto* choices = new QHBoxLayout;
  choices->addWidget(modelLabel);
  choices->addWidget(modelBox_);
  choices->addWidget(scaleLabel);
  choices->addWidget(scaleBox_);
  choices->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(screen_);
  layout->addWidget(notes_);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  const QSettings settings;
  // The index is set before the handler below is connected, so restoring it neither writes it back
  // nor redraws. A stored value outside 0..2 is clamped, and with no stored value index 1 (3×) is
  // used.
  scaleBox_->setCurrentIndex(std::clamp(settings.value(kScaleKey, 1).toInt(), 0, 2));
  connect(modelBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index is -1 when the box has no current item; it is raised to 0 so kCalculatorModels is
    // never indexed below its start.
    emit modelChosen(kCalculatorModels[static_cast<std::size_t>(std::max(0, index))].model);
  });
  connect(scaleBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    QSettings().setValue(kScaleKey, index);
    Redraw();
  });

  toggleAction_ = new QAction("Calculator Scree&n", this);
  toggleAction_->setObjectName("previewmenubar");
  toggleAction_->setCheckable(true);
  // The tick is restored before `toggled` is connected, so restoring it writes nothing. Showing
  // the window is handled just below instead.
  toggleAction_->setChecked(settings.value(kShownKey, false).toBool());
  connect(toggleAction_, &QAction::toggled, this, [this](bool shown) {
    QSettings().setValue(kShownKey, shown);
    setVisible(shown);
  });
  // Remembered open, it opens once its owner has, beside it.
  if (toggleAction_->isChecked()) {
    // While the owner is still hidden, showing waits for the owner's Show event, caught in
    // eventFilter.
    if (parent && !parent->window()->isVisible())
      parent->window()->installEventFilter(this);
    else
      show();
  }
}

bool CalculatorScreenView::eventFilter(QObject* watched, QEvent* event) {
  // Only the owner's first Show matters, so the filter removes itself at once.
  if (event->type() == QEvent::Show && watched == parentWidget()->window()) {
    watched->removeEventFilter(this);
    // The main window keeps the keyboard: the user starts by typing a menu name.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // The queued call runs after the owner has appeared. The flag is cleared again so that
          // later shows through the action activate the window as usual.
          setAttribute(Qt::WA_ShowWithoutActivating);
          setVisible(toggleAction_->isChecked());
          setAttribute(Qt::WA_ShowWithoutActivating, false);
          parentWidget()->window()->activateWindow();
        },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void CalculatorScreenView::Show(const MenuBar& bar, ProgramForm form, CalculatorModel model) {
  bar_ = bar;
  if (const int index = CalculatorModelIndex(model); modelBox_->currentIndex() != index) {
    // The box changes without emitting modelChosen, since the model came from the caller.
    const QSignalBlocker quiet(modelBox_);
    modelBox_->setCurrentIndex(index);
  }
  request_.form = form;
  request_.openMenu = bar.CurrentMenu;
  request_.entry = bar.CurrentItem;
  // While hidden, the request is only stored; showEvent redraws from it.
  if (isVisible()) Redraw();
}

CalculatorModel CalculatorScreenView::model() const {
  return kCalculatorModels[static_cast<std::size_t>(std::max(0, modelBox_->currentIndex()))].model;
}

int CalculatorScreenView::scale() const { return kScales[std::max(0, scaleBox_->currentIndex())]; }

void CalculatorScreenView::Redraw() {
  request_.model = model();
  // The model comes from the box at each redraw, so a choice made in the window is drawn even
  // before the caller answers modelChosen.
  const Preview preview = DrawPreview(bar_, request_);
  screen_->Take(preview, scale());
  QString notes;
  for (const std::string& note : preview.notes)
    notes += (notes.isEmpty() ? "" : "\n") + QString::fromStdString(note);
  notes_->setText(notes);
  notes_->setVisible(!notes.isEmpty());
  screen_->setToolTip(notes);
}

void CalculatorScreenView::showEvent(QShowEvent* event) {
  Redraw();
  // Only a show the program asked for is placed; a spontaneous one, sent by the window system,
  // keeps its place. The layout is activated first so the fixed size fits the newly drawn screen.
  // The default spot is just right of the owner's frame, level with its top.
  if (!event->spontaneous() && parentWidget()) {
    layout()->activate();  // the size for the screen just drawn
    const QWidget* owner = parentWidget()->window();
    const QRect main = owner->frameGeometry();
    PlaceBesideOwner(this, owner, QStringLiteral("windows/ScreenPreview"),
                     QPoint(main.right() + 1, main.top()));
  }
  QWidget::showEvent(event);
}

void CalculatorScreenView::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Unticking the action stores the window as hidden through the `toggled` handler.
  toggleAction_->setChecked(false);
}

}  // namespace corvella

#include "platform/windows/window_pair_placer.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "platform/windows/frame_widget.h"

namespace {

// How long the pair is kept placed after the show: a window manager frames a
// new window within a second or two.
constexpr int KEEP_PLACED_MS = 2000;
// How often the frames are looked at meanwhile.
constexpr int FRAME_CHECK_MS = 100;

PlacementRect PlacementRectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

bool IsUsersInput(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::Wheel;
}

void MoveTo(QWidget* window, const PlacementRect& place) {
  if (window->frameGeometry().topLeft() != QPoint(place.left, place.top)) window->move(place.left, place.top);
}

}  // namespace

CWindowPairPlacer::CWindowPairPlacer(QWidget* first, CFrameWidget* second, WindowPairRule rule)
    : QObject(second), m_first(first), m_second(second), m_pSecondFrame(second), m_rule(std::move(rule)) {
  // The application's filter sees the input to every widget of the two windows.
  QApplication::instance()->installEventFilter(this);
  Place();
  if (first->isVisible()) Start();
}

CWindowPairPlacer::~CWindowPairPlacer() { QApplication::instance()->removeEventFilter(this); }

bool CWindowPairPlacer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool bFirst = watched == m_first;
  const bool bPair = bFirst || watched == m_second;
  if (m_bStopped || !watched->isWidgetType()) return false;
  if (IsUsersInput(type)) {
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (m_bStarted && (window == m_first || window == m_second)) Stop();
  } else if (!m_bStarted && bFirst && type == QEvent::Show) {
    // The show is under way; the second window follows once the event loop has done it.
    QTimer::singleShot(0, this, [this] { Start(); });
  } else if (m_bStarted && bPair && (type == QEvent::Move || type == QEvent::Resize)) {
    PlaceSoon();
  }
  return false;
}

void CWindowPairPlacer::Stop() {
  if (m_bStopped) return;
  m_bStopped = true;
  deleteLater();
}

void CWindowPairPlacer::Start() {
  if (m_bStarted || m_first == nullptr || m_second == nullptr) return;
  m_bStarted = true;
  Place();
  m_pSecondFrame->ShowWithoutActivation();
  auto* check = new QTimer(this);
  QObject::connect(check, &QTimer::timeout, this, [this] { Place(); });
  check->start(FRAME_CHECK_MS);
  QTimer::singleShot(KEEP_PLACED_MS, this, [this] { Stop(); });
}

void CWindowPairPlacer::PlaceSoon() {
  if (m_bPlacementQueued) return;
  m_bPlacementQueued = true;
  QTimer::singleShot(0, this, [this] {
    m_bPlacementQueued = false;
    Place();
  });
}

void CWindowPairPlacer::Place() {
  if (m_bStopped || m_first == nullptr || m_second == nullptr) return;
  const QRect first = m_first->frameGeometry();
  const QScreen* screen = m_first->screen();
  const QRect workArea = screen != nullptr ? screen->availableGeometry() : first;
  const WindowPairPlaces places = m_rule(PlacementRectOf(workArea), {first.width(), first.height()});
  MoveTo(m_first, places.first);
  MoveTo(m_second, places.second);
}

#include "platform/windows/placement_follower.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "platform/core/window_placement.h"

namespace {

// How long the window follows the other after the show.
constexpr int FOLLOW_PLACEMENT_MS = 2000;

}  // namespace

void MoveBeside(QWidget* window, const QWidget* other) {
  const QRect frame = other->frameGeometry();
  const QRect screen = other->screen() != nullptr ? other->screen()->availableGeometry() : frame;
  const PlacementPoint place = PlaceBeside({frame.left(), frame.top(), frame.width(), frame.height()},
                                           window->frameGeometry().width(),
                                           {screen.left(), screen.top(), screen.width(), screen.height()});
  window->move(place.x, place.y);
}

CPlacementFollower::CPlacementFollower(QWidget* window, QWidget* other)
    : QObject(window), m_window(window), m_other(other) {
  other->installEventFilter(this);
  QTimer::singleShot(FOLLOW_PLACEMENT_MS, this, [this] { deleteLater(); });
}

CPlacementFollower::~CPlacementFollower() {
  if (m_other != nullptr) m_other->removeEventFilter(this);
}

bool CPlacementFollower::eventFilter(QObject* watched, QEvent* event) {
  const bool bPlaced = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (watched == m_other && bPlaced && m_window != nullptr) MoveBeside(m_window, m_other);
  return false;
}

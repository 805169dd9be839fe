#pragma once
// The Qt side of a window pair (ShowWindowPair): it watches both windows from
// before the first is shown until a while after the second is, places them
// by the rule whenever either moves or changes size, or its frame changes
// without either (which Qt tells no window of), and then deletes itself;
// at once when the user presses a key or a button in either, as what the
// user does from then on is the user's.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/core/window_placement.h"

class CFrameWidget;

class CWindowPairPlacer : public QObject {
public:
  CWindowPairPlacer(QWidget* first, CFrameWidget* second, WindowPairRule rule);
  ~CWindowPairPlacer() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Stop();
  // Once the first window is shown: the pair placed, the second shown, and the time it is kept placed begun.
  void Start();
  // One placement once the event loop has handled what is waiting, however many changes asked for it.
  void PlaceSoon();
  void Place();

  QPointer<QWidget> m_first;
  QPointer<QWidget> m_second;
  CFrameWidget* m_pSecondFrame;
  WindowPairRule m_rule;
  bool m_bStarted = false;
  bool m_bPlacementQueued = false;
  bool m_bStopped = false;
};

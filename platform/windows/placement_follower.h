#pragma once
// Keeps a window beside another while the other is being placed: a window
// manager places a window, and adds its frame, only after it is shown, so for
// a while after the show every move or resize of the other window moves this
// one beside it again. It then deletes itself.

#include <QObject>
#include <QPointer>
#include <QWidget>

// Moves window so that its outer left edge stands a small gap right of the
// other's outer right edge, tops aligned, within the other's screen.
void MoveBeside(QWidget* window, const QWidget* other);

class CPlacementFollower : public QObject {
public:
  CPlacementFollower(QWidget* window, QWidget* other);
  ~CPlacementFollower() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QWidget> m_window;
  QPointer<QWidget> m_other;
};

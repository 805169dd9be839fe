#pragma once
// A part of a frame window's status bar: a sunken panel one line high that
// shows its text on that line, cut with "…" where it does not fit, and then
// whole as its tooltip; so no text ever changes the bar's height. A warning
// shows in red.

#include <QFrame>
#include <QString>

// The text as a part of nWidth pixels shows it: whole when it fits, else cut
// at the end with "…".
QString FitStatusText(const QString& text, const QFont& font, int nWidth);

class CStatusPartWidget : public QFrame {
public:
  explicit CStatusPartWidget(QWidget* parent);

  void SetText(const QString& text);
  const QString& Text() const { return m_text; }
  // The text as the panel now shows it.
  QString ShownText() const;
  void SetWarning(bool bWarning);
  bool IsWarning() const { return m_bWarning; }
  // Where the text goes: the panel without its frame and a small margin.
  QRect TextRect() const;
  // The height of the panel: one line of text, whatever the text and the width.
  int Height() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The panel is one line high; the tooltip holds a text that is cut.
  void FitToText();

  QString m_text;
  bool m_bWarning = false;
};

#pragma once
// A part of a frame window's status bar: a sunken panel that shows its whole
// text, wrapped onto as many lines as its width needs (between words where it
// can, anywhere in a long word or path), and asks its layout for that height.
// A warning shows in red.

#include <QFrame>
#include <QString>

// The height of text laid out in lines of nWidth pixels, as a part wraps it; at least one line.
int WrappedTextHeight(const QString& text, const QFont& font, int nWidth);

class CStatusPartWidget : public QFrame {
public:
  explicit CStatusPartWidget(QWidget* parent);

  void SetText(const QString& text);
  const QString& Text() const { return m_text; }
  void SetWarning(bool bWarning);
  bool IsWarning() const { return m_bWarning; }
  // Where the text goes: the panel without its frame and a small margin.
  QRect TextRect() const;
  // The height the panel takes to show its whole text at a width of nWidth.
  int HeightForWidth(int nWidth) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The panel is as high as its text, for the width it now has.
  void FitHeightToText();

  QString m_text;
  bool m_bWarning = false;
};

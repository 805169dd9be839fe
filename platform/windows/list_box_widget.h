#pragma once
// A single-selection, unsorted list box over a plain list of lines. Only a
// user's change of the selection raises LBN_SELCHANGE, never LB_SETCURSEL.

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <cstdint>
#include <string_view>

#include "platform/windows/control_widget.h"
#include "platform/core/list_box_lines.h"

class CListBoxModel : public QAbstractListModel {
public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The new line's row; -1 when memory ran out or nMaxLines are there already.
  int AddLine(std::string_view line, std::int64_t nMaxLines);
  void Clear();
  int Count() const { return static_cast<int>(m_lines.Count()); }

private:
  CListBoxLines m_lines;
};

class CListBoxWidget : public QListView, public CControlWidget {
public:
  CListBoxWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override { return ControlRole::ListBox; }
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override { return {}; }
  void SetText(const CString&) override {}

protected:
  // A click below the last line leaves the selection as it is.
  void mousePressEvent(QMouseEvent* event) override;
  // Without a selection the keys start from no line, so Home or Down selects the first.
  void keyPressEvent(QKeyEvent* event) override;

private:
  LRESULT SelectedLine() const;
  LRESULT SelectLine(WPARAM index);
  LRESULT AddLine(LPARAM text);
  LRESULT ResetContent();
  void OnSelectionChanged();

  CListBoxModel m_model;
  std::int64_t m_nMaxLines;
  bool m_bProgrammaticChange = false;
};

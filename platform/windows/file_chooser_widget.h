#pragma once
// Qt's own file chooser as CFileDialog shows it, able to take a typed name in
// another case for the one file or folder that matches it so.

#include <QFileDialog>

class CFileChooserWidget : public QFileDialog {
public:
  CFileChooserWidget(QWidget* parent, const QString& caption);

  // From now on a typed name that exists only in another case opens what it
  // matches (FindPathIgnoringCase), and Open is offered for it.
  void FindNamesIgnoringCase();
  // Which entry of the name filters (from 0) is selected; -1 for none.
  int SelectedFilterIndex() const;

protected:
  // Open and Enter in the name field come here.
  void accept() override;

private:
  // The one name typed, in full; empty for none or several ("a" "b").
  QString TypedPath() const;
  // What it names in another case on disk; empty when it exists as typed or matches nothing.
  QString TypedPathOnDisk() const;
  void OfferOpenForNameInAnotherCase();

  bool m_bIgnoreCase = false;
};

#include "platform/windows/file_chooser_widget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/path_case.h"

CFileChooserWidget::CFileChooserWidget(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {
  // Qt's own chooser, not the desktop's: it behaves alike everywhere and a typed path opens at once.
  setOption(QFileDialog::DontUseNativeDialog);
  setOption(QFileDialog::HideNameFilterDetails);
  // Connected after the chooser's own check of the name, so that it has the last word.
  if (auto* nameField = findChild<QLineEdit*>("fileNameEdit")) {
    connect(nameField, &QLineEdit::textChanged, this, &CFileChooserWidget::OfferOpenForNameInAnotherCase);
  }
}

void CFileChooserWidget::FindNamesIgnoringCase() { m_bIgnoreCase = true; }

int CFileChooserWidget::SelectedFilterIndex() const {
  // selectedNameFilter() gives the entry without the patterns that HideNameFilterDetails hides.
  const auto* types = findChild<QComboBox*>("fileTypeCombo");
  return types == nullptr ? -1 : types->currentIndex();
}

QString CFileChooserWidget::TypedPath() const {
  // The name field, not selectedFiles(): that prefers a row the typing selected on the way.
  auto* nameField = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = nameField == nullptr ? QString() : nameField->text();
  if (typed.isEmpty() || typed.contains('"')) return {};
  return QDir::isAbsolutePath(typed) ? typed : directory().filePath(typed);
}

QString CFileChooserWidget::TypedPathOnDisk() const {
  const QString typed = TypedPath();
  if (typed.isEmpty() || QFileInfo::exists(typed)) return {};
  const QString onDisk = QString::fromStdString(FindPathIgnoringCase(typed.toStdString()));
  return onDisk != typed && QFileInfo::exists(onDisk) ? onDisk : QString();
}

void CFileChooserWidget::accept() {
  // Into the name field itself: selectFile() leaves a field that has the keyboard as it is.
  auto* nameField = findChild<QLineEdit*>("fileNameEdit");
  const QString onDisk = m_bIgnoreCase ? TypedPathOnDisk() : QString();
  if (nameField != nullptr && !onDisk.isEmpty()) nameField->setText(onDisk);
  QFileDialog::accept();
}

void CFileChooserWidget::OfferOpenForNameInAnotherCase() {
  auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
  QPushButton* open = buttons == nullptr ? nullptr : buttons->button(QDialogButtonBox::Open);
  if (!m_bIgnoreCase || open == nullptr || open->isEnabled()) return;
  if (!TypedPathOnDisk().isEmpty()) open->setEnabled(true);
}

#include "platform/windows/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

void CClipboard::Put(const std::string& mimeType, std::span<const std::uint8_t> data, const std::string& text) {
  auto* pData = new QMimeData;
  pData->setData(QString::fromStdString(mimeType),
                 QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
  pData->setText(QString::fromStdString(text));
  // The clipboard takes the data and deletes it when it is replaced.
  QApplication::clipboard()->setMimeData(pData);
}

std::optional<std::vector<std::uint8_t>> CClipboard::Get(const std::string& mimeType) {
  const QMimeData* pData = QApplication::clipboard()->mimeData();
  const QString format = QString::fromStdString(mimeType);
  if (pData == nullptr || !pData->hasFormat(format)) return std::nullopt;
  const QByteArray bytes = pData->data(format);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::string CClipboard::GetText() { return QApplication::clipboard()->text().toStdString(); }

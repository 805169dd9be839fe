/*
 * Makes the QFont a template asks for and measures it for the base units that scale dialog
 * coordinates to pixels.
 */
#include "platform/windows/dialog_font.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace {

constexpr const char* LATIN_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr WORD FW_BOLD = 700;

}  // namespace

QFont DialogFont(const DialogTemplate& dialog) {
  QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  if (dialog.typeface != nullptr && QFontDatabase::hasFamily(QString::fromUtf8(dialog.typeface))) {
    family = QString::fromUtf8(dialog.typeface);
  }
  // A point size of zero or less becomes 8.
  QFont font(family, dialog.pointSize > 0 ? dialog.pointSize : 8);
  font.setBold(dialog.weight >= FW_BOLD);
  font.setItalic(dialog.italic != 0);
  return font;
}

DialogBaseUnits DialogBaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // The width passed on is that of all 52 letters set in one line, not an average.
  return BaseUnitsFromFontMetrics(metrics.horizontalAdvance(QString::fromLatin1(LATIN_LETTERS)), metrics.height());
}

#include "model/game_texts.h"

#include <locale>
#include <sstream>

namespace {

class CCommaGrouping : public std::numpunct<char> {
protected:
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace

std::string FormatGameCount(std::int64_t nValue) {
  std::ostringstream text;
  text.imbue(std::locale(std::locale::classic(), new CCommaGrouping));
  text << nValue;
  return text.str();
}

std::string FormatByteCount(std::int64_t nBytes) {
  return FormatGameCount(nBytes) + (nBytes == 1 ? " byte" : " bytes");
}

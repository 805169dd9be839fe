#include "platform/win32/dialog_template_image.h"

#include "platform/core/styles.h"

namespace {

class TemplateWriter {
public:
  void Word(std::uint16_t value) { m_words.push_back(value); }
  void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFF));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  void Short(short value) { Word(static_cast<std::uint16_t>(value)); }
  void Text(const char* text) {
    for (char16_t unit : Utf16OfText(text == nullptr ? "" : text)) Word(unit);
    Word(0);
  }
  // Items start on a DWORD boundary.
  void AlignToDword() {
    if (m_words.size() % 2 != 0) Word(0);
  }
  std::vector<std::uint16_t> Take() { return std::move(m_words); }

private:
  std::vector<std::uint16_t> m_words;
};

// The predefined classes' ordinals.
std::uint16_t ClassOrdinal(ControlClass windowClass) {
  switch (windowClass) {
    case ControlClass::Button:
      return 0x0080;
    case ControlClass::Edit:
      return 0x0081;
    case ControlClass::Static:
      return 0x0082;
    case ControlClass::ListBox:
      return 0x0083;
  }
  return 0x0082;
}

DWORD SystemStyleOf(const DialogItemTemplate& item) {
  if (item.windowClass != ControlClass::ListBox) return item.style;
  return (item.style & ~(LBS_HASSTRINGS | LBS_SORT)) | LBS_NODATA | LBS_OWNERDRAWFIXED;
}

void WriteItem(TemplateWriter& out, const DialogItemTemplate& item) {
  out.AlignToDword();
  out.Dword(item.helpId);
  out.Dword(item.exStyle);
  out.Dword(SystemStyleOf(item));
  out.Short(item.x);
  out.Short(item.y);
  out.Short(item.cx);
  out.Short(item.cy);
  out.Dword(static_cast<std::uint32_t>(item.id));
  out.Word(0xFFFF);
  out.Word(ClassOrdinal(item.windowClass));
  // An icon static gets its icon from the layer once it exists.
  out.Text((item.style & 0x1F) == SS_ICON && item.windowClass == ControlClass::Static ? "" : item.text);
  out.Word(0);  // no creation data
}

}  // namespace

std::u16string Utf16OfText(std::string_view text) {
  std::u16string wide;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    bool valid = length != 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      wide.push_back(u'\xFFFD');
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      wide.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      wide.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      wide.push_back(static_cast<char16_t>(code));
    }
    i += static_cast<std::size_t>(length);
  }
  return wide;
}

std::vector<std::uint16_t> MakeDialogTemplateImage(const DialogTemplate& dialog) {
  TemplateWriter out;
  out.Word(1);       // dlgVer
  out.Word(0xFFFF);  // the extended form
  out.Dword(dialog.helpId);
  out.Dword(dialog.exStyle);
  out.Dword((dialog.style & ~WS_VISIBLE) | DS_SETFONT);
  out.Word(static_cast<std::uint16_t>(dialog.items.size()));
  out.Short(dialog.x);
  out.Short(dialog.y);
  out.Short(dialog.cx);
  out.Short(dialog.cy);
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(dialog.caption);
  out.Word(dialog.pointSize);
  out.Word(dialog.weight);
  out.Word(static_cast<std::uint16_t>(dialog.italic | (dialog.charset << 8)));
  out.Text(dialog.typeface);
  for (const DialogItemTemplate& item : dialog.items) WriteItem(out, item);
  return out.Take();
}

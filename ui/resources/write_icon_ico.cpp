// Build tool: writes the application icon as a .ico file, which the Windows
// build embeds in quorvel.exe for Explorer and the Start menu.
//   write_icon_ico OUTPUT.ico

#include <cstdio>
#include <fstream>

#include "ui/resources/icon_file.h"
#include "ui/resources/main_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_icon_ico OUTPUT.ico\n");
    return 2;
  }
  const std::vector<std::uint8_t> bytes = IcoFileOf(MAIN_ICON);
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "write_icon_ico: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

#include "render_tool/render_options.h"

#include <charconv>
#include <climits>
#include <string_view>
#include <utility>

namespace {

constexpr const char* USAGE =
    "Usage: quorvel-render PICTURE [--visual OUT.png] [--priority OUT.png] [--upto N] [--scale K]\n"
    "\n"
    "Draws the AGI picture resource PICTURE as a player's interpreter draws it and\n"
    "writes its visual screen, its priority screen or both as PNG images. At least\n"
    "one of --visual and --priority is needed.\n"
    "\n"
    "  --visual FILE    write the visual screen, the picture the player sees\n"
    "  --priority FILE  write the priority screen, the depth bands and control lines\n"
    "  --upto N         draw only the commands 0 to N; commands count from 0, like\n"
    "                   the lines of Quorvel's command list\n"
    "  --scale K        make each AGI pixel 2K x K image pixels, as on a PC screen;\n"
    "                   K is 1 to 16\n"
    "  --help           show this text\n"
    "\n"
    "Without --scale an image is 160 x 168, 8-bit indexed with the 16 AGI colours,\n"
    "and each pixel's index is its AGI value 0-15. The images are written to new\n"
    "files and renamed over the outputs only when both are complete, so an error\n"
    "leaves the outputs as they were; only a failure in the very last step of the\n"
    "second output leaves the first written, and the message says so.\n"
    "\n"
    "Exit status: 0 when every image was written, 1 when the picture cannot be\n"
    "read or an image cannot be written, 2 for a bad command line.\n";

struct OptionValue {
  const char* name;
  std::string* pText;
};

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// A whole number from nMin to nMax in plain decimal digits: no sign, no spaces.
bool ParseWholeNumber(std::string_view text, int nMin, int nMax, int& nValue) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  int nParsed = 0;
  const auto [pEnd, status] = std::from_chars(text.data(), text.data() + text.size(), nParsed);
  if (status != std::errc() || pEnd != text.data() + text.size() || nParsed < nMin || nParsed > nMax) return false;
  nValue = nParsed;
  return true;
}

bool IsHelp(std::span<const char* const> arguments) {
  for (const char* pArgument : arguments) {
    const std::string_view argument = pArgument;
    if (argument == "--") return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

// The option's text value, from "--name=value" or the argument after "--name".
// A following argument that is itself an option is no value.
bool TakeValue(std::span<const char* const> arguments, std::size_t& i, std::string_view name, std::string& value,
               std::string& error) {
  const std::string_view argument = arguments[i];
  if (argument.size() > name.size()) {
    value = argument.substr(name.size() + 1);
  } else if (i + 1 < arguments.size() && !std::string_view(arguments[i + 1]).starts_with("--")) {
    value = arguments[++i];
  } else {
    value.clear();
  }
  if (value.empty()) return Fail(error, std::string(name) + " needs a value");
  return true;
}

// The option named by argument ("--name" or "--name=value"), or nullptr.
const OptionValue* FindOption(std::span<const OptionValue> table, std::string_view argument) {
  for (const OptionValue& option : table) {
    const std::string_view name = option.name;
    if (argument == name || (argument.starts_with(name) && argument.size() > name.size() &&
                             argument[name.size()] == '=')) {
      return &option;
    }
  }
  return nullptr;
}

bool CheckOutputs(const RenderOptions& options, std::string& error) {
  if (options.picturePath.empty()) return Fail(error, "no picture given");
  if (options.visualPath.empty() && options.priorityPath.empty()) {
    return Fail(error, "nothing to write: give --visual, --priority or both");
  }
  if (options.visualPath == options.priorityPath) return Fail(error, "--visual and --priority name the same file");
  if (options.visualPath == options.picturePath || options.priorityPath == options.picturePath) {
    return Fail(error, "an output names the picture itself");
  }
  return true;
}

bool ConvertNumbers(const std::string& upto, const std::string& scale, RenderOptions& options, std::string& error) {
  if (!upto.empty() && !ParseWholeNumber(upto, 0, INT_MAX, options.nLastCommand)) {
    return Fail(error, "--upto takes a command number from 0, not '" + upto + "'");
  }
  if (!scale.empty() && !ParseWholeNumber(scale, 1, MAX_RENDER_SCALE, options.nScale)) {
    return Fail(error, "--scale takes a whole number from 1 to " + std::to_string(MAX_RENDER_SCALE) + ", not '" +
                           scale + "'");
  }
  return true;
}

}  // namespace

bool ParseRenderOptions(std::span<const char* const> arguments, RenderOptions& options, std::string& error) {
  options = RenderOptions();
  error.clear();
  if (IsHelp(arguments)) {
    options.bHelp = true;
    return true;
  }
  std::string upto;
  std::string scale;
  const OptionValue table[] = {
      {"--visual", &options.visualPath},
      {"--priority", &options.priorityPath},
      {"--upto", &upto},
      {"--scale", &scale},
  };
  bool bOptionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!bOptionsEnded && argument == "--") {
      bOptionsEnded = true;
    } else if (!bOptionsEnded && argument.starts_with("-") && argument != "-") {
      const OptionValue* pOption = FindOption(table, argument);
      if (!pOption) return Fail(error, "unknown option " + std::string(argument.substr(0, argument.find('='))));
      if (!pOption->pText->empty()) return Fail(error, std::string(pOption->name) + " is given twice");
      if (!TakeValue(arguments, i, pOption->name, *pOption->pText, error)) return false;
    } else if (options.picturePath.empty()) {
      options.picturePath = argument;
      if (options.picturePath.empty()) return Fail(error, "the picture's name is empty");
    } else {
      return Fail(error, "more than one picture: " + options.picturePath + " and " + std::string(argument));
    }
  }
  return ConvertNumbers(upto, scale, options, error) && CheckOutputs(options, error);
}

const char* GetRenderUsage() {
  return USAGE;
}

#include "command_line/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

#ifndef QUORVEL_VERSION_TEXT
#error "QUORVEL_VERSION_TEXT must give the project's version"
#endif

namespace {

constexpr std::string_view END_OF_OPTIONS = "--";

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

bool LooksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

// The usage line first, then the description, the options with --help and
// --version last, and the notes.
class CToolHelpFormatter : public CLI::Formatter {
public:
  explicit CToolHelpFormatter(std::string synopsis) : m_synopsis(std::move(synopsis)) {}

  std::string make_help(const CLI::App* pApp, std::string name, CLI::AppFormatMode) const override {
    std::string help = "Usage: " + name + " " + m_synopsis + "\n\n" + pApp->get_description() + "\n\nOptions:\n";
    for (const CLI::Option* pOption : ListedOptions(pApp)) help += make_option(pOption, false);
    const std::string notes = pApp->get_footer();
    return notes.empty() ? help : help + "\n" + notes + "\n";
  }

  // Wide enough for the longest option with its value.
  void FitColumnTo(const CLI::App* pApp) {
    std::size_t nWidest = 0;
    for (const CLI::Option* pOption : ListedOptions(pApp)) {
      nWidest = std::max(nWidest, make_option_name(pOption, false).size() + make_option_opts(pOption).size());
    }
    column_width(nWidest + 4);
  }

private:
  static std::vector<const CLI::Option*> ListedOptions(const CLI::App* pApp) {
    const CLI::Option* pHelp = pApp->get_help_ptr();
    const CLI::Option* pVersion = pApp->get_version_ptr();
    std::vector<const CLI::Option*> options = pApp->get_options([&](const CLI::Option* pOption) {
      return pOption->nonpositional() && pOption != pHelp && pOption != pVersion;
    });
    for (const CLI::Option* pLast : {pHelp, pVersion}) {
      if (pLast) options.push_back(pLast);
    }
    return options;
  }

  std::string m_synopsis;
};

// Whether pFlag is among the arguments before "--": CLI11 may have taken it
// for an option's value, or stopped at a fault before it.
bool IsNamedBeforeEnd(const std::vector<std::string>& arguments, const CLI::Option* pFlag) {
  for (const std::string& argument : arguments) {
    if (argument == END_OF_OPTIONS) return false;
    if (pFlag->check_name(argument)) return true;
  }
  return false;
}

// CLI11 takes the argument after an option as its value whatever it is; here
// an argument that begins with "--" is never a value, and "--name=" gives none.
const CLI::Option* FindOptionWithoutValue(const CLI::App& app, const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != END_OF_OPTIONS; ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("--")) continue;
    const std::size_t nEquals = argument.find('=');
    const CLI::Option* pOption = app.get_option_no_throw(argument.substr(0, nEquals));
    if (!pOption || pOption->get_items_expected_min() == 0) continue;  // a flag takes no value
    if (nEquals != std::string::npos) {
      if (nEquals + 1 == argument.size()) return pOption;
    } else if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
      return pOption;
    } else {
      ++i;
    }
  }
  return nullptr;
}

// CLI11 lets a flag take "--name=VALUE" as true or false; here a flag is only ever given or not.
const CLI::Option* FindFlagWithValue(const CLI::App& app, const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == END_OF_OPTIONS) break;
    const std::size_t nEquals = argument.find('=');
    if (!argument.starts_with("--") || nEquals == std::string::npos) continue;
    const CLI::Option* pOption = app.get_option_no_throw(argument.substr(0, nEquals));
    if (pOption && pOption->get_items_expected_min() == 0) return pOption;
  }
  return nullptr;
}

}  // namespace

CCommandLine::CCommandLine(std::string toolName, std::string synopsis, std::string description, std::string notes)
    : m_toolName(std::move(toolName)), m_synopsis(std::move(synopsis)),
      m_pApp(std::make_unique<CLI::App>(std::move(description), m_toolName)) {
  m_pApp->footer(std::move(notes));
  // Unknown options are kept, so that the reason can name the first of them.
  m_pApp->allow_extras();
  m_pApp->set_help_flag("-h,--help", "show this text");
  m_pApp->set_version_flag("--version", std::string(QUORVEL_VERSION_TEXT), "show the version");
}

CCommandLine::CCommandLine(CCommandLine&&) noexcept = default;
CCommandLine& CCommandLine::operator=(CCommandLine&&) noexcept = default;
CCommandLine::~CCommandLine() = default;

void CCommandLine::AddOperand(const std::string& name, const std::string& description) {
  m_pApp->add_option(name, description);
}

void CCommandLine::AddFlag(const std::string& name, const std::string& description) {
  m_pApp->add_flag(name, description);
}

void CCommandLine::AddTextOption(const std::string& name, const std::string& valueName,
                                 const std::string& description, bool bEmptyAllowed) {
  // Every occurrence is kept, so that a second one can be refused by name.
  m_pApp->add_option(name, description)->option_text(valueName)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  if (!bEmptyAllowed) m_emptyRefused.push_back(name);
}

bool CCommandLine::Parse(std::span<const char* const> arguments, ToolRequest& request, std::string& error) {
  request = ToolRequest::run;
  error.clear();
  const std::vector<std::string> given(arguments.begin(), arguments.end());
  std::string parseError;
  try {
    std::vector<std::string> reversed(given.rbegin(), given.rend());
    m_pApp->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    request = ToolRequest::help;
  } catch (const CLI::CallForVersion&) {
    request = ToolRequest::version;
  } catch (const CLI::ParseError& exception) {
    parseError = exception.what();
  }
  if (request == ToolRequest::run && IsNamedBeforeEnd(given, m_pApp->get_help_ptr())) request = ToolRequest::help;
  if (request == ToolRequest::run && IsNamedBeforeEnd(given, m_pApp->get_version_ptr())) {
    request = ToolRequest::version;
  }
  if (request != ToolRequest::run) return true;
  CollectOperands();
  if (!FindFault(given, error)) return false;
  return parseError.empty() || Fail(error, parseError);
}

// True when no rule is broken; the unknown option comes first, as it may
// have taken the place of a value.
bool CCommandLine::FindFault(const std::vector<std::string>& arguments, std::string& error) const {
  for (const std::string& extra : m_pApp->remaining()) {
    if (extra == END_OF_OPTIONS) break;
    if (LooksLikeOption(extra)) return Fail(error, "unknown option " + extra.substr(0, extra.find('=')));
  }
  if (const CLI::Option* pOption = FindOptionWithoutValue(*m_pApp, arguments)) {
    return Fail(error, pOption->get_name() + " needs a value");
  }
  if (const CLI::Option* pFlag = FindFlagWithValue(*m_pApp, arguments)) {
    return Fail(error, pFlag->get_name() + " takes no value");
  }
  for (const CLI::Option* pOption : m_pApp->get_options()) {
    if (pOption->nonpositional() && pOption->count() > 1) return Fail(error, pOption->get_name() + " is given twice");
  }
  for (const std::string& name : m_emptyRefused) {
    if (IsGiven(name) && GetText(name).empty()) return Fail(error, name + " needs a value");
  }
  return true;
}

// The operand's own result, then whatever else was no option: CLI11 leaves
// further operands, and everything after "--", among the unknown arguments.
void CCommandLine::CollectOperands() {
  m_operands.clear();
  for (const CLI::Option* pOption : m_pApp->get_options()) {
    if (pOption->get_positional()) m_operands.insert(m_operands.end(), pOption->results().begin(),
                                                     pOption->results().end());
  }
  bool bOptionsEnded = false;
  for (const std::string& extra : m_pApp->remaining()) {
    if (!bOptionsEnded && extra == END_OF_OPTIONS) {
      bOptionsEnded = true;
    } else if (bOptionsEnded || !LooksLikeOption(extra)) {
      m_operands.push_back(extra);
    }
  }
}

bool CCommandLine::GetOnlyOperand(const std::string& what, std::string& operand, std::string& error) const {
  if (m_operands.empty()) return Fail(error, "no " + what + " given");
  if (m_operands.size() > 1) {
    return Fail(error, "more than one " + what + ": " + m_operands[0] + " and " + m_operands[1]);
  }
  if (m_operands[0].empty()) return Fail(error, "the " + what + "'s name is empty");
  operand = m_operands[0];
  return true;
}

bool CCommandLine::IsGiven(const std::string& name) const {
  return m_pApp->get_option(name)->count() > 0;
}

std::string CCommandLine::GetText(const std::string& name) const {
  const std::vector<std::string>& results = m_pApp->get_option(name)->results();
  return results.empty() ? std::string() : results.back();
}

std::string CCommandLine::GetHelp() const {
  auto pFormatter = std::make_shared<CToolHelpFormatter>(m_synopsis);
  pFormatter->FitColumnTo(m_pApp.get());
  return pFormatter->make_help(m_pApp.get(), m_toolName, CLI::AppFormatMode::Normal);
}

std::string CCommandLine::GetVersionText() const {
  return m_toolName + " " + QUORVEL_VERSION_TEXT + "\n";
}

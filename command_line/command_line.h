#pragma once
// The command line of a Quorvel tool, parsed by CLI11 with the rules every
// tool shares: options that take one text each ("--name TEXT" or
// "--name=TEXT"), given at most once; one operand; --help and --version that
// win over any other fault; and a one-line reason for whatever is wrong. What
// the texts mean is the tool's to check.

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace CLI {
class App;
}

enum class ToolRequest { run, help, version };

class CCommandLine {
public:
  // synopsis follows the tool's name on the usage line of --help; description
  // comes before the list of options and notes after it.
  CCommandLine(std::string toolName, std::string synopsis, std::string description, std::string notes);
  CCommandLine(CCommandLine&&) noexcept;
  CCommandLine& operator=(CCommandLine&&) noexcept;
  ~CCommandLine();

  // The one operand, such as the picture; further ones are kept for the tool to refuse.
  void AddOperand(const std::string& name, const std::string& description);
  // An option that takes one text, shown as "--name VALUE" in --help. With
  // bEmptyAllowed false, an empty text counts as no value.
  void AddTextOption(const std::string& name, const std::string& valueName, const std::string& description,
                     bool bEmptyAllowed);

  // The arguments after the program's name. False, with a one-line reason in
  // error, when they break a rule above; request says what was asked for.
  bool Parse(std::span<const char* const> arguments, ToolRequest& request, std::string& error);

  // An option that takes no value, such as --list.
  void AddFlag(const std::string& name, const std::string& description);

  // After Parse: every operand in order, and each option's text ("" when not given).
  const std::vector<std::string>& GetOperands() const { return m_operands; }
  // The one operand, named by what it is ("picture"). False, with a one-line
  // reason in error, when there is none, more than one or an empty one.
  bool GetOnlyOperand(const std::string& what, std::string& operand, std::string& error) const;
  bool IsGiven(const std::string& name) const;
  std::string GetText(const std::string& name) const;

  // What --help and --version print, each ending in a newline.
  std::string GetHelp() const;
  std::string GetVersionText() const;

private:
  bool FindFault(const std::vector<std::string>& arguments, std::string& error) const;
  void CollectOperands();

  std::string m_toolName;
  std::string m_synopsis;
  std::unique_ptr<CLI::App> m_pApp;
  std::vector<std::string> m_emptyRefused;  // options whose empty text counts as none
  std::vector<std::string> m_operands;
};

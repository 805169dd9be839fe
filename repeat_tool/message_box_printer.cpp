#include "repeat_tool/message_box_printer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "command_line/tool_main.h"
#include "repeat_tool/repeat_options.h"

CMessageBoxPrinter::CMessageBoxPrinter()
    : m_previous(AfxSetMessageBoxPresenter([](const std::string& text, UINT) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        ReportFailure(REPEAT_TOOL_NAME, line);
        return IDOK;
      })) {}

CMessageBoxPrinter::~CMessageBoxPrinter() { AfxSetMessageBoxPresenter(std::move(m_previous)); }

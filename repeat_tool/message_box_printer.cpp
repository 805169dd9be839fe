#include "repeat_tool/message_box_printer.h"

#include <string>
#include <utility>

#include "command_line/tool_main.h"
#include "repeat_tool/repeat_options.h"

CMessageBoxPrinter::CMessageBoxPrinter()
    : m_previous(AfxSetMessageBoxPresenter([](const std::string& text, UINT) {
        ReportFailure(REPEAT_TOOL_NAME, text);
        return IDOK;
      })) {}

CMessageBoxPrinter::~CMessageBoxPrinter() { AfxSetMessageBoxPresenter(std::move(m_previous)); }

#include "tests/support/message_box_recorder.h"

#include <utility>

CMessageBoxRecorder::CMessageBoxRecorder(std::function<void(const std::string& text)> onBox) {
  m_previous = AfxSetMessageBoxPresenter([this, onBox = std::move(onBox)](const std::string& text, UINT nType) {
    m_texts.push_back(text);
    m_types.push_back(nType);
    if (onBox) onBox(text);
    return IDOK;
  });
}

CMessageBoxRecorder::~CMessageBoxRecorder() {
  AfxSetMessageBoxPresenter(std::move(m_previous));
}

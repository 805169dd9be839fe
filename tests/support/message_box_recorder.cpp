#include "tests/support/message_box_recorder.h"

#include <utility>

CMessageBoxRecorder::CMessageBoxRecorder() {
  m_previous = AfxSetMessageBoxPresenter([this](const std::string& text, UINT) {
    m_texts.push_back(text);
    return IDOK;
  });
}

CMessageBoxRecorder::~CMessageBoxRecorder() {
  AfxSetMessageBoxPresenter(std::move(m_previous));
}


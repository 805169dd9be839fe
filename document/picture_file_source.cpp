#include "document/picture_file_source.h"

#include <filesystem>
#include <system_error>

#include "document/open_texts.h"
#include "document/result_texts.h"
#include "model/pic_command_list.h"
#include "model/unwritable_text.h"
#include "system/path_text.h"

bool CPictureFileSource::Load(CPicCommandList& list, std::string& whyNot, std::string& /*refusal*/) {
  LoadRefusal refusal;
  ContentFingerprint loaded;
  m_expected.reset();
  if (list.LoadFromFile(m_path, &refusal, &loaded)) {
    m_expected = loaded;
    return true;
  }
  whyNot = FormatLoadRefusal(refusal);
  return false;
}

bool CPictureFileSource::Save(CPicCommandList& list, CWalkProgress* pProgress, DocMessage& refusal) {
  const PictureFileSave saved = list.SaveToFileOver(m_path, m_expected, pProgress, m_lockWait);
  refusal.kind = DocMessageKind::refusal;
  switch (saved.status) {
    case PictureFileSaveStatus::saved:
      m_expected = saved.written;
      return true;
    case PictureFileSaveStatus::changedUnderneath:
      refusal.text = FormatChangedUnderneath(GetDisplayName());
      return false;
    case PictureFileSaveStatus::busy:
      refusal.text = FormatOtherFileSaveRunning(GetDisplayName(), m_lockWait);
      return false;
    case PictureFileSaveStatus::cannotOpen:
      break;
  }
  refusal.text = CANNOT_WRITE_TEXT;
  refusal.file = saved.openFailure.m_strFileName.empty() ? m_path : saved.openFailure.m_strFileName;
  return false;
}

std::string CPictureFileSource::GetFolder() const {
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(m_path, error);
  return (error ? std::filesystem::path(m_path) : whole).parent_path().string();
}

std::string CPictureFileSource::GetDisplayName() const {
  return TextOfPath(PathOfText(m_path).filename());
}

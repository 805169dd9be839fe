#include "document/picture_file_source.h"

#include <filesystem>

#include "document/open_texts.h"
#include "model/game_picture_save.h"
#include "model/pic_command_list.h"
#include "platform/core/message_box.h"
#include "system/path_text.h"

bool CPictureFileSource::Load(CPicCommandList& list, std::string& whyNot) {
  LoadRefusal refusal;
  if (list.LoadFromFile(m_path, &refusal)) return true;
  whyNot = FormatLoadRefusal(refusal);
  return false;
}

bool CPictureFileSource::Save(CPicCommandList& list, CWalkProgress* pProgress) {
  if (list.SaveToFile(m_path, pProgress)) return true;
  AfxMessageBox(CGamePictureSave::CANNOT_WRITE, MB_OK);
  return false;
}

std::string CPictureFileSource::GetDisplayName() const {
  return TextOfPath(PathOfText(m_path).filename());
}

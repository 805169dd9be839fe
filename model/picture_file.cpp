#include <cerrno>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "platform/byte_file.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"

namespace {

// Small chunks keep the framing loop tight; CFile buffers the reads itself.
constexpr UINT READ_CHUNK = 4096;

}  // namespace

bool CPicCommandList::LoadFromFile(std::string path) {
  // Emptied before the open, so that every failed load leaves an empty list.
  Clear();
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive)) return false;
  BYTE chunk[READ_CHUNK];
  CPicCommand* pCurrent = nullptr;
  for (UINT nRead; (nRead = file.Read(chunk, READ_CHUNK)) != 0;) {
    // The file may have grown since it was opened.
    if (!FitsInPicture(m_nByteSize, nRead)) {
      AfxThrowFileException(CFileException::genericException, EFBIG, path);
    }
    for (UINT i = 0; i < nRead; ++i) {
      if (chunk[i] >= OP_FIRST) {
        pCurrent = AppendCommand(chunk[i]);
      } else if (!pCurrent) {
        file.Close();
        return false;
      } else {
        AppendArgument(*pCurrent, chunk[i]);
      }
    }
  }
  file.Close();
  return true;
}

bool CPicCommandList::SaveToFile(std::string path) {
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
    AfxMessageBox("Unable to open file for writing", MB_OK);
    return false;
  }
  for (const CPicCommand* pCommand = m_pFirst; pCommand; pCommand = pCommand->m_pNext) {
    const BYTE opcode = pCommand->GetOpcode();
    file.Write(&opcode, 1);
    const auto arguments = pCommand->GetArguments();
    if (!arguments.empty()) file.Write(arguments.data(), static_cast<UINT>(arguments.size()));
  }
  file.Close();
  return true;
}

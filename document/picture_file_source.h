#pragma once
// A picture that is a file of its own, read whole and replaced whole, but
// only while it still holds what Quorvel loaded or last saved there: a file
// that another program has changed since is not overwritten.

#include <chrono>
#include <optional>
#include <string>

#include "document/picture_source.h"
#include "model/content_fingerprint.h"

class CPictureFileSource : public CPictureSource {
public:
  explicit CPictureFileSource(std::string path) : m_path(std::move(path)) {}

  // A file has no box to say: the Information field says why it holds no picture.
  bool Load(CPicCommandList& list, std::string& whyNot, std::string& refusal) override;
  bool Save(CPicCommandList& list, CWalkProgress* pProgress, DocMessage& refusal) override;
  std::string GetDisplayName() const override;
  std::string GetImageName() const override { return GetDisplayName(); }
  std::string GetLocation() const override { return m_path; }
  std::string GetFolder() const override;
  // How long a save waits for another save of the file to end; 5 seconds unless set.
  void SetSaveLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
  std::string m_path;
  // The bytes the file held when loaded or last saved; none before a load.
  std::optional<ContentFingerprint> m_expected;
  std::chrono::milliseconds m_lockWait{5000};
};

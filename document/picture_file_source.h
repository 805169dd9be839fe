#pragma once
// A picture that is a file of its own, read whole and replaced whole, but
// only while it still holds what Quorvel loaded or last saved there: a file
// that another program has changed since is not overwritten.

#include <optional>
#include <string>

#include "document/picture_source.h"
#include "model/content_fingerprint.h"

class CPictureFileSource : public CPictureSource {
public:
  explicit CPictureFileSource(std::string path) : m_path(std::move(path)) {}

  bool Load(CPicCommandList& list, std::string& whyNot) override;
  bool Save(CPicCommandList& list, CWalkProgress* pProgress) override;
  std::string GetDisplayName() const override;
  std::string GetImageName() const override { return GetDisplayName(); }
  std::string GetLocation() const override { return m_path; }
  std::string GetFolder() const override;

private:
  std::string m_path;
  // The bytes the file held when loaded or last saved; none before a load.
  std::optional<ContentFingerprint> m_expected;
};

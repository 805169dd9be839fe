#pragma once
// A picture that is a file of its own, read whole and replaced whole.

#include <string>

#include "document/picture_source.h"

class CPictureFileSource : public CPictureSource {
public:
  explicit CPictureFileSource(std::string path) : m_path(std::move(path)) {}

  bool Load(CPicCommandList& list, std::string& whyNot) override;
  bool Save(CPicCommandList& list, CWalkProgress* pProgress) override;
  std::string GetDisplayName() const override;
  std::string GetImageName() const override { return GetDisplayName(); }
  std::string GetLocation() const override { return m_path; }

private:
  std::string m_path;
};

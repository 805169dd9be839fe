#pragma once
// A picture's place that is read as usual but never written: a dry run
// makes the edit on the document as for real, and nothing reaches the file
// or the game.

#include <memory>

#include "document/picture_source.h"

class CDryRunSource : public CPictureSource {
public:
  explicit CDryRunSource(std::unique_ptr<CPictureSource> pSource) : m_pSource(std::move(pSource)) {}

  bool Load(CPicCommandList& list, std::string& whyNot, std::string& refusal) override {
    return m_pSource->Load(list, whyNot, refusal);
  }
  // Writes nothing, and so cannot fail.
  bool Save(CPicCommandList&, CWalkProgress*, DocMessage&) override { return true; }
  std::string GetDisplayName() const override { return m_pSource->GetDisplayName(); }
  std::string GetImageName() const override { return m_pSource->GetImageName(); }
  std::string GetLocation() const override { return m_pSource->GetLocation(); }
  bool IsInGame() const override { return m_pSource->IsInGame(); }
  std::optional<std::int64_t> GetInterpreterRoom() const override { return m_pSource->GetInterpreterRoom(); }

private:
  std::unique_ptr<CPictureSource> m_pSource;
};

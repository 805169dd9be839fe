#include "model/picture_scene.h"

#include <algorithm>

#include "model/pic_command_list.h"
#include "model/repetition_preview.h"

namespace {

// The renderer's owners are stream positions; with nCopies copies behind
// nSelected, positions past them stand nCopies behind their list index.
void OwnersToListIndices(PlotOwners& owners, std::int32_t nSelected, std::int32_t nCopies) {
  if (nCopies == 0) return;
  for (std::int32_t& owner : owners) {
    if (owner <= nSelected) continue;
    owner = owner <= nSelected + nCopies ? nSelected : owner - nCopies;
  }
}

void MarkPlottedSince(const PlotOwners& owners, std::int32_t nFirst, std::int32_t nLast, PictureScene& scene) {
  for (std::size_t i = 0; i < owners.size(); ++i) {
    scene.marked[i] = owners[i] >= nFirst && owners[i] <= nLast ? 1 : 0;
  }
}

void NoteFirstPoint(const CPicCommand& command, PictureScene& scene) {
  const auto arguments = command.GetArguments();
  if (arguments.size() < 2 || arguments[0] >= SCREEN_WIDTH || arguments[1] >= SCREEN_HEIGHT) return;
  const std::size_t nPixel = static_cast<std::size_t>(arguments[1]) * SCREEN_WIDTH + arguments[0];
  scene.visualAtFirstPoint = scene.screens.visual[nPixel];
  scene.priorityAtFirstPoint = scene.screens.priority[nPixel];
}

// Draws the selected command and its copies, noting what it started from and what it changed.
void DrawSelected(CPictureRenderer& renderer, const CPicCommand& command, const PreviewCopies* pCopies,
                  PictureScene& scene) {
  scene.stateBeforeSelected = renderer.GetState();
  NoteFirstPoint(command, scene);
  const PictureScreens before = scene.screens;
  const std::int32_t nFirst = renderer.GetCommandIndex();
  renderer.DrawCommand(command.GetOpcode(), command.GetArguments());
  scene.bSelectedChangedNothing = before.visual == scene.screens.visual && before.priority == scene.screens.priority;
  const std::int32_t nCopies = pCopies == nullptr ? 0 : pCopies->nCount;
  for (std::int32_t k = 0; k < nCopies; ++k) renderer.DrawCommand(pCopies->opcode, pCopies->ArgumentsOf(k));
  MarkPlottedSince(scene.owners, nFirst, nFirst + nCopies, scene);
}

}  // namespace

void BuildPictureScene(CPicCommandList& list, const SceneRequest& request, PictureScene& scene) {
  scene.marked.fill(0);
  scene.bSelectedChangedNothing = false;
  scene.stateBeforeSelected = {};
  scene.visualAtFirstPoint = scene.priorityAtFirstPoint = 0;
  CPictureRenderer renderer(scene.screens, &scene.owners);
  std::int32_t nIndex = 0;
  bool bSelectedDrawn = false;
  for (const CPicCommand* pCommand = list.GetCommandAt(0); pCommand != nullptr && !renderer.HasEnded();
       pCommand = pCommand->GetNext(), ++nIndex) {
    if (nIndex == request.nSelected) {
      DrawSelected(renderer, *pCommand, request.pCopies, scene);
      bSelectedDrawn = true;
      if (request.bDrawUpToSelected) break;
    } else {
      renderer.DrawCommand(pCommand->GetOpcode(), pCommand->GetArguments());
    }
  }
  const bool bCopiesDrawn = bSelectedDrawn && request.pCopies != nullptr;
  OwnersToListIndices(scene.owners, request.nSelected, bCopiesDrawn ? request.pCopies->nCount : 0);
}

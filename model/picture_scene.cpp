#include "model/picture_scene.h"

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

// Draws the selected command, its previewed copies and the commands marked
// with it, noting what it changed; gives the command after the last one drawn.
const CPicCommand* DrawSelected(CPictureRenderer& renderer, const CPicCommand& command, const SceneRequest& request,
                                PictureScene& scene) {
  const PictureScreens before = scene.screens;
  const std::int32_t nFirst = renderer.GetCommandIndex();
  renderer.DrawCommand(command.GetOpcode(), command.GetArguments());
  scene.bSelectedChangedNothing = before.visual == scene.screens.visual && before.priority == scene.screens.priority;
  scene.selectedFillOutcome = renderer.GetFirstFillOutcome();
  const PreviewCopies* pCopies = request.pCopies;
  const std::int32_t nCopies = pCopies == nullptr ? 0 : pCopies->nCount;
  for (std::int32_t k = 0; k < nCopies; ++k) renderer.DrawCommand(pCopies->opcode, pCopies->ArgumentsOf(k));
  const CPicCommand* pNext = command.GetNext();
  if (!request.bDrawUpToSelected && request.nMarkedBehind > 0) pNext = renderer.DrawChain(pNext, request.nMarkedBehind);
  MarkPlottedSince(scene.owners, nFirst, renderer.GetCommandIndex() - 1, scene);
  return pNext;
}

}  // namespace

void BuildPictureScene(const CPicCommandList& list, const SceneRequest& request, PictureScene& scene) {
  scene.marked.fill(0);
  scene.bSelectedChangedNothing = false;
  scene.selectedFillOutcome.reset();
  CPictureRenderer renderer(scene.screens, &scene.owners, request.pProgress);
  const bool bSelects = request.nSelected >= 0 && request.nSelected < list.GetCommandCount();
  if (!bSelects) {
    renderer.DrawChain(list.GetFirstCommand());
    return;
  }
  const CPicCommand* pSelected = renderer.DrawChain(list.GetFirstCommand(), request.nSelected);
  // An end of the picture before the selected command leaves it undrawn.
  if (renderer.HasEnded() || pSelected == nullptr) return;
  const CPicCommand* pAfterMarked = DrawSelected(renderer, *pSelected, request, scene);
  if (!request.bDrawUpToSelected) renderer.DrawChain(pAfterMarked);
  OwnersToListIndices(scene.owners, request.nSelected, request.pCopies ? request.pCopies->nCount : 0);
}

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

// Draws the selected command and its copies, noting what it changed.
void DrawSelected(CPictureRenderer& renderer, const CPicCommand& command, const PreviewCopies* pCopies,
                  PictureScene& scene) {
  const PictureScreens before = scene.screens;
  const std::int32_t nFirst = renderer.GetCommandIndex();
  renderer.DrawCommand(command.GetOpcode(), command.GetArguments());
  scene.bSelectedChangedNothing = before.visual == scene.screens.visual && before.priority == scene.screens.priority;
  scene.selectedFillOutcome = renderer.GetFirstFillOutcome();
  const std::int32_t nCopies = pCopies == nullptr ? 0 : pCopies->nCount;
  for (std::int32_t k = 0; k < nCopies; ++k) renderer.DrawCommand(pCopies->opcode, pCopies->ArgumentsOf(k));
  MarkPlottedSince(scene.owners, nFirst, nFirst + nCopies, scene);
}

}  // namespace

void BuildPictureScene(const CPicCommandList& list, const SceneRequest& request, PictureScene& scene) {
  scene.marked.fill(0);
  scene.bSelectedChangedNothing = false;
  scene.selectedFillOutcome.reset();
  CPictureRenderer renderer(scene.screens, &scene.owners);
  const bool bSelects = request.nSelected >= 0 && request.nSelected < list.GetCommandCount();
  if (!bSelects) {
    renderer.DrawChain(list.GetFirstCommand());
    return;
  }
  const CPicCommand* pSelected = renderer.DrawChain(list.GetFirstCommand(), request.nSelected);
  // An end of the picture before the selected command leaves it undrawn.
  if (renderer.HasEnded() || pSelected == nullptr) return;
  DrawSelected(renderer, *pSelected, request.pCopies, scene);
  if (!request.bDrawUpToSelected) renderer.DrawChain(pSelected->GetNext());
  OwnersToListIndices(scene.owners, request.nSelected, request.pCopies ? request.pCopies->nCount : 0);
}

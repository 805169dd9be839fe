#include "model/picture_scene.h"

#include "model/pic_command_list.h"
#include "model/repetition_preview.h"

namespace {

// The renderer's owners are stream positions; with nCopies copies of the run
// behind it, a copy's command stands for the run's command it copies, and
// positions past the copies stand nCopies runs behind their list index.
void OwnersToListIndices(PlotOwners& owners, const SceneRequest& request, std::int32_t nCopies) {
  if (nCopies == 0) return;
  const std::int64_t nRunEnd = std::int64_t{request.nSelected} + request.nSelectedLength;
  const std::int64_t nCopiesEnd = nRunEnd + std::int64_t{nCopies} * request.nSelectedLength;
  for (std::int32_t& owner : owners) {
    if (owner < nRunEnd) continue;
    const std::int64_t nListIndex = owner < nCopiesEnd ? request.nSelected + (owner - nRunEnd) % request.nSelectedLength
                                                       : owner - (nCopiesEnd - nRunEnd);
    owner = static_cast<std::int32_t>(nListIndex);
  }
}

// A pixel is marked where the commands plotted it on either screen.
void MarkPlottedSince(std::int32_t nFirst, std::int32_t nLast, PictureScene& scene) {
  for (std::size_t i = 0; i < scene.marked.size(); ++i) {
    const std::int32_t nVisual = scene.visualOwners[i];
    const std::int32_t nPriority = scene.priorityOwners[i];
    scene.marked[i] = (nVisual >= nFirst && nVisual <= nLast) || (nPriority >= nFirst && nPriority <= nLast) ? 1 : 0;
  }
}

// Draws the selected run, its previewed copies and the commands marked with
// it, noting what they changed; gives the command behind the last one drawn.
const CPicCommand* DrawSelected(CPictureRenderer& renderer, const CPicCommand& first, const SceneRequest& request,
                                PictureScene& scene) {
  const PictureScreens before = scene.screens;
  const std::int32_t nFirst = renderer.GetCommandIndex();
  const CPicCommand* pBehind = nullptr;
  if (const CommandSequence* pReplacement = request.pReplacement) {
    for (const EditCommand& command : *pReplacement) renderer.DrawCommand(command.opcode, command.arguments);
    pBehind = &first;
    for (std::int32_t i = 0; i < request.nSelectedLength && pBehind; ++i) pBehind = pBehind->GetNext();
  } else {
    pBehind = renderer.DrawChain(&first, request.nSelectedLength);
  }
  scene.bSelectedChangedNothing = before.visual == scene.screens.visual && before.priority == scene.screens.priority;
  if (request.nSelectedLength == 1) scene.selectedFillOutcome = renderer.GetFirstFillOutcome();
  const PreviewCopies* pCopies = request.pCopies;
  const std::int32_t nCopies = pCopies == nullptr ? 0 : pCopies->nCount;
  for (std::int32_t k = 0; k < nCopies; ++k) {
    for (std::int32_t i = 0; i < pCopies->GetRunLength(); ++i) {
      renderer.DrawCommand(pCopies->OpcodeOf(i), pCopies->ArgumentsOf(k, i));
    }
  }
  if (!request.bDrawUpToSelected && request.nMarkedBehind > 0) pBehind = renderer.DrawChain(pBehind, request.nMarkedBehind);
  MarkPlottedSince(nFirst, renderer.GetCommandIndex() - 1, scene);
  return pBehind;
}

}  // namespace

void BuildPictureScene(const CPicCommandList& list, const SceneRequest& request, PictureScene& scene) {
  scene.marked.fill(0);
  scene.bSelectedChangedNothing = false;
  scene.selectedFillOutcome.reset();
  CPictureRenderer renderer(scene.screens, &scene.visualOwners, request.pProgress, &scene.priorityOwners);
  const bool bSelects = request.nSelected >= 0 && request.nSelectedLength >= 1 &&
                        request.nSelectedLength <= list.GetCommandCount() - request.nSelected;
  if (!bSelects) {
    renderer.DrawChain(list.GetFirstCommand());
    return;
  }
  const CPicCommand* pSelected = renderer.DrawChain(list.GetFirstCommand(), request.nSelected);
  // An end of the picture before the selected commands leaves them undrawn.
  if (renderer.HasEnded() || pSelected == nullptr) return;
  const CPicCommand* pBehind = DrawSelected(renderer, *pSelected, request, scene);
  if (!request.bDrawUpToSelected) renderer.DrawChain(pBehind);
  const std::int32_t nCopies = request.pCopies ? request.pCopies->nCount : 0;
  OwnersToListIndices(scene.visualOwners, request, nCopies);
  OwnersToListIndices(scene.priorityOwners, request, nCopies);
}

std::int32_t CommandSeenAt(const PictureScene& scene, PictureScreen screen, int x, int y) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return NO_COMMAND;
  const PlotOwners& owners = screen == PictureScreen::Visual ? scene.visualOwners : scene.priorityOwners;
  return owners[static_cast<std::size_t>(y * SCREEN_WIDTH + x)];
}

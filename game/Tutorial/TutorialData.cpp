// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialData.h"

// Copies every field of a step's asset into its run-time record, so the record owns its strings
// and targets and can outlive the asset.
TutorialData::TutorialData(const TutorialAsset& asset)
    : name(asset.name), delayTime(asset.delayTime), objectId(asset.objectId),
      isSingleButton(asset.isSingleButton), textPosition(asset.textPosition), drag(asset.drag),
      allowTap(asset.allowTap), allowPress(asset.allowPress), sendDragToScene(asset.sendDragToScene),
      nextStep(asset.nextStep), transitionTime(asset.transitionTime), targets(asset.targets)
{
}

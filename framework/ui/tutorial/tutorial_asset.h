#pragma once

#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/base_data.h"
#include "framework/core/definitions/lookup.h"
#include "framework/core/singleton.h"

namespace zemko {

struct TutorialDetail : BaseData {
    using BaseData::BaseData;

    bool allowSkip = false;
    /// Nothing is masked, and a click on any other button than the focused one ends the tutorial.
    bool nonForce = false;
    int dependOnTutorial = -1;
    Template defaultDialog;
    Template defaultInstruction;
    QString trackingId;
    bool drawTable = false;
};
BOOST_DESCRIBE_STRUCT(TutorialDetail, (BaseData),
                      (allowSkip, nonForce, dependOnTutorial, defaultDialog, defaultInstruction,
                       trackingId, drawTable))

/// Its id is unique among the steps of all tutorials. Paddings and offsets are in units of the
/// design canvas, with y up.
struct TutorialStep : BaseData {
    using BaseData::BaseData;

    bool IsDialog() const { return !dialogTitle.isEmpty() || !dialogContent.isEmpty(); }

    int tutorialId = 0;
    /// Seconds of game time, during which touches are blocked.
    float delayStart = 0;
    /// These two are shown as they stand.
    QString dialogTitle;
    QString dialogContent;
    Template customDialog;
    /// Plain, or the id of a text.
    QString instruction;
    Template customInstruction;
    bool showOverlay = true;
    bool showHandFocus = true;
    bool showMaskedFocus = true;
    /// A step with a focus target never closes by itself.
    bool autoCloseStep = false;
    float closeAfterSeconds = 0;
    /// How many clicks on the focused button it takes.
    int rewind = 0;
    /// An interrupted tutorial resumes here.
    bool saveStep = false;
    /// Without it the tutorial waits for `actionTrigger`, or for ProcessNextStep().
    bool autoNextStep = true;
    int eventTrigger = -1;
    int actionTrigger = -1;
    /// The target may appear after the step has begun.
    bool latelyFocus = false;
    float latelyDelay = 0;
    bool skipZoomIn = false;
    bool overridePadding = false;
    QPointF zoomPadding;
    bool overridePosOffset = false;
    QPointF zoomPosOffset;
    bool overrideAnchorPosOffset = false;
    QPointF zoomAnchorPosOffset;
};
BOOST_DESCRIBE_STRUCT(TutorialStep, (BaseData),
                      (tutorialId, delayStart, dialogTitle, dialogContent, customDialog,
                       instruction, customInstruction, showOverlay, showHandFocus, showMaskedFocus,
                       autoCloseStep, closeAfterSeconds, rewind, saveStep, autoNextStep,
                       eventTrigger, actionTrigger, latelyFocus, latelyDelay, skipZoomIn,
                       overridePadding, zoomPadding, overridePosOffset, zoomPosOffset,
                       overrideAnchorPosOffset, zoomAnchorPosOffset))

struct TutorialAsset : SingletonScriptObject<TutorialAsset> {
    static constexpr auto kAssetName = "TutorialAsset";

    const TutorialDetail* FindTutorial(int id) const { return FindById(tutorials, id); }
    const TutorialStep* FindStep(int id) const { return FindById(steps, id); }
    /// In playing order.
    std::vector<const TutorialStep*> FindSteps(int tutorialId) const {
        return FindWhere(steps,
                         [=](const TutorialStep& step) { return step.tutorialId == tutorialId; });
    }
    /// The tutorial that waits for the given one.
    const TutorialDetail* FindTutorialDependOn(int id) const {
        return FindBy(tutorials, &TutorialDetail::dependOnTutorial, id);
    }

    std::vector<TutorialDetail> tutorials;
    std::vector<TutorialStep> steps;
};
BOOST_DESCRIBE_STRUCT(TutorialAsset, (), (tutorials, steps))

} // namespace zemko

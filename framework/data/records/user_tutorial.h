#pragma once

#include "framework/data/remote/mirrored_record.h"

namespace zemko {

/// Which tutorials the user has finished, and how far the others have come.
class UserTutorial : public MirroredRecord<UserTutorial> {
public:
    bool IsTutorialPlayed(int tutorialId) const { return tutorialPlayeds.contains(tutorialId); }
    void OnTutorialEnd(int tutorialId);
    void ResetTutorial(int tutorialId);

    /// -1 when no step was saved.
    int GetCurrentStep(int tutorialId) const { return playingSteps.ValueOr(tutorialId, -1); }
    void SetCurrentStep(int tutorialId, int stepId);

    void UpdateRemoteData();

    /// Keeps the record out of the cloud document.
    bool localOnly = false;
    /// A tutorial was finished for the first time.
    Event<int> OnTutorialCompleted;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    QList<int> tutorialPlayeds;
    OrderedMap<int, int> playingSteps;

    BOOST_DESCRIBE_CLASS(UserTutorial, (), (localOnly), (), (tutorialPlayeds, playingSteps))
};

} // namespace zemko

/*
 * Records finished tutorials and queues their whole list for the cloud document after each change,
 * while the saved steps are not sent. Finishing one reaches the document through
 * OnTutorialCompleted; a reset raises no event and so calls UpdateRemoteData itself.
 */
#include "framework/data/records/user_tutorial.h"

namespace zemko {

void UserTutorial::OnTutorialEnd(int tutorialId) {
    if (IsTutorialPlayed(tutorialId))
        return;
    // Appended before the event, whose handler sends the list as it then stands.
    tutorialPlayeds.append(tutorialId);
    OnTutorialCompleted(tutorialId);
    dirty = true;
}

void UserTutorial::ResetTutorial(int tutorialId) {
    tutorialPlayeds.removeAll(tutorialId);
    UpdateRemoteData();
    dirty = true;
}

void UserTutorial::SetCurrentStep(int tutorialId, int stepId) {
    playingSteps[tutorialId] = stepId;
    dirty = true;
}

void UserTutorial::UpdateRemoteData() {
    if (FirestoreUserData* document = RemoteData())
        OnRemoteDataCreated(*document);
}

void UserTutorial::OnLoad() {
    OnTutorialCompleted.Add(this, [this](int) { UpdateRemoteData(); });
}

void UserTutorial::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.TutorialPlayeds)
        OnRemoteDataCreated(document);
    else if (!localOnly)
        tutorialPlayeds = *document.TutorialPlayeds;
}

void UserTutorial::OnRemoteDataCreated(FirestoreUserData& document) {
    if (localOnly)
        return;
    document.TutorialPlayeds = tutorialPlayeds;
    document.AddRequest("TutorialPlayeds", tutorialPlayeds);
}

} // namespace zemko

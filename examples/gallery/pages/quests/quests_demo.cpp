/*
 * Reports demo steps as stats, actions or both. Messages and pictures raise their stat before the
 * action goes out, a voyage is only an action, and a star is only a stat.
 */
#include "examples/gallery/pages/quests/quests_demo.h"

#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_data.h"

namespace vela {
namespace {

using namespace zemko;

void Count(int statId) {
    UserData::AddStat(statId, 1);
}

} // namespace

void QuestsDemo::SendMessage() {
    Count(kMessagesStat);
    CoreHandler::DoAction({kSendMessage}, 1);
}

void QuestsDemo::CreatePicture() {
    Count(kPicturesStat);
    CoreHandler::DoAction({kCreatePicture}, 1);
}

void QuestsDemo::FinishVoyage() {
    CoreHandler::DoAction({kFinishVoyage}, 1);
}

void QuestsDemo::FindStar() {
    Count(kStarsStat);
}

} // namespace vela

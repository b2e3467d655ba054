#pragma once

#include "app/backend/config/character_records.h"
#include "framework/data/store/user_record.h"

namespace vela {

/// The app's own switches, the avatar, and the companions made on this device. Its operations save
/// at once.
class UserSaveData : public UserRecord<UserSaveData> {
public:
    void SetSfxOn(bool on) { SetAndSave(SfxOn, on); }
    void SetMusicOn(bool on) { SetAndSave(MusicOn, on); }
    void ChangeUserAvatar(int id) { SetAndSave(avatarID, id); }
    void AddAILoverDatas(AILoverDataConfig data) {
        AILoverDatas.push_back(std::move(data));
        Save();
    }
    void LevelUp() { Save(); }

    bool SfxOn = true;
    bool MusicOn = true;
    bool IsCreatedAiLoverDefault = false;
    std::vector<AILoverDataConfig> AILoverDatas;
    /// The rating prompt is never offered again.
    bool ratingDone = false;
    bool firstLogin = false;
    int avatarID = 0;
    int tutorialStep = 1;

private:
    void OnLoad() override { avatarID = std::max(avatarID, 1); }

    template <class T>
    void SetAndSave(T& field, T value) {
        field = value;
        Save();
    }

    BOOST_DESCRIBE_CLASS(UserSaveData, (),
                         (SfxOn, MusicOn, IsCreatedAiLoverDefault, AILoverDatas, ratingDone,
                          firstLogin, avatarID, tutorialStep),
                         (), ())
};

} // namespace vela

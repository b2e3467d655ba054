/*
 * Answers look-ups over the avatars and voices held in the settings asset. Every voice query reads
 * `ttsModelData.ivra` as it stands at the call and keeps no index, so a changed list shows at
 * once. The static helpers work on a list the caller passes in, so a choice can be narrowed step
 * by step: language, then gender, then voice name.
 */
#include "app/backend/config/game_config.h"

#include "framework/core/definitions/lookup.h"
#include "framework/core/util/list_ext.h"

// Pairs with the `extern template` at the end of the header: other sources only refer to this
// instantiation, so removing it would leave them without a definition at link time.
template struct zemko::Json::Codec<vela::GameConfig>;

namespace vela {
namespace {

// Collects one field from every voice. removeDuplicates() keeps the first of equal values, so the
// result follows the list's order.
QStringList Distinct(const GameConfig::Voices& voices, QString TextToSpeechData::*field) {
    QStringList values;
    std::ranges::transform(voices, std::back_inserter(values), field);
    values.removeDuplicates();
    return values;
}

template <class Predicate>
const TextToSpeechData* FirstVoice(const GameConfig::Voices& voices, Predicate accepts) {
    const auto found = std::ranges::find_if(voices, accepts);
    // The pointer leads into the caller's vector and dangles once that vector is reallocated or
    // destroyed. Null means no match.
    return found == voices.end() ? nullptr : &*found;
}

} // namespace

const AvatarConfig* GameConfig::FindAvatarConfig(int avatarID) const {
    return FindBy(avatarsConfigs, &AvatarConfig::avatarID, avatarID);
}

GameConfig::Voices GameConfig::FindTTSModuleList(const QString& language) const {
    // The match is case-sensitive and partial: "Vietnam" finds "Vietnamese (Vietnam)", and an
    // empty text finds every voice.
    return ListExt::FindAll(ttsModelData.ivra,
                            [&](const auto& voice) { return voice.Language.contains(language); });
}

QStringList GameConfig::GetLanguagesSpeech() const {
    return Distinct(ttsModelData.ivra, &TextToSpeechData::Language);
}

OrderedMap<QString, GameConfig::Voices> GameConfig::GetModulesLanguageSpeech() const {
    return ListExt::ToListMap(ttsModelData.ivra, &TextToSpeechData::Language);
}

QStringList GameConfig::GetGendersSpeech(const Voices& voices) {
    return Distinct(voices, &TextToSpeechData::SSMLGender);
}

// Gender must match exactly. Unlike GetGendersSpeech(), repeated names are kept.
QStringList GameConfig::GetVoiceNameSpeech(const Voices& voices, const QString& gender) {
    QStringList names;
    for (const TextToSpeechData& voice : voices) {
        if (voice.SSMLGender == gender)
            names.append(voice.VoiceName);
    }
    return names;
}

const TextToSpeechData* GameConfig::FindTTSModule(const QString& languageCode,
                                                  const QString& voiceName) const {
    return FirstVoice(ttsModelData.ivra, [&](const auto& voice) {
        return voice.LanguageCode == languageCode && voice.VoiceName == voiceName;
    });
}

// Takes the language's display name, not its code as the two-argument overload does; all three
// values must be equal.
const TextToSpeechData* GameConfig::FindTTSModule(const QString& language, const QString& gender,
                                                  const QString& voiceName) const {
    return FirstVoice(ttsModelData.ivra, [&](const auto& voice) {
        return voice.Language == language && voice.SSMLGender == gender &&
               voice.VoiceName == voiceName;
    });
}

} // namespace vela

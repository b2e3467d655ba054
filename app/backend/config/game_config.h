#pragma once

#include "app/backend/config/character_records.h"
#include "app/backend/config/picture_records.h"
#include "app/backend/config/screen_records.h"
#include "framework/core/singleton.h"

namespace vela {

/// The app's settings asset. At run time the backend's answers extend the companion choices and
/// fill `Categories` and `categoryRoleBotDatas`, in memory only. Look-ups keep the lists' order.
struct GameConfig : SingletonScriptObject<GameConfig> {
    static constexpr auto kAssetName = "GameConfig";

    using Voices = std::vector<TextToSpeechData>;

    const AvatarConfig* FindAvatarConfig(int avatarID) const;

    /// The voices whose language's name contains the text.
    Voices FindTTSModuleList(const QString& language) const;
    QStringList GetLanguagesSpeech() const;
    OrderedMap<QString, Voices> GetModulesLanguageSpeech() const;
    static QStringList GetGendersSpeech(const Voices& voices);
    static QStringList GetVoiceNameSpeech(const Voices& voices, const QString& gender);
    const TextToSpeechData* FindTTSModule(const QString& languageCode,
                                          const QString& voiceName) const;
    const TextToSpeechData* FindTTSModule(const QString& language, const QString& gender,
                                          const QString& voiceName) const;

    std::vector<AvatarConfig> avatarsConfigs;
    std::vector<T2IPromptConfig> textToImagePromptTemplate;
    std::vector<TemplateModelConfig> templateModels;
    bool TestDarkTheme = false;
    /// Entry i belongs to the DarkThemeId i.
    std::vector<ColorDTData> DarkThemeColorLs;
    CategoryAssetConfig CategoryRawAssetConfig;
    Sprite IconMiniNotification;
    std::vector<SplashIntroConfig> SplashIntroItems;
    std::vector<MiniGameData> MiniGames;
    std::vector<PersonalityLoverData> personalityLoverDatas;
    std::vector<HobbyLoverData> hobbyLoverDatas;
    std::vector<AvatarLoverData> AvatarLoverDatas;
    std::vector<AILoverDataConfig> AILoverDatas;
    std::vector<UITextData> TopicAiQuizs;
    /// Questions per quiz.
    int MaxGetTopic = 0;
    int PriceHint50_50AiQuiz = 0;
    int PriceNextGameAiQuiz = 0;
    int NumberGetCoinAiQuiz = 0;
    QString SpeechModulesJson;
    TextToSpeechData DefaultSpeechModule;
    TextToSpeechModelData ttsModelData;
    std::vector<std::shared_ptr<CategoryImageData>> Categories;
    std::vector<std::shared_ptr<CategoryRoleBotData>> categoryRoleBotDatas;
    bool isEventSymbolAdd = false;
    /// The base address of the AI backend; it may use "{local}".
    QString GameServiceURL;
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (avatarsConfigs, textToImagePromptTemplate, templateModels, TestDarkTheme,
                       DarkThemeColorLs, CategoryRawAssetConfig, IconMiniNotification,
                       SplashIntroItems, MiniGames, personalityLoverDatas, hobbyLoverDatas,
                       AvatarLoverDatas, AILoverDatas, TopicAiQuizs, MaxGetTopic,
                       PriceHint50_50AiQuiz, PriceNextGameAiQuiz, NumberGetCoinAiQuiz,
                       SpeechModulesJson, DefaultSpeechModule, ttsModelData, Categories,
                       categoryRoleBotDatas, isEventSymbolAdd, GameServiceURL))

} // namespace vela

// Its reader is large, so it is compiled once.
extern template struct zemko::Json::Codec<vela::GameConfig>;

#pragma once

#include "app/backend/client/game_service.h"
#include "app/chat/bots/role_bot_selector.h"
#include "app/image/chat_options/ui_pnl_chat_options.h"
#include "app/image/history/history_models.h"
#include "app/image/panels/image_to_image.h"
#include "app/image/prompts/search_promtpt.h"
#include "app/image/viewer/image_ai_drawer_popup.h"
#include "app/legacy/chat_v1/loading_chat.h"
#include "framework/core/singleton.h"
#include "platform/engine/scene/component.h"

#include <QTemporaryDir>

namespace vela {

/// The first-generation screen's settings: the persona that its chats send, the tutorials it waits
/// for, and the sample prompts that a tutorial or the developer switch types.
struct ChatControllerSettings : SingletonScriptObject<ChatControllerSettings> {
    static constexpr auto kAssetName = "ChatControllerSettings";

    QString persona;
    int chatTutorialId = 0;
    int textToImageTutorialId = 0;
    QStringList TextRandom;
};
BOOST_DESCRIBE_STRUCT(ChatControllerSettings, (),
                      (persona, chatTutorialId, textToImageTutorialId, TextRandom))

enum class ChatOption {
    GeneralChat,
    PersonalityChat,
    Text2ImgBasic,
    Img2ImgBasic,
    Text2ImgPro,
    Img2ImgPro
};

/// Tells whether the on-screen keyboard is up. A desktop has none.
class KeyboardInput : public QObject, public SingletonMono<KeyboardInput> {
    Q_OBJECT

public:
    bool IsKeyboardVisible() const;
    int GetKeyboardHeight() const;
};

/// "gchat", "pchat", "t2ib", "i2ib", "t2ip" or "i2ip".
QString CodeOf(ChatOption option);

/// A chat screen of six modes in one list: chat, chat in a role, and pictures from text or from an
/// uploaded picture, each basic or pro. Nothing is saved. It sets itself up only once its two
/// tutorials have been played.
class ChatController : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UICollectionChatOSA* collectionChatOSA MEMBER collectionChatOSA CONSTANT)
    Q_PROPERTY(vela::LoadingChat* loadingChat READ Loading CONSTANT)
    /// The mode icon of the title bar.
    Q_PROPERTY(vela::UIBotOptions* uiBotOptions MEMBER uiBotOptions CONSTANT)
    Q_PROPERTY(int currentOption READ CurrentOption NOTIFY changed)
    Q_PROPERTY(QString title MEMBER topBarText NOTIFY changed)
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY changed)
    Q_PROPERTY(QString inputText MEMBER inputText NOTIFY changed)
    Q_PROPERTY(bool inputEnabled MEMBER inputEnabled NOTIFY changed)
    Q_PROPERTY(bool inputVisible MEMBER inputVisible NOTIFY changed)
    Q_PROPERTY(bool introVisible MEMBER introVisible NOTIFY changed)
    Q_PROPERTY(bool stopVisible MEMBER stopVisible NOTIFY changed)
    Q_PROPERTY(bool backVisible MEMBER backVisible NOTIFY changed)
    Q_PROPERTY(bool optionShow MEMBER isOptionShow NOTIFY changed)
    Q_PROPERTY(bool ready MEMBER ready NOTIFY changed)
    Q_PROPERTY(bool premiumVisible MEMBER premiumVisible NOTIFY changed)
    Q_PROPERTY(int credit MEMBER credit NOTIFY changed)
    /// 0: no panel, 1: the text-to-image panel, 2: the image-to-image one, 3: the role list.
    Q_PROPERTY(int panel MEMBER panel NOTIFY changed)
    Q_PROPERTY(vela::ImageToImage* textToImage MEMBER textToImage CONSTANT)
    Q_PROPERTY(vela::ImageToImage* imageToimage MEMBER imageToimage CONSTANT)
    /// The mode panel and the prompt hints, which the layout places.
    Q_PROPERTY(vela::UIPnlChatOptions* pnlOptions MEMBER pnlOptions)
    Q_PROPERTY(vela::SearchPromtpt* searchPromtpt MEMBER SearchPromtpt_)
    /// The role-bot catalogue of the personality mode, which the layout places.
    Q_PROPERTY(vela::RoleBotSelector* botSelectGroup MEMBER botSelectGroup)
    Q_PROPERTY(bool welcomeVisible MEMBER welcomeVisible NOTIFY changed)
    Q_PROPERTY(int premiumLift MEMBER premiumLift NOTIFY changed)
    /// The layout sets it while the input has the focus and takes typing.
    Q_PROPERTY(bool editing READ Editing WRITE SetEditing NOTIFY editingChanged)

public:
    UICollectionChatOSA* CollectionChat() const { return collectionChatOSA; }
    LoadingChat* Loading() const { return loadingChat; }
    const UIBotOptions& BotOptions() const { return *uiBotOptions; }
    int CurrentOption() const { return static_cast<int>(currentOption); }
    ChatOption Option() const { return currentOption; }
    ImageToImage* ImageToImagePanel() const { return imageToimage; }
    bool Editing() const { return editing; }
    void SetEditing(bool on);

    Q_INVOKABLE void Send();
    Q_INVOKABLE void StopGenerate();
    Q_INVOKABLE void ToggleOption();
    Q_INVOKABLE void SelectBotOption(int mode);
    Q_INVOKABLE void BackFromChat();
    Q_INVOKABLE void SetInput(const QString& text);

    Q_INVOKABLE void StartChat();
    /// As StartChat(), but with the welcome page while the tutorials have been played.
    Q_INVOKABLE void Init();
    /// Streams the opening of a role bot's conversation into a new conversation.
    Q_INVOKABLE void SelectBot(int bot);
    /// Opens a role conversation with `text`, asking for answers in the user's language.
    void StartRoleBot(ChatOption mode, const QString& title, const QString& text);
    /// Starts a picture conversation with that prompt in the input.
    void StartWithTextToImage(const QImage& sprite, const QString& text, ChatOption mode);
    /// Lifts the credit counter over the on-screen keyboard.
    void CheckKeyboard();
    /// Each frame while the user types: ends the chat tutorial's step when that tutorial is still
    /// to play, and brings back the options of a picture mode that a result has put away.
    void CheckFeature();
    /// The native name of a region's language, such as "Deutsch" for "de-DE".
    static QString GetLanguaName(const QString& regionCode);
    void CheckSubscrip();
    void UpdateTutorialState();
    Task<> RefeshUserCredit();
    /// True, after offering credit, for an answer of a user who is out of it.
    bool IsInsufficientCredit(ResponseCode code);

    bool TutorialChatPlayed = false;
    bool TutorialTextToImagePlayed = false;

signals:
    void changed();
    void editingChanged();

protected:
    void OnFirstFrame() override;
    void OnEnable() override { StartChat(); }
    void OnDisable() override;
    void OnFrame() override { CheckFeature(); }

private:
    void ResetView();
    /// Empties the conversation and starts a new one in `mode`, under the app's own title.
    void BeginConversation(ChatOption mode, bool introShown);
    void EndStream();
    void CheckCurrentOption();
    void TypeSamplePrompt();
    void Chat(const QString& text, bool addBubble);
    Routine GetText(GameService::Stream request);
    /// Asks whether the picture service takes jobs of `model`; when it does not, and the job is
    /// not excused, says so and closes the waiting popup.
    Task<bool> PictureServiceReady(int model, QString road, bool excused = false);
    void ShowError(ChatOption option);
    void ShowEmptyPrompt();
    void SelectPersonality(const RoleBotData& bot);
    void InputChangeValue(const QString& text);
    /// The viewer of the newest result, whose other-picture button sends the prompt again.
    ImageAIDrawerData GetImageAIDrawerData(std::vector<QImage> sprites, const QImage& origin);

    Task<> TextToImageBasic(QString prompt);
    Task<> ImageToImageBassic(QString prompt);
    Task<> TextToImagePro(QString prompt);
    Task<> ImageToImagePro(QString prompt);
    /// Waits for the pictures of a job that started; otherwise offers credit or says that it
    /// failed.
    void FollowProJob(const ImageProResult& job, const QString& prompt, ChatOption failure);
    Routine LoadForImageV3Result(ImageProData job, QString prompt);
    Task<> LoadResutImage(QString prompt, QString key, QString taskId);
    Task<> ShowResultImages(std::vector<ImageDataEnd> images, QString prompt);
    void OpenResult(const QImage& origin);
    void ShowPicture(const QImage& texture, const QString& prompt);
    /// A bubble with a picture, which the list reads from a file of the screen's own.
    void AddBubble(int side, const QString& text, const QImage& picture = {});
    /// Deletes the pictures of the conversation.
    void ClearTexture2D();

    UICollectionChatOSA* const collectionChatOSA = new UICollectionChatOSA(this);
    LoadingChat* const loadingChat = new LoadingChat(this);
    UIBotOptions* const uiBotOptions = new UIBotOptions(this);
    ChatOption currentOption = ChatOption::GeneralChat;
    QString topBarText;
    QString placeholder;
    QString inputText;
    QString personality;
    RoleBotSelector* botSelectGroup = nullptr;
    bool inputEnabled = true;
    bool inputVisible = true;
    bool introVisible = true;
    bool stopVisible = false;
    bool backVisible = false;
    bool isOptionShow = false;
    bool ready = false;
    bool premiumVisible = true;
    bool editing = false;
    bool welcomeVisible = false;
    int premiumLift = 0;
    int credit = 0;
    int panel = 0;

    ImageToImage* const textToImage = new TextToImage(this);
    ImageToImage* const imageToimage = new ImageToImage(CategoryModel::ImageToImage, this);
    UIPnlChatOptions* pnlOptions = nullptr;
    SearchPromtpt* SearchPromtpt_ = nullptr;

    GameService::Stream lastWebRequest;
    Timer pendingText;
    std::vector<QImage> SpriteList;
    /// The files of the pictures that the list shows.
    QTemporaryDir textureFolder;
    QStringList TextureList;
    QImage SpriteOrigin;
    bool foundImgV3 = false;
    bool isLoadingImageV3 = false;
    Trackable roads;
};

} // namespace vela

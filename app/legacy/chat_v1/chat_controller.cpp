/*
 * Runs the first-generation chat screen: the current option decides which panel is shown and which
 * backend call Send makes. Text answers stream into the newest bubble through the one request held
 * in `lastWebRequest`, and that has to be ended before another conversation begins. Basic picture
 * jobs answer directly, while Pro jobs are polled, with `foundImgV3` and `isLoadingImageV3` shared
 * between the loop and its requests. Finished pictures gather in `SpriteList`, which is passed to
 * the result viewer, whose buttons call back into this screen.
 */
#include "app/legacy/chat_v1/chat_controller.h"

#include "app/backend/cheat/cheat.h"
#include "app/backend/cheat/data_fake.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/credit_offer.h"
#include "app/common/loading/loading_popup.h"
#include "app/common/tutorial/tutorial_controller.h"
#include "app/image/history/history_tab.h"
#include "app/image/share/picture_source.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/scene/popups.h"

#include <QLocale>

namespace vela {
namespace {

using enum ChatOption;

constexpr double kAnswerTimeout = 300;
constexpr double kPollSeconds = 3;
// The task status at which LoadResutImage takes the pictures; with another status the polling goes
// on.
constexpr int kFinished = 22;
// Both shown to the user and searched for in streamed answers by GetText, so a change of wording
// also changes what is recognised.
constexpr auto kOutOfCredit = "Not enough credit";
constexpr auto kGenerating = "Generating answer...";
constexpr auto kTitle = "AI Assistant App";
constexpr auto kNotification = "Notification!";
constexpr auto kMaintenanceTitle = "<size=80%> Sorry, we’re down for server maintenance";

bool IsTextToImage(ChatOption option) {
    return option == Text2ImgBasic || option == Text2ImgPro;
}

bool IsImageToImage(ChatOption option) {
    return option == Img2ImgBasic || option == Img2ImgPro;
}

void Report(const QString& event, ChatOption option) {
    TrackingManager::SendEvent(event, {CodeOf(option), "1"});
}

/// Only spaces, tabs, line feeds and carriage returns count as nothing.
bool IsBlank(const QString& text) {
    return std::ranges::all_of(
        text, [](QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

} // namespace

bool KeyboardInput::IsKeyboardVisible() const {
    Log::Warning("This feature is only supported on Android and iOS platforms.");
    return false;
}

int KeyboardInput::GetKeyboardHeight() const {
    Log::Warning("This feature is only supported on Android and iOS platforms.");
    return 0;
}

QString CodeOf(ChatOption option) {
    // Indexed by the numeric value of the option, so the order has to follow the enum. An index
    // outside the list gives an empty string.
    static const QStringList codes{"gchat", "pchat", "t2ib", "i2ib", "t2ip", "i2ip"};
    return codes.value(static_cast<int>(option));
}

void ChatController::OnFirstFrame() {
    if (pnlOptions) {
        pnlOptions->optionSelected.Add(this, [this](int mode) { SelectBotOption(mode); });
        // Closed through the screen, which keeps track of whether it is open.
        pnlOptions->pressedOutside.Add(this, [this] {
            if (TutorialChatPlayed && TutorialTextToImagePlayed && isOptionShow)
                ToggleOption();
        });
    }
    if (botSelectGroup) {
        botSelectGroup->botPicked.Add(
            this, [this](const std::shared_ptr<RoleBotData>& bot) { SelectPersonality(*bot); });
    }
    if (SearchPromtpt_) {
        SearchPromtpt_->hintChosen.Add(this, [this](const QString& hint) {
            // Written directly and not through SetInput, which would pass the text to
            // InputChangeValue and could open the hints again.
            inputText = hint;
            SearchPromtpt_->OnHide();
            emit changed();
        });
    }
    RefeshUserCredit();
}

void ChatController::OnDisable() {
    // Leaving the screen stops its stream and its polls.
    roads.ReleaseOwned();
    lastWebRequest.reset();
    // The end-of-frame update holds a bare pointer to the request just released, so it must not
    // run any more.
    pendingText.Cancel();
}

void ChatController::StartChat() {
    CheckSubscrip();
    UpdateTutorialState();
    // The conversation is set up only when both tutorials have been played. Otherwise the method
    // leaves before it touches the view or the bubbles.
    ready = TutorialChatPlayed && TutorialTextToImagePlayed;
    if (!ready) {
        // The tutorials that would set the screen up are not part of the app.
        GameManager::Ins().IsCanShowADSAdsOffer = false;
        emit changed();
        return;
    }
    ResetView();
    BeginConversation(GeneralChat, true);
    placeholder = "Ask me everything...";
    emit changed();
    GameManager::Ins().Init();
}

// A user who has played both tutorials gets the welcome page, and no conversation is begun yet.
// Anyone else goes on to StartChat, which reads the tutorial state again.
void ChatController::Init() {
    CheckSubscrip();
    UpdateTutorialState();
    ready = TutorialChatPlayed && TutorialTextToImagePlayed;
    if (ready) {
        welcomeVisible = true;
        emit changed();
        GameManager::Ins().Init();
        return;
    }
    GameManager::Ins().IsCanShowADSAdsOffer = false;
    StartChat();
}

void ChatController::BeginConversation(ChatOption mode, bool introShown) {
    // Has to come first: StopGenerate clears the input and changes the visible controls, which
    // would undo what is set below.
    EndStream();
    collectionChatOSA->ResetText();
    // The bubbles point at these files by address, so they are dropped before the files are
    // deleted.
    ClearTexture2D();
    SpriteList.clear();
    inputVisible = true;
    welcomeVisible = false;
    introVisible = introShown;
    currentOption = mode;
    uiBotOptions->ChangeBot(static_cast<int>(mode));
    // A role's conversation, if one was open, has ended.
    topBarText = kTitle;
}

void ChatController::EndStream() {
    // An answer still streaming would write into the next conversation.
    if (lastWebRequest)
        StopGenerate();
}

void ChatController::SelectBot(int bot) {
    EndStream();
    collectionChatOSA->ResetText();
    ClearTexture2D();
    // The bubble that the opening streams into.
    AddBubble(1, kGenerating);
    introVisible = false;
    inputVisible = false;
    stopVisible = true;
    emit changed();
    // Starts the stream without a user's bubble, as the role speaks first.
    GetText(GameService::SelectBot(bot));
}

void ChatController::StartRoleBot(ChatOption mode, const QString& title, const QString& text) {
    // Ending a stream empties the input, so this must happen before the message is put there.
    EndStream();
    introVisible = false;
    inputVisible = false;
    topBarText = title;
    stopVisible = true;
    backVisible = false;
    currentOption = mode;
    uiBotOptions->ChangeBot(static_cast<int>(mode));
    // The language name is appended to the role's text as an instruction, so the answer comes in
    // the user's language.
    const QString message = text + QString(". And begin respone in language of {0}")
                                       .replace("{0}", GetLanguaName(UserProperty::Language()));
    inputText = message;
    emit changed();
    LoadingPopup::Show();
    // The message is captured by value because it is used a second later. It is sent without a
    // bubble of its own, so only the answer appears in the conversation.
    Clock::Ins().After(&roads, 1, TimeBase::Real, [this, message] {
        Chat(message, false);
        panel = 0;
        emit changed();
        LoadingPopup::Dismiss();
    });
}

void ChatController::StartWithTextToImage(const QImage& sprite, const QString& text,
                                          ChatOption mode) {
    // Clears the input and the old pictures, so the given text and picture can only be set after
    // it.
    BeginConversation(mode, false);
    backVisible = false;
    placeholder = "What is you wanna me draw?";
    panel = IsImageToImage(mode) ? 2 : 1;
    ImageToImage* page = IsImageToImage(mode) ? imageToimage : textToImage;
    page->OnShow();
    page->UsePicture(sprite);
    inputText = text;
    emit changed();
}

void ChatController::SetEditing(bool on) {
    if (editing == on)
        return;
    editing = on;
    SetUpdating(on);
    emit editingChanged();
}

void ChatController::CheckFeature() {
    TutorialChatPlayed =
        UserTutorial::Ins().IsTutorialPlayed(ChatControllerSettings::Ins().chatTutorialId);
    // Until the chat tutorial has been played, this closes its open step and allows the ads offer
    // that StartChat or Init held back.
    if (!TutorialChatPlayed) {
        TutorialManager::Ins().CloseStep();
        GameManager::Ins().IsCanShowADSAdsOffer = true;
    }
    // The panel that belongs to the option; options without a picture page keep the present one. A
    // difference therefore means 1 or 2, which is why the choice of page below needs no third
    // case.
    const int options = IsTextToImage(currentOption)    ? 1
                        : IsImageToImage(currentOption) ? 2
                                                        : panel;
    if (options != panel) {
        panel = options;
        (panel == 1 ? textToImage : imageToimage)->OnShow();
        emit changed();
    }
}

void ChatController::CheckKeyboard() {
    if (!premiumVisible)
        return;
    premiumLift =
        KeyboardInput::Ins().IsKeyboardVisible() ? KeyboardInput::Ins().GetKeyboardHeight() : 0;
    emit changed();
}

QString ChatController::GetLanguaName(const QString& regionCode) {
    // QLocale names use an underscore, so "fr-FR" is looked up as "fr_FR" and gives "français".
    return QLocale(QString(regionCode).replace('-', '_')).nativeLanguageName();
}

void ChatController::CheckSubscrip() {
    premiumVisible = UserProperty::IsSubcription() != 1;
    emit changed();
}

void ChatController::UpdateTutorialState() {
    const ChatControllerSettings& settings = ChatControllerSettings::Ins();
    TutorialChatPlayed = UserTutorial::Ins().IsTutorialPlayed(settings.chatTutorialId);
    TutorialTextToImagePlayed =
        UserTutorial::Ins().IsTutorialPlayed(settings.textToImageTutorialId);
}

void ChatController::ResetView() {
    loadingChat->OnHide();
    if (botSelectGroup)
        botSelectGroup->OnHide();
    // 0 is the conversation itself, 1 and 2 are the text and image pages for pictures, and 3 is
    // the role catalogue.
    panel = 0;
    inputText.clear();
    stopVisible = false;
    backVisible = false;
    emit changed();
}

void ChatController::ToggleOption() {
    if (!pnlOptions)
        return;
    // `isOptionShow` is changed by the callback given to the panel and not at the moment of the
    // request.
    const auto shown = [this](bool open) {
        return [this, open] {
            isOptionShow = open;
            emit changed();
        };
    };
    if (isOptionShow)
        pnlOptions->OnHide(shown(false));
    else
        pnlOptions->OnShow(shown(true));
}

void ChatController::SelectBotOption(int mode) {
    // The mode arrives as a plain number, so it is checked before the cast.
    if (mode < 0 || mode > static_cast<int>(Img2ImgPro))
        return;
    // Resets the panel and the back button first, because CheckCurrentOption sets them again for
    // the options that need them.
    ResetView();
    uiBotOptions->ChangeBot(mode);
    currentOption = static_cast<ChatOption>(mode);
    topBarText = kTitle;
    placeholder = currentOption == GeneralChat || currentOption == PersonalityChat
                      ? "Ask me everything..."
                  : IsTextToImage(currentOption) ? "Describle your idea here..."
                                                 : "What is you wanna me draw?";
    CheckCurrentOption();
    emit changed();
    if (isOptionShow)
        ToggleOption();
    Report("select_feature", currentOption);
}

// General chat matches no branch and keeps the panel as it was, which after ResetView is the
// conversation.
void ChatController::CheckCurrentOption() {
    if (currentOption == PersonalityChat) {
        topBarText = "Select Category";
        panel = 3;
        backVisible = true;
        if (botSelectGroup)
            botSelectGroup->OnShow();
    } else if (IsTextToImage(currentOption)) {
        panel = 1;
        textToImage->OnShow();
        if (TutorialManager::Ins().IsTutorialPlaying() || Cheat::IsFakeDataAll())
            TypeSamplePrompt();
    } else if (IsImageToImage(currentOption)) {
        panel = 2;
        imageToimage->OnShow();
    }
}

void ChatController::TypeSamplePrompt() {
    const QStringList& samples = ChatControllerSettings::Ins().TextRandom;
    if (samples.isEmpty())
        return;
    // Typing is locked while the sample is shown. After 1 s a running tutorial step is closed, and
    // 1 s later, 2 s in all, typing is allowed again.
    inputEnabled = false;
    inputText = samples[SharedRandom().Int(0, static_cast<int>(samples.size()))];
    emit changed();
    Clock::Ins().After(&roads, 1, TimeBase::Real, [this] {
        if (TutorialManager::Ins().IsTutorialPlaying())
            TutorialManager::Ins().CloseStep();
        Clock::Ins().After(&roads, 1, TimeBase::Real, [this] {
            inputEnabled = true;
            emit changed();
        });
    });
}

// Does not emit `changed`; code that sets the text through here emits it itself, as Send does.
void ChatController::SetInput(const QString& text) {
    if (inputText == text)
        return;
    inputText = text;
    InputChangeValue(text);
}

void ChatController::InputChangeValue(const QString& text) {
    // Hints are offered only for the two basic picture options, and only on a screen that has the
    // hint list.
    if ((currentOption != Text2ImgBasic && currentOption != Img2ImgBasic) || !SearchPromtpt_)
        return;
    if (text.isEmpty())
        SearchPromtpt_->OnHide();
    else
        SearchPromtpt_->OnShow(text);
}

void ChatController::SelectPersonality(const RoleBotData& bot) {
    // Chat sends this with the messages in place of the default persona.
    personality = bot.Personality;
    if (botSelectGroup)
        botSelectGroup->OnHide();
    panel = 0;
    topBarText = bot.Personality;
    backVisible = true;
    emit changed();
}

void ChatController::BackFromChat() {
    if (currentOption != PersonalityChat)
        return;
    // Going back takes two steps: from a role's conversation to the catalogue, and from the open
    // catalogue to the plain view.
    if (botSelectGroup && botSelectGroup->IsShow())
        return ResetView();
    // From a role's conversation, back to the catalogue.
    CheckCurrentOption();
    emit changed();
}

void ChatController::Send() {
    Guarded([this] {
        // A copy, because the input may be cleared while the job is still using the prompt.
        const QString text = inputText;
        introVisible = false;
        emit changed();
        switch (currentOption) {
        case GeneralChat:
        case PersonalityChat:
            if (IsBlank(text)) {
                // A blank message only empties the input; nothing is sent or reported.
                SetInput({});
                emit changed();
                return;
            }
            Chat(text, true);
            // The stop button takes the place of the input until GetText or StopGenerate brings it
            // back.
            inputVisible = false;
            stopVisible = true;
            HistoryTab::MarkChatLogStale();
            break;
        case Text2ImgBasic:
        case Img2ImgBasic:
        case Text2ImgPro:
            if (text.isEmpty())
                return ShowEmptyPrompt();
            panel = 0;
            // These jobs are started and not awaited, so the lines after the switch do not wait
            // for a picture.
            if (currentOption == Text2ImgBasic)
                TextToImageBasic(text);
            else if (currentOption == Img2ImgBasic)
                ImageToImageBassic(text);
            else
                TextToImagePro(text);
            break;
        case Img2ImgPro:
            // This road sends an empty prompt too.
            panel = 0;
            ImageToImagePro(text);
            break;
        }
        emit changed();
        Report("using_feature", currentOption);
    });
}

void ChatController::ShowEmptyPrompt() {
    ConfirmDialog::ShowOneButtonNoQueue(kNotification, "input cannot be empty!", {}, "Yes");
}

// Tells whether a picture job may go on. No status counts as not ready unless the caller is
// excused, for example by canned data. On false the dialog has been shown and the loading popup
// closed, so callers simply return.
Task<bool> ChatController::PictureServiceReady(int model, QString road, bool excused) {
    const auto status = co_await GameService::GetServicesStatus(model);
    if ((status && status->code == ResponseCode::SUCCESS) || excused)
        co_return true;
    ConfirmDialog::ShowOneButtonNoQueue(
        kMaintenanceTitle,
        "<size=90%> " + road + " is currently under maintenance. We’ll be back shortly", {}, "Yes");
    LoadingPopup::Dismiss();
    co_return false;
}

void ChatController::ShowError(ChatOption option) {
    LoadingPopup::Dismiss();
    ConfirmDialog::ShowOneButtonNoQueue(
        kNotification,
        "<size=100%> Oops! Something went wrong.\n<size=70%> Our team has been notified.", {},
        "Yes");
    // Makes the condition of the polling loop in LoadForImageV3Result false.
    foundImgV3 = true;
    Report("error_popup", option);
}

void ChatController::Chat(const QString& text, bool addBubble) {
    loadingChat->OnShow(text);
    GameService::Stream request = GameService::ChatWithBot(
        text, personality.isEmpty() ? ChatControllerSettings::Ins().persona : personality);
    if (addBubble)
        AddBubble(0, text);
    request->Request().timeout = kAnswerTimeout;
    // GetText writes into the newest bubble, so this placeholder has to be added after the user's
    // own.
    AddBubble(1, kGenerating);
    GetText(std::move(request));
}

Routine ChatController::GetText(GameService::Stream request) {
    lastWebRequest = std::move(request);
    WebRequest* stream = lastWebRequest.get();
    stream->received.Add(&roads, [this, stream](const QByteArray&) {
        // Several chunks in one frame lead to a single update: the first one schedules it, and the
        // others find it pending.
        if (pendingText.IsActive())
            return;
        pendingText = Clock::Ins().EndOfFrame(&roads, [this, stream] {
            // The whole body so far is decoded, not just the new chunk, so a character split
            // between two chunks comes out right once its rest has arrived.
            const QString text = QString::fromUtf8(stream->Response().body);
            if (!text.isEmpty()) {
                collectionChatOSA->UpdateLastText(text);
                loadingChat->OnHide();
            }
        });
    });
    const HttpResponse response = co_await stream->Send();
    // The complete text is written right here, so an update that is still waiting is no longer
    // needed.
    pendingText.Cancel();
    const QString text = QString::fromUtf8(response.body);
    if (!text.isEmpty())
        collectionChatOSA->UpdateLastText(text);
    loadingChat->OnHide();
    // On this road a lack of credit arrives as words in the answer and not as a code. The question
    // then stays in the input, so it can be sent again.
    if (text.contains(kOutOfCredit))
        IsInsufficientCredit(ResponseCode::OUT_OF_CREDIT);
    else
        inputText.clear();
    RefeshUserCredit();
    inputVisible = true;
    stopVisible = false;
    emit changed();
    GameManager::Ins().ShowInterAds(true, 0);
    // Released last, because `stream` points into it and EndStream takes a held request for a
    // running one.
    lastWebRequest.reset();
}

void ChatController::StopGenerate() {
    // The listener is detached before the request it belongs to is released. Text that has already
    // arrived stays in its bubble.
    roads.ReleaseOwned();
    pendingText.Cancel();
    lastWebRequest.reset();
    inputVisible = true;
    inputText.clear();
    stopVisible = false;
    loadingChat->OnHide();
    emit changed();
}

Task<> ChatController::RefeshUserCredit() {
    const auto answer = co_await GameService::GetUserCredit();
    // Without an answer the last known credit stays on display.
    if (!answer || !answer->data)
        co_return;
    TokenCredit::SetValue(*answer->data);
    credit = static_cast<int>(*answer->data);
    emit changed();
}

// True means that the user has been told, by the offer or, when that does not open, by a plain
// dialog, so callers stop without an error of their own.
bool ChatController::IsInsufficientCredit(ResponseCode code) {
    if (code != ResponseCode::OUT_OF_CREDIT)
        return false;
    if (!CreditOffer::Show())
        ConfirmDialog::ShowOneButtonNoQueue(kNotification, kOutOfCredit, {}, "Yes");
    return true;
}

void ChatController::AddBubble(int side, const QString& text, const QImage& picture) {
    if (picture.isNull())
        return collectionChatOSA->AddNewtext(text, side, true);
    // Numbered by the files kept so far: picture-0.png, then picture-1.png. ClearTexture2D deletes
    // the files along with the list, so the numbers can start again.
    const QString file = textureFolder.filePath(QString("picture-%1.png").arg(TextureList.size()));
    if (!picture.save(file, "PNG")) {
        Log::Warning("A picture of the chat could not be kept in " + file);
        // The bubble is still shown with its text when the file cannot be written.
        return collectionChatOSA->AddNewtext(text, side, true);
    }
    TextureList << file;
    collectionChatOSA->AddImage(text, side, QUrl::fromLocalFile(file));
}

void ChatController::ClearTexture2D() {
    for (const QString& file : std::as_const(TextureList))
        QFile::remove(file);
    TextureList.clear();
}

void ChatController::ShowPicture(const QImage& texture, const QString& prompt) {
    AddBubble(1, prompt, texture);
    SpriteList.push_back(texture);
}

ImageAIDrawerData ChatController::GetImageAIDrawerData(std::vector<QImage> sprites,
                                                       const QImage& origin) {
    return {
        .State = origin.isNull() ? ImageAiDrawerState::Generate : ImageAiDrawerState::ImageToImage,
        .sprites = std::move(sprites),
        .spriteOrigin = origin,
        .actionchangePicture =
            [screen = QPointer(this)] {
                if (screen)
                    screen->Send();
            },
        .actionOnHide =
            [screen = QPointer(this)] {
                if (!screen)
                    return;
                // Closing drops the prompt, whereas the button for another picture leaves it in
                // place, and Send uses it again.
                screen->SetInput({});
                emit screen->changed();
                if (!screen->TutorialChatPlayed) {
                    Clock::Ins().After(&screen->roads, 0.5, TimeBase::Real, [] {
                        if (TutorialController* tutorials = TutorialController::Existing())
                            tutorials->StartTutorial(TutorialTrigger::Chat, {});
                    });
                }
            },
    };
}

void ChatController::OpenResult(const QImage& origin) {
    ImageAIDrawerPopup::Show(GetImageAIDrawerData(SpriteList, origin));
}

Task<> ChatController::TextToImageBasic(QString prompt) {
    LoadingPopup::Show(15);
    if (!co_await PictureServiceReady(0, "Text to image Bassic"))
        co_return;
    SpriteList.clear();
    AddBubble(0, prompt);
    const ImageBasicResult answer =
        co_await GameService::Text2Image(prompt, textToImage->GetTextToImageData().IdStyle);
    LoadingPopup::Dismiss();
    // Checked before the picture, so a lack of credit brings up its own message and not the
    // general error as well.
    if (IsInsufficientCredit(answer.code))
        co_return;
    // A missing address and a failed download both end as a null image, so one test covers them.
    const QImage texture = answer.data ? co_await PictureSource::Load(*answer.data) : QImage();
    if (texture.isNull())
        co_return ShowError(Text2ImgBasic);
    ShowPicture(texture, prompt);
    RefeshUserCredit();
    OpenResult({});
}

Task<> ChatController::ImageToImageBassic(QString prompt) {
    LoadingPopup::Show(15);
    if (!co_await PictureServiceReady(0, "Image to image Bassic"))
        co_return;
    SpriteList.clear();
    const std::optional<ImageToImage::ImageData> data = imageToimage->GetImageToImageData();
    // Without data from the page there is nothing to send, and the popup opened above has to be
    // closed here.
    if (!data) {
        LoadingPopup::Dismiss();
        co_return;
    }
    const QImage origin = data->sprite;
    AddBubble(0, prompt, origin);
    const ImageBasicResult answer =
        Cheat::IsFakeDataAll() ? DataFake::Text2ImageBasicResult()
                               : co_await GameService::Img2Img(prompt, data->base64, data->IdStyle,
                                                               data->valueStrange);
    LoadingPopup::Dismiss();
    if (IsInsufficientCredit(answer.code))
        co_return;
    const QImage texture = answer.data ? co_await PictureSource::Load(*answer.data) : QImage();
    if (texture.isNull()) {
        ShowError(Img2ImgBasic);
    } else {
        ShowPicture(texture, prompt);
        OpenResult(origin);
    }
    // Runs after success and failure alike, unlike the text road, which refreshes the credit only
    // after a picture.
    RefeshUserCredit();
}

Task<> ChatController::TextToImagePro(QString prompt) {
    LoadingPopup::Show(45, true);
    if (!co_await PictureServiceReady(1, "Text to image Pro",
                                      Cheat::IsFakeDataAll() ||
                                          TutorialManager::Ins().IsTutorialPlaying()))
        co_return;
    SpriteList.clear();
    // Otherwise the viewer would fade out the upload of an earlier image job over this result.
    SpriteOrigin = {};
    AddBubble(0, prompt);
    // Read afresh, because the choice between the canned job and a real one depends on it.
    UpdateTutorialState();
    const ImageProResult job =
        !TutorialTextToImagePlayed || Cheat::IsFakeDataAll()
            ? DataFake::GetImageProResult()
            : co_await GameService::Text2ImageV3(prompt, textToImage->SelectedCategory(),
                                                 textToImage->SelectedStyle());
    FollowProJob(job, prompt, Text2ImgPro);
}

Task<> ChatController::ImageToImagePro(QString prompt) {
    if (Cheat::IsFakeDataAll()) {
        SpriteList.clear();
        const ImageProV3Result result = DataFake::Text2ImageProV3Result(prompt);
        isLoadingImageV3 = false;
        if (result.data) {
            panel = 0;
            foundImgV3 = true;
            // Awaited, so that `SpriteList` is filled before the viewer opens. This road has no
            // job to poll.
            co_await ShowResultImages(result.data->images, prompt);
        }
        OpenResult({});
        co_return;
    }
    LoadingPopup::Show(45, true);
    if (!co_await PictureServiceReady(1, "Image to image Pro"))
        co_return;
    SpriteList.clear();
    const std::optional<ImageToImage::ImageData> data = imageToimage->GetImageToImageData();
    if (!data) {
        LoadingPopup::Dismiss();
        co_return;
    }
    SpriteOrigin = data->sprite;
    AddBubble(0, prompt, SpriteOrigin);
    const ImageProResult job = co_await GameService::Image2ImageV3(
        prompt, data->Idcategory, data->IdStyle, data->base64, data->valueStrange);
    FollowProJob(job, prompt, Img2ImgPro);
}

void ChatController::FollowProJob(const ImageProResult& job, const QString& prompt,
                                  ChatOption failure) {
    if (IsInsufficientCredit(job.code)) {
        LoadingPopup::Dismiss();
        return;
    }
    // Polling needs both the key and the batch id, so a job that lacks either counts as failed.
    if (job.data && !job.data->key.isEmpty() && !job.data->batchTaskId.isEmpty()) {
        // The previous job left this true, and the loop would not run even once.
        foundImgV3 = false;
        LoadForImageV3Result(*job.data, prompt);
    } else {
        ShowError(failure);
    }
    RefeshUserCredit();
}

Routine ChatController::LoadForImageV3Result(ImageProData job, QString prompt) {
    while (!foundImgV3) {
        // Not awaited, so the beat stays at 3 s. If the first answer takes 7 s, the tries at 3 and
        // 6 s return at once because of `isLoadingImageV3`; the loop ends at 9 s and the viewer
        // opens at 12 s.
        LoadResutImage(prompt, job.key, job.batchTaskId);
        co_await Delay(kPollSeconds, TimeBase::Real);
    }
    // The flag is set before the pictures are downloaded, so this pause gives them time to reach
    // `SpriteList`.
    co_await Delay(kPollSeconds, TimeBase::Real);
    LoadingPopup::Dismiss();
    OpenResult(SpriteOrigin);
    inputVisible = true;
    emit changed();
    RefeshUserCredit();
}

Task<> ChatController::LoadResutImage(QString prompt, QString key, QString taskId) {
    if (isLoadingImageV3)
        co_return;
    isLoadingImageV3 = true;
    UpdateTutorialState();
    const std::optional<ImageProV3Result> result =
        !TutorialTextToImagePlayed || Cheat::IsFakeDataAll()
            ? DataFake::Text2ImageProV3Result(prompt)
            : co_await GameService::GetImageResultV3(key, taskId);
    // Cleared before the answer is judged, so that after a missing or unfinished one the next beat
    // can ask again.
    isLoadingImageV3 = false;
    if (!result || !result->data || result->data->taskStatus != kFinished)
        co_return;
    panel = 0;
    // Set before the downloads begin, so no further request is sent while they run.
    foundImgV3 = true;
    emit changed();
    co_await ShowResultImages(result->data->images, prompt);
}

// Loads the pictures one after another, which keeps their order in the chat and the viewer. One
// that cannot be loaded is left out, and the rest still appear.
Task<> ChatController::ShowResultImages(std::vector<ImageDataEnd> images, QString prompt) {
    for (const ImageDataEnd& image : images) {
        const QImage texture = co_await GameService::GetTexture2Async(image.original);
        if (!texture.isNull())
            ShowPicture(texture, prompt);
    }
}

} // namespace vela

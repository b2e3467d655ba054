#pragma once

#include "app/backend/client/image_answers.h"
#include "app/image/panels/feature_image_manager.h"
#include "app/image/tab/ui_chat_image_osa.h"

#include <deque>

namespace vela {

class SearchPromtpt;

/// The picture tab. A prompt, with the panel's category, style and upload, becomes a job on the
/// backend, which is asked for its result every 3 s while the loading popup covers the screen.
/// The popup's close button sends the job to a waiting list that is polled while the tab shows.
///
/// Every answer and download is tied to its job: one that arrives after its job moved to the
/// waiting list, or after a new job began, lands only in its own bubbles.
class ChatImageManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UIChatImageOSA* list READ List CONSTANT)
    Q_PROPERTY(vela::FeatureImageManager* featureImage MEMBER FeatureImage)
    Q_PROPERTY(vela::SearchPromtpt* searchPromtpt MEMBER SearchPromtpt_)
    Q_PROPERTY(QString inputText READ InputText WRITE SetInputText NOTIFY inputTextChanged)
    Q_PROPERTY(int waitingCount READ WaitingCount NOTIFY waitingChanged)

public:
    /// A job that the backend accepted.
    struct WaitGenerateData {
        QString key;
        QString taskId;
        QString prompt;
        /// Tells one job from another, even with the same key.
        quint64 serial = 0;
        /// The bubble that its first picture fills, once it waits in the background.
        QString pendingId;
    };

    static constexpr double kPollSeconds = 3;
    static constexpr int kLoadingSeconds = 45;
    static constexpr int kFinished = 22;

    UIChatImageOSA* List() const { return list; }
    QString InputText() const { return inputText; }
    void SetInputText(const QString& text);
    int WaitingCount() const { return static_cast<int>(waitingList.size()); }

    Q_INVOKABLE void Send();
    /// The detail popup of a bubble's picture, from which it can be deleted.
    Q_INVOKABLE void OpenDetail(const QString& recordId, const QUrl& picture);
    /// A prompt from the browser; the job that it starts is reported as such.
    void SetPromt(const QString& text);
    void ShowTab();
    /// The loading popup's close button: the job of the foreground goes on in the background.
    void LoadingImageSilently();

    StyleGenImage style = StyleGenImage::Text2Img;
    FeatureImageManager* FeatureImage = nullptr;
    SearchPromtpt* SearchPromtpt_ = nullptr;
    /// The pending bubbles of the jobs in the background, oldest first.
    std::vector<ChatImageData> CurrChatImageData_Waiting;
    /// The pictures of the last job of the foreground, as they arrived.
    std::vector<QImage> Texture2DList;
    QImage SpriteOrigin;
    std::optional<WaitGenerateData> currentWaitData;
    std::deque<WaitGenerateData> waitingList;
    bool isGetpromtFromBrower = false;

signals:
    void inputTextChanged();
    void waitingChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InputChangeValue(const QString& text);
    Task<> OpenDetailNow(QString recordId, QUrl picture);
    Task<> StartJob(QString chat, StyleGenImage kind);
    void FailJob(const QString& feature, bool tooLarge);
    bool IsInsufficientCredit(ResponseCode code);
    Routine LoadForImageV3Result(WaitGenerateData job);
    Task<> LoadResutImage(WaitGenerateData job);
    /// The backend's answer, or the canned one while the developer switch is on.
    static Task<Reply<ImageProV3Result>> ResultOf(WaitGenerateData job);
    Task<> LoadPicture(WaitGenerateData job, ImageDataEnd entry);
    Routine LoadWaitData();
    Task<> LoadResutImageForWaiting(WaitGenerateData job);
    /// Takes a job that cannot finish off the waiting list, and tells the user.
    void GiveUpWaiting(const WaitGenerateData& job);
    void ClearTexture2D();
    void ShowResult();
    Task<> RefeshUserCredit();
    /// Another account: its pictures and jobs are not this one's.
    void Forget();
    bool IsForeground(const WaitGenerateData& job) const {
        return currentWaitData && currentWaitData->serial == job.serial;
    }

    UIChatImageOSA* const list = new UIChatImageOSA(this);
    QString inputText;
    quint64 lastSerial = 0;
    bool foundImgV3 = false;
    std::optional<quint64> isLoadingImageV3;
    bool isLoadingImageV3_Waiting = false;
    Task<> loadingImageCourentiner;
};

} // namespace vela

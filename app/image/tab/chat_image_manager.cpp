/*
 * Runs picture jobs for the chat tab, from the prompt to the finished pictures. Send starts
 * StartJob, which asks the service for a job and leaves a routine polling for it behind the
 * loading popup. LoadingImageSilently can move that foreground job to the waiting list, which a
 * second loop polls one job at a time. A job's serial ties late answers to it, since the
 * foreground job, the waiting list or the user may have changed during any await. Finished
 * pictures go into the chat list, and those of a foreground job also into the viewer.
 */
#include "app/image/tab/chat_image_manager.h"

#include "app/backend/cheat/cheat.h"
#include "app/backend/cheat/data_fake.h"
#include "app/backend/client/game_service.h"
#include "app/backend/manager/tracking_vela_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/credit_offer.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/loading/loading_popup.h"
#include "app/image/history/history_popups.h"
#include "app/image/history/history_tab.h"
#include "app/image/prompts/search_promtpt.h"
#include "app/image/viewer/image_ai_drawer_popup.h"
#include "framework/core/util/texture_2d_ext.h"
#include "framework/ui/screens/failure_text.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/base/files.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

void ShowDialog(const QString& title, const QString& message) {
    ConfirmDialog::ShowOneButtonNoQueue(title, message, {}, qtTrId("TXT_IMAGE_YES"));
}

/// A null id would drop its field from the form.
QString Sent(const QString& id) {
    return id.isNull() ? QString("") : id;
}

} // namespace

void ChatImageManager::OnCreate() {
    FeatureImage->styleSelected.Add(this, [this](StyleGenImage kind) { style = kind; });
    GameEvents::Named("Reboot").Add(this, &ChatImageManager::Forget);
    UserChatSaveData::Ins().OnDelete.Add(this, &ChatImageManager::Forget);
    // A reboot empties the page; if it stayed open through the boot, it shows what is kept again.
    GameEvents::Named("GoToMain").Add(this, [this] {
        if (IsActive()) {
            UserChatSaveData::Ins().OnDelete.Add(this, &ChatImageManager::Forget);
            ShowTab();
        }
    });
    if (SearchPromtpt_) {
        SearchPromtpt_->hintChosen.Add(this, [this](const QString& hint) {
            SetInputText(hint);
            SearchPromtpt_->OnHide();
        });
    }
}

void ChatImageManager::OnEnable() {
    // Anew each time, since a logout replaces the record.
    UserChatSaveData::Ins().OnDelete.Add(this, &ChatImageManager::Forget);
    ShowTab();
    FeatureImage->OnShow();
    LoadWaitData();
}

// Empties only the view. The waiting jobs stay in waitingList, so ShowTab can mark their bubbles
// again when the tab comes back.
void ChatImageManager::OnDisable() {
    list->ResetList();
}

void ChatImageManager::ShowTab() {
    const RowList<ChatImageData>& saved = UserChatSaveData::Ins().ChatImages;
    std::vector<ChatImageData> records(saved.begin(), saved.end());
    list->InitList(std::move(records));
    // Bubbles of jobs that still wait in this run keep their mark.
    for (const WaitGenerateData& job : waitingList)
        list->MarkLoading(job.pendingId);
    list->Scroll();
}

void ChatImageManager::SetInputText(const QString& text) {
    // An unchanged text stops here, so it neither emits the signal nor starts another hint search.
    if (text == inputText)
        return;
    SetProperty(this, inputText, text, &ChatImageManager::inputTextChanged);
    InputChangeValue(text);
}

void ChatImageManager::SetPromt(const QString& text) {
    SetInputText(text);
    // Stays set through later edits of the text until Send has started a job, which then reports
    // the use of the browser once.
    isGetpromtFromBrower = true;
}

void ChatImageManager::OpenDetail(const QString& recordId, const QUrl& picture) {
    OpenDetailNow(recordId, picture);
}

Task<> ChatImageManager::OpenDetailNow(QString recordId, QUrl picture) {
    if (!picture.isLocalFile())
        co_return;
    const QImage image = co_await Texture2DExt::DecodeFile(picture.toLocalFile());
    if (image.isNull())
        co_return;
    HistoryTextToImagePopup* popup = HistoryTextToImagePopup::Show({{}, {image}, recordId});
    // Show may give no popup, and then there is nothing to subscribe to. Deleting in the popup
    // removes the matching bubble here.
    if (popup)
        popup->deleteRequested.Add(this, [this](const QString& id) { list->DeleteItem(id); });
}

void ChatImageManager::InputChangeValue(const QString& text) {
    if (style != StyleGenImage::Text2Img || !SearchPromtpt_)
        return;
    if (text.isEmpty())
        SearchPromtpt_->OnHide();
    else
        SearchPromtpt_->OnShow(text);
}

// A picture job may go out with an empty text, but a text job may not. That early return also
// leaves the browser flag set for the next attempt.
void ChatImageManager::Send() {
    Guarded([this] {
        if (style == StyleGenImage::Img2Img) {
            StartJob(inputText, StyleGenImage::Img2Img);
            FeatureImage->OnHide();
            TrackingVelaManager::SendEventUsingFeature("i2ip");
        } else {
            if (SearchPromtpt_)
                SearchPromtpt_->OnHide();
            if (inputText.isEmpty())
                return;
            StartJob(inputText, StyleGenImage::Text2Img);
            FeatureImage->OnHide();
            TrackingVelaManager::SendEventUsingFeature("t2ip");
        }
        if (isGetpromtFromBrower) {
            isGetpromtFromBrower = false;
            TrackingManager::SendEvent("browser_feature", {"value", 1});
        }
    });
}

// Carries a job from the status check to the start of its polling. The exits for maintenance, a
// missing picture and missing credit close the loading popup themselves and skip the credit
// refresh at the end; other failures go through FailJob.
Task<> ChatImageManager::StartJob(QString chat, StyleGenImage kind) {
    const bool fromPicture = kind == StyleGenImage::Img2Img;
    const QString feature = fromPicture ? "i2ip" : "t2ip";
    LoadingPopup::Show(kLoadingSeconds, true);
    try {
        const auto status = co_await GameService::GetServicesStatus(1);
        if (!status)
            throw Error("The picture service did not say whether it is up");
        const bool fake = Cheat::IsFakeDataAll();
        const bool tutorial = !fromPicture && TutorialManager::Ins().IsTutorialPlaying();
        // Fake data and the tutorial for text jobs go ahead even when the service reports that it
        // is down.
        if (status->code != ResponseCode::SUCCESS && !fake && !tutorial) {
            ShowDialog(
                qtTrId("TXT_IMAGE_MAINTENANCE_TITLE"),
                qtTrId(fromPicture ? "TXT_IMAGE_MAINTENANCE_I2I" : "TXT_IMAGE_MAINTENANCE_T2I"));
            LoadingPopup::Dismiss();
            co_return;
        }
        // Drops the previous job's pictures, so that the viewer shows only those of this one.
        ClearTexture2D();
        ImageToImage::ImageData request;
        if (fromPicture) {
            const auto data = FeatureImage->PicturePage()->GetImageToImageData();
            if (!data) {
                LoadingPopup::Dismiss();
                // Where the picture is chosen.
                FeatureImage->OnShow();
                co_return;
            }
            request = *data;
        } else {
            request = FeatureImage->TextPage()->GetTextToImageData();
        }
        // Null for a text job. ShowResult and LoadResutImage later tell the two kinds of job apart
        // by this alone.
        SpriteOrigin = fromPicture ? request.sprite : QImage();
        // The user's bubble goes in before the request, so it stays in the chat even if the job is
        // then refused or fails.
        list->AddNewImage(chat, SpriteOrigin, StyleChat::User, true, false);

        const ImageProResult answer =
            fake ? DataFake::GetImageProResult()
            : fromPicture
                ? co_await GameService::Image2ImageV3(chat, Sent(request.Idcategory),
                                                      Sent(request.IdStyle), request.base64,
                                                      request.valueStrange)
                : co_await GameService::Text2ImageV3(chat, Sent(request.Idcategory),
                                                     Sent(request.IdStyle));
        if (IsInsufficientCredit(answer.code)) {
            LoadingPopup::Dismiss();
            co_return;
        }
        if (answer.data && !answer.data->key.isNull() && !answer.data->batchTaskId.isEmpty()) {
            const WaitGenerateData job{
                answer.data->key, answer.data->batchTaskId, chat, ++lastSerial, {}};
            // The job must be the current one, and foundImgV3 must be false, before the routine
            // starts: it ends at once for a job that is not in the foreground, and skips polling
            // when a result counts as found.
            currentWaitData = job;
            foundImgV3 = false;
            loadingImageCourentiner = LoadForImageV3Result(job);
        } else {
            FailJob(feature, answer.code == ResponseCode::ANSWER_TOO_LARGE);
        }
    } catch (const std::exception& error) {
        Log::Error(QString::fromUtf8(error.what()));
        FailJob(feature, false);
    }
    RefeshUserCredit();
}

void ChatImageManager::FailJob(const QString& feature, bool tooLarge) {
    ShowDialog(qtTrId("TXT_IMAGE_NOTIFICATION"), FailureText(tooLarge, qtTrId("TXT_IMAGE_FAILED")));
    LoadingPopup::Dismiss();
    // Ends the polling loop, which runs only while this is false.
    foundImgV3 = true;
    TrackingVelaManager::SendEventError(feature);
}

// Returns true for every out-of-credit answer, whether the offer or the plain dialog was shown, so
// the caller stops either way. An accepted offer sends again from the start, and the guarded
// pointer covers a tab destroyed in the meantime.
bool ChatImageManager::IsInsufficientCredit(ResponseCode code) {
    if (code != ResponseCode::OUT_OF_CREDIT)
        return false;
    const bool offered = CreditOffer::Show([tab = QPointer(this)] {
        if (tab)
            tab->Send();
    });
    if (!offered)
        ShowDialog(qtTrId("TXT_IMAGE_NO_CREDIT_TITLE"), qtTrId("TXT_IMAGE_NO_CREDIT"));
    return true;
}

// Asks once per period without awaiting the request; LoadResutImage itself turns away a second
// request for the same job. The foreground test comes after each delay, because the job can be
// moved to the waiting list or forgotten during it.
Routine ChatImageManager::LoadForImageV3Result(WaitGenerateData job) {
    while (!foundImgV3) {
        if (!IsForeground(job))
            co_return;
        LoadResutImage(job);
        co_await Delay(kPollSeconds);
    }
    // LoadPicture's downloads are not awaited, so this extra period gives them time to arrive. A
    // picture that comes later misses the viewer but still gets its bubble in the chat.
    co_await Delay(kPollSeconds);
    if (!IsForeground(job))
        co_return;
    currentWaitData.reset();
    LoadingPopup::Dismiss();
    ShowResult();
    RefeshUserCredit();
}

Task<> ChatImageManager::LoadResutImage(WaitGenerateData job) {
    // One request at a time for each job. The mark holds a serial rather than a flag, so a slow
    // request of an older job does not block a new one.
    if (isLoadingImageV3 == job.serial)
        co_return;
    isLoadingImageV3 = job.serial;
    Reply<ImageProV3Result> answer;
    try {
        answer = co_await ResultOf(job);
    } catch (const std::exception& error) {
        // The answer stays empty after an exception, so the job is left as it is and the next
        // round asks again.
        Log::Warning(QString::fromUtf8(error.what()));
    }
    // A newer job may have put its own serial here during the await, and that mark must stay.
    if (isLoadingImageV3 == job.serial)
        isLoadingImageV3.reset();
    // The next request would only fetch the same answer again.
    if (answer.TooLarge() && IsForeground(job) && !foundImgV3) {
        // FailJob sets foundImgV3, which the routine would take for a finished job and open the
        // viewer. Cancelling it and dropping the job first prevents that.
        loadingImageCourentiner.Cancel();
        currentWaitData.reset();
        FailJob(SpriteOrigin.isNull() ? "t2ip" : "i2ip", true);
        co_return;
    }
    // An answer for a job that went to the background is the waiting list's to fetch.
    if (!IsForeground(job) || foundImgV3 || !answer || !answer->data ||
        answer->data->taskStatus != kFinished)
        co_return;
    // The downloads run side by side, and the result counts as found as soon as they are started,
    // so no further poll adds the same pictures again.
    for (const ImageDataEnd& entry : answer->data->images)
        LoadPicture(job, entry);
    foundImgV3 = true;
}

Task<> ChatImageManager::LoadPicture(WaitGenerateData job, ImageDataEnd entry) {
    QImage texture;
    // Tries the original first, then the larger preview, then the small one, and stops at the
    // first that decodes. If all fail, a bubble with a null picture is still added.
    for (const QString& link : {entry.original, entry.hqPreview, entry.preview}) {
        if (!link.isEmpty() &&
            (texture = co_await GameService::GetTexture2Async(link), !texture.isNull()))
            break;
    }
    list->AddNewImage(job.prompt, texture, StyleChat::Bot, false, false);
    // The second test keeps pictures that arrive after the routine has released the job, as long
    // as no newer job has begun. If job 4 is done and job 5 has started, a late picture of job 4
    // stays out of the list.
    if (!texture.isNull() && (IsForeground(job) || lastSerial == job.serial))
        Texture2DList.push_back(texture);
}

Task<Reply<ImageProV3Result>> ChatImageManager::ResultOf(WaitGenerateData job) {
    if (Cheat::IsFakeDataAll())
        co_return DataFake::Text2ImageProV3Result(job.prompt);
    co_return co_await GameService::GetImageResultV3(job.key, job.taskId);
}

void ChatImageManager::ShowResult() {
    ImageAIDrawerData data;
    data.sprites = Texture2DList;
    data.spriteOrigin = SpriteOrigin;
    data.State =
        SpriteOrigin.isNull() ? ImageAiDrawerState::Generate : ImageAiDrawerState::ImageToImage;
    // Both actions can run long after this method, so they check that the tab still exists.
    data.actionchangePicture = [tab = QPointer(this)] {
        if (tab)
            tab->Send();
    };
    data.actionOnHide = [tab = QPointer(this)] {
        if (!tab)
            return;
        tab->SetInputText({});
        tab->FeatureImage->CleadData();
    };
    // Without a picture there is nothing to view; the bubbles say what happened.
    ImageAIDrawerPopup::Show(std::move(data));
}

// Moves the foreground job to the waiting list and frees the input for the next prompt. With no
// foreground job, only the popup is closed.
void ChatImageManager::LoadingImageSilently() {
    if (!currentWaitData) {
        LoadingPopup::Dismiss();
        return;
    }
    // Taking the job out makes a request still in flight see that it is no longer in the
    // foreground, so its answer is dropped and the waiting loop fetches it again.
    WaitGenerateData job = *std::exchange(currentWaitData, std::nullopt);
    const ChatImageData pending = list->AddNewImage(job.prompt, {}, StyleChat::Bot, true, true);
    CurrChatImageData_Waiting.push_back(pending);
    // Links the job to its loading bubble, which ShowTab marks again and the finished result
    // fills.
    job.pendingId = pending.ID;
    loadingImageCourentiner.Cancel();
    LoadingPopup::Dismiss();
    waitingList.push_back(std::move(job));
    emit waitingChanged();
    SetInputText({});
}

Routine ChatImageManager::LoadWaitData() {
    while (true) {
        Log::Info(QString("Waiting Count: %1").arg(waitingList.size()));
        // Only the oldest job is polled. The ones behind it wait until it is finished or given up;
        // a failed request leaves it in front.
        if (!waitingList.empty())
            LoadResutImageForWaiting(waitingList.front());
        co_await Delay(kPollSeconds);
    }
}

Task<> ChatImageManager::LoadResutImageForWaiting(WaitGenerateData job) {
    if (isLoadingImageV3_Waiting)
        co_return;
    isLoadingImageV3_Waiting = true;
    Reply<ImageProV3Result> answer;
    try {
        answer = co_await ResultOf(job);
    } catch (const std::exception& error) {
        Log::Warning(QString::fromUtf8(error.what()));
    }
    // Cleared before the pictures are downloaded, so the next waiting job can be polled meanwhile.
    isLoadingImageV3_Waiting = false;
    if (answer.TooLarge())
        co_return GiveUpWaiting(job);
    if (!answer || !answer->data)
        co_return;
    Log::Info(QString("Result Data => status %1, %2 pictures")
                  .arg(answer->data->taskStatus)
                  .arg(answer->data->images.size()));
    // Looked up again by serial, since the list may have changed during the await. A job no longer
    // in it has been forgotten or handled, and its answer is dropped.
    const auto waiting = std::ranges::find(waitingList, job.serial, &WaitGenerateData::serial);
    if (answer->data->taskStatus != kFinished || waiting == waitingList.end())
        co_return;
    waitingList.erase(waiting);
    emit waitingChanged();

    const auto pending =
        std::ranges::find(CurrChatImageData_Waiting, job.pendingId, &ChatImageData::ID);
    std::optional<ChatImageData> bubble;
    if (pending != CurrChatImageData_Waiting.end()) {
        // Copied, because the entry is erased on the next line while the bubble is still needed
        // across the awaits below.
        bubble = *pending;
        CurrChatImageData_Waiting.erase(pending);
    }
    // The first picture takes over the loading bubble and the others get new ones: three pictures
    // fill the pending bubble and add two. A first picture that cannot be loaded still uses up the
    // bubble, which then only stops loading.
    for (const ImageDataEnd& entry : answer->data->images) {
        const QImage texture = co_await GameService::GetTexture2Async(entry.original);
        if (bubble) {
            if (texture.isNull())
                list->StopLoading(bubble->ID);
            else
                co_await list->UpdateImage(*bubble, texture);
            bubble.reset();
        } else {
            list->AddNewImage(job.prompt, texture, StyleChat::Bot, false, false);
        }
        RefeshUserCredit();
    }
    // Reached with a bubble only when the finished job brought no pictures at all; without this it
    // would go on loading.
    if (bubble)
        list->StopLoading(bubble->ID);
}

// Removes a waiting job whose answer is too large to take, since each new poll would meet the same
// answer. `job` must not refer into waitingList, because it is still used after the erase; the
// caller passes its own copy.
void ChatImageManager::GiveUpWaiting(const WaitGenerateData& job) {
    const auto waiting = std::ranges::find(waitingList, job.serial, &WaitGenerateData::serial);
    if (waiting == waitingList.end())
        return;
    waitingList.erase(waiting);
    emit waitingChanged();
    std::erase_if(CurrChatImageData_Waiting,
                  [&](const ChatImageData& bubble) { return bubble.ID == job.pendingId; });
    list->StopLoading(job.pendingId);
    MiniNotificationPopup::Show(TooLargeText());
}

void ChatImageManager::ClearTexture2D() {
    Log::Info(QString("Pictures let go: %1").arg(Texture2DList.size()));
    Texture2DList.clear();
}

Task<> ChatImageManager::RefeshUserCredit() {
    // A logout during the request replaces the record, so this watches the one that was current at
    // the start. If it is gone, the answer belongs to the former user and is not stored.
    const Owner user = &UserChatSaveData::Ins();
    const auto answer = co_await GameService::GetUserCredit();
    if (!user.IsAlive() || !answer || !answer->data)
        co_return;
    TokenCredit::SetValue(*answer->data);
    Log::Info(QString("USER CREDIT %1").arg(*answer->data));
}

// Drops all jobs, pictures and input of the current user. The routine is cancelled and the lists
// are emptied, so answers still on their way find no job to belong to.
void ChatImageManager::Forget() {
    HistoryTab::ForgetChatLog();
    loadingImageCourentiner.Cancel();
    currentWaitData.reset();
    waitingList.clear();
    CurrChatImageData_Waiting.clear();
    Texture2DList.clear();
    SpriteOrigin = {};
    isLoadingImageV3.reset();
    isLoadingImageV3_Waiting = false;
    // Makes the last job's serial outdated for LoadPicture: after job 4 this becomes 5, so a late
    // picture of job 4 no longer enters Texture2DList.
    ++lastSerial;
    list->ResetList();
    // Set directly rather than through SetInputText, so the hint panel is not touched.
    SetProperty(this, inputText, QString(), &ChatImageManager::inputTextChanged);
    emit waitingChanged();
}

} // namespace vela

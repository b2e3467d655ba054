#pragma once

#include "framework/data/records/profile_entries.h"
#include "framework/data/remote/mirrored_record.h"
#include "framework/data/time/synchronizable_time.h"

#include <span>

namespace zemko {

/// The user's profile: switches, stats, attributes, feature locks and the login days. It notifies
/// the scope "Profile", a stat's or attribute's id in decimal, and an unlocked feature's name.
class UserData : public MirroredRecord<UserData> {
public:
    static constexpr auto kProfile = "Profile";

    /// Names a stat or an attribute, by its id or by its name.
    class Key {
    public:
        Key(int id) : id(id) {}
        Key(QString name) : name(std::move(name)) {}
        Key(const char* name) : name(name) {}
        /// One of the typed ids.
        template <std::convertible_to<int> Id>
            requires std::is_class_v<Id>
        Key(const Id& id) : id(id) {}

        bool Matches(const auto& entry) const { return id ? entry.id == id : entry.name == name; }

    private:
        std::optional<int> id;
        QString name;
    };

    /// The signed-in account is not anonymous.
    static bool Linked() { return Ins().linked; }
    static bool MusicOn() { return Ins().musicOn; }
    static bool SfxOn() { return Ins().sfxOn; }
    static bool HapticOn() { return Ins().hapticOn; }
    static void SetLinked(bool on) { SetSwitch(&UserData::linked, on); }
    static void SetMusicOn(bool on) { SetSwitch(&UserData::musicOn, on); }
    static void SetSfxOn(bool on) { SetSwitch(&UserData::sfxOn, on); }
    static void SetHapticOn(bool on) { SetSwitch(&UserData::hapticOn, on); }

    /// A short id that can be shown.
    static QString ProfileId() { return Ins().profileId; }
    static void SetProfileId(const QString& id);

    static QString UserId() { return Attr("UserId").AsString(); }
    static QString UserName() { return Attr("Name").AsString(); }
    static QString Language() { return Attr("Language").AsString(); }
    static void SetUserId(const QString& id) { SetAttr("UserId", id); }
    static void SetUserName(const QString& name) { SetAttr("Name", name); }
    static void SetLanguage(const QString& language) { SetAttr("Language", language); }
    static QString FakeId();

    /// A new login day began in this run.
    static bool FirstLoginDay() { return Ins().firstLoginDay; }
    /// Whole days that were missed before it.
    static int OfflineDay() { return Ins().offDay; }
    static int LoginDay() { return Ins().loginDay; }
    static QDateTime NextDay() { return Ins().nextDay.LocalTime(); }
    static double SecondsForNextDay() { return Ins().nextDay.DiffSeconds(); }

    /// Int 0 for an unknown stat.
    static StatValue Stat(const Key& stat);
    static QString GetStatName(int id);
    /// False for an unknown stat. They throw when the value's type does not fit.
    static bool SetStat(const Key& stat, StatValue value);
    static bool AddStat(const Key& stat, StatValue value);

    /// Empty for an unknown attribute, and setting one does nothing.
    static AttributeValue Attr(const Key& attribute);
    static void SetAttr(const Key& attribute, const QString& text);
    static void SetAttr(const Key& attribute, const Sprite& picture);

    static std::span<Feature> Features() { return Ins().features; }
    static Feature* FindFeature(int id);

    /// Counts a new day when its deadline has passed, and raises `onLogin` either way.
    static Task<bool> UpdateLogin() { return Ins().CheckLoginDay(); }

    /// Carries whether a new day began.
    Event<bool> onLogin;
    Event<const StatData&> onStatUpdated;
    Event<const SafeStatData&> onSafeStatUpdated;
    Event<const AttributeData&> onAttributeUpdated;

private:
    static constexpr int kNextDayTimer = 1;

    static void SetSwitch(bool UserData::*field, bool on);
    template <class Value>
    static void SetAttribute(const Key& attribute, const Value& value);
    template <class Entry>
    void Announce(const Entry& entry, const Event<const Entry&>& event);
    Task<bool> CheckLoginDay();
    Task<> MoveToNextDay();

    void OnLoad() override;
    void AddMissingEntries();

    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void SubscribeCloudWriters();
    void NewProfileId(FirestoreUserData& document);
    void QueueMissingEntries(FirestoreUserData& document) const;

    QString profileId;
    bool musicOn = true;
    bool sfxOn = true;
    bool hapticOn = true;
    bool linked = false;
    SynchronizableTime nextDay{kNextDayTimer};
    OrderedMap<int, StatData> stats;
    OrderedMap<int, SafeStatData> safeStats;
    OrderedMap<int, AttributeData> attrs;
    std::vector<Feature> features;

    bool firstLoginDay = false;
    int offDay = 0;
    int loginDay = 0;
    /// The day that was counted while its deadline has not been moved on yet.
    QDate unmovedDay;

    BOOST_DESCRIBE_CLASS(UserData, (), (), (),
                         (profileId, musicOn, sfxOn, hapticOn, linked, nextDay, stats, safeStats,
                          attrs, features))
};

} // namespace zemko

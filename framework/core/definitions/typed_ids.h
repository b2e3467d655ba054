/*
 * Wraps int ids in distinct types, so that an id of one kind does not silently become another. A
 * type supplies Value(), from which TypedId derives the int conversion and the text. Its described
 * fields drive the Codec, so a new id type needs both.
 */
#pragma once

#include "platform/base/json.h"

/// Ids that say which table they belong to. Each converts to and from its int; -1 is "none". In
/// JSON an id is a plain number, and one with a parent may also be an object with both fields.
namespace zemko {

/// T names the field that it wraps with `Value()`.
template <class T>
struct TypedId {
    // The cast is valid only when T derives from TypedId of itself.
    operator int() const { return static_cast<const T&>(*this).Value(); }
    QString ToString() const { return QString::number(*this); }
};

// Tag is only a label and needs no definition. A ChestId does not turn into a ShopId by itself,
// since going through int would take two user-defined conversions.
template <class Tag>
struct PlainId : TypedId<PlainId<Tag>> {
    // Has to stay implicit, because Codec::Read assigns a plain int to the id.
    PlainId(int id = -1) : id(id) {}
    int Value() const { return id; }

    int id;
    BOOST_DESCRIBE_CLASS(PlainId, (), (id), (), ())
};

template <class Tag>
struct IdOfGroup : TypedId<IdOfGroup<Tag>> {
    IdOfGroup(int groupId = -1) : groupId(groupId) {}
    int Value() const { return groupId; }

    int groupId;
    BOOST_DESCRIBE_CLASS(IdOfGroup, (), (groupId), (), ())
};

template <class Tag>
struct IdInGroup : TypedId<IdInGroup<Tag>> {
    IdInGroup(int id = -1) : id(id) {}
    // groupId takes no part, so id 5 of group 1 and id 5 of group 2 compare equal as ints.
    int Value() const { return id; }

    int groupId = -1;
    int id;
    BOOST_DESCRIBE_CLASS(IdInGroup, (), (groupId, id), (), ())
};

using ActionId = PlainId<struct ActionTag>;
using ChestId = PlainId<struct ChestTag>;
using CurrencyId = PlainId<struct CurrencyTag>;
using FeatureId = PlainId<struct FeatureTag>;
using IAPGroupId = PlainId<struct IAPGroupTag>;
using ItemDefinitionId = PlainId<struct ItemDefinitionTag>;
using ItemRandomId = PlainId<struct ItemRandomTag>;
using LocationId = PlainId<struct LocationTag>;
using NavigationId = PlainId<struct NavigationTag>;
using NavigationPathId = PlainId<struct NavigationPathTag>;
using ShopId = PlainId<struct ShopTag>;
using SpinId = PlainId<struct SpinTag>;
using TutorialId = PlainId<struct TutorialTag>;
using UserAttributeId = PlainId<struct UserAttributeTag>;
using UserStatId = PlainId<struct UserStatTag>;

using AchievementGroupId = IdOfGroup<struct AchievementTag>;
using QuestGroupId = IdOfGroup<struct QuestTag>;

using AchievementId = IdInGroup<struct AchievementTag>;
using IAPPackageId = IdInGroup<struct IAPPackageTag>;
using QuestId = IdInGroup<struct QuestTag>;

struct ItemId : TypedId<ItemId> {
    ItemId(int id = -1) : id(id) {}
    int Value() const { return id; }

    int definitionId = -1;
    int id;
};
BOOST_DESCRIBE_STRUCT(ItemId, (), (definitionId, id))

struct SpinItemId : TypedId<SpinItemId> {
    SpinItemId(int id = -1) : id(id) {}
    int Value() const { return id; }

    int spinId = -1;
    int id;
};
BOOST_DESCRIBE_STRUCT(SpinItemId, (), (spinId, id))

struct TutorialStepId : TypedId<TutorialStepId> {
    TutorialStepId(int stepId = -1) : stepId(stepId) {}
    int Value() const { return stepId; }

    int tutorialId = -1;
    int stepId;
};
BOOST_DESCRIBE_STRUCT(TutorialStepId, (), (tutorialId, stepId))

namespace Json {

template <Record T>
    requires std::derived_from<T, TypedId<T>>
struct Codec<T> {
    static QJsonValue Write(const T& id) {
        QJsonObject object;
        ForEachField(id, [&](const QString& key, int field) { object.insert(key, field); });
        // The number of fields decides the form: a ChestId of 7 becomes 7, while an ItemId with
        // definitionId 3 and id 7 becomes an object with both.
        return object.size() == 1 ? QJsonValue(id.Value()) : object;
    }

    static bool Read(const QJsonValue& json, T& id, Reader& reader) {
        if (json.isObject()) {
            ForEachField(id, [&](const QString& key, int& field) {
                // A missing key leaves its field at the value it had before the read.
                if (!json[key].isUndefined())
                    reader.Read(key, json[key], field);
            });
            return true;
        }
        int value = 0;
        if (!reader.Read(json, value))
            return false;
        // Assigns a new id built from the int, which also resets the parent: reading 7 into an
        // ItemId with definitionId 3 gives definitionId -1 and id 7.
        id = value;
        return true;
    }
};

} // namespace Json
} // namespace zemko

/*
 * Holds a user attribute to its kind, by throwing before a setter of the other kind touches the
 * value, and clears feature locks.
 */
#include "framework/data/records/profile_entries.h"

#include "framework/data/records/user_data.h"

namespace zemko {

AttributeData::AttributeData(const AttributeValue& initValue) : value(initValue) {
    if (Type() == AttributeType::Template)
        throw Error("initValue only Sprite and String type");
}

void AttributeData::SetValue(const QString& text) {
    if (Type() != AttributeType::String)
        throw Error("SetValue for string type only");
    value = text;
}

void AttributeData::SetValue(const Sprite& picture) {
    if (Type() != AttributeType::Sprite)
        throw Error("SetValue for Sprite type only");
    value = picture;
}

void Feature::Unlock() {
    locked = false;
    // ToString() dereferences Config(), so the feature must still be defined; UserData drops the
    // others on load.
    UserData::Ins().DirtyAndNotify({ToString()});
}

} // namespace zemko

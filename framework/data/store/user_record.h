#pragma once

#include "framework/data/store/local_data.h"
#include "platform/engine/storage/save_store.h"

namespace zemko {

/// Makes a class a user record. Its described fields are saved under its class name, which must
/// therefore be unique and never change:
///
///     class UserNotes : public UserRecord<UserNotes> {
///         QStringList notes;
///         BOOST_DESCRIBE_CLASS(UserNotes, (), (), (), (notes))
///     };
///
/// Start-up names it in a call of LocalData::Register(). `Base` is for grouped and mirrored
/// records.
template <class Self, class Base = BaseUserData>
class UserRecord : public Base {
public:
    static Self& Ins() { return LocalData::Get<Self>(); }
    /// The record when it is in memory. For code that runs during a logout or shutdown.
    static Self* Existing() { return LocalData::Find<Self>(); }

private:
    QString TypeName() const final { return SimpleTypeName<Self>(); }

    std::size_t ReadFrom(SaveStore& store, const QString& entry) final {
        return store.Load(entry, static_cast<Self&>(*this));
    }
    void WriteTo(SaveStore& store, const QString& entry) final {
        store.Save(entry, static_cast<Self&>(*this));
    }
};

} // namespace zemko

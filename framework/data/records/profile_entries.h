#pragma once

#include "framework/data/definitions/attribute_value.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/stat_data.h"

namespace zemko {

/// One attribute of the user: a text or a picture. Using it as the other of the two throws.
class AttributeData {
public:
    AttributeData() = default;
    explicit AttributeData(const AttributeValue& initValue);

    AttributeType Type() const { return value.Type(); }
    const AttributeValue& Value() const { return value; }
    QString Text() const { return value; }
    Sprite Picture() const { return value; }

    void SetValue(const QString& text);
    void SetValue(const Sprite& picture);

    /// These three come from the definition, and are not saved.
    int id = 0;
    QString name;
    bool sync = false;

private:
    AttributeValue value;

    BOOST_DESCRIBE_CLASS(AttributeData, (), (), (), (value))
};

/// Whether one feature is still locked for the user.
class Feature {
public:
    Feature() = default;
    explicit Feature(const FeatureConfig& config) : id(config.id), locked(config.locked) {}

    const FeatureConfig* Config() const { return GameDefinitionAsset::Ins().FindFeature(id); }
    int Id() const { return id; }
    bool Locked() const { return locked; }
    bool Unlocked() const { return !locked; }
    QString ToString() const { return Config()->name; }

    /// Notifies the profile under the feature's name.
    void Unlock();

private:
    int id = 0;
    bool locked = false;

    BOOST_DESCRIBE_CLASS(Feature, (), (), (), (id, locked))
};

} // namespace zemko

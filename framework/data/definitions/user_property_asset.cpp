/*
 * Fills a new property table with the stat and attributes that the framework relies on. Having any
 * stat marks the table as filled, so a second Init() changes nothing.
 */
#include "framework/data/definitions/user_property_asset.h"

namespace zemko {
namespace {

template <class Property>
Property& AddBuiltIn(std::vector<Property>& list, const QString& name) {
    // The reference points into the vector and may dangle after the next addition, so callers use
    // it at once.
    Property& property = list.emplace_back(name);
    property.displayName = name;
    property.deletable = false;
    return property;
}

} // namespace

bool UserPropertyDefinition::Init() {
    if (!stats.empty())
        return false;
    AddBuiltIn(stats, kVip).safe = true;
    AddBuiltIn(attributes, kUserId).sync = false;
    AddBuiltIn(attributes, kName);
    AddBuiltIn(attributes, kLanguage).initValue = "English";
    DoDeserialize();
    return true;
}

} // namespace zemko

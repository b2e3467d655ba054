/*
 * Defines plain records whose BOOST_DESCRIBE lists name the members that reflection, and so code
 * built on it, can see. A category owns its styles through shared pointers, and both carry an icon
 * address beside a decoded picture that stays out of the lists. A new member has to be added to
 * its record's list as well, or reflection will pass over it.
 */
#pragma once

// The picture categories, prompt templates and picture caches that GameConfig holds.

#include "app/backend/namespace.h"
#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/base_data.h"

#include <QImage>

namespace vela {

// The macro both defines the enum and describes it, so the names of its values are available at
// run time.
BOOST_DEFINE_ENUM_CLASS(CategoryModel, TextToImage, ImageToImage)

struct StyleImageData {
    QString CategoryId;
    QString StyleId;
    QString Label;
    /// Its icon, as a web address or Base64.
    QString Url;
    /// Null until it has been loaded.
    QImage Icon;
};
// `Icon` is left out on purpose of the described members: it is run-time state, obtained from
// `Url`.
BOOST_DESCRIBE_STRUCT(StyleImageData, (), (CategoryId, StyleId, Label, Url))

struct CategoryImageData : BaseData {
    bool IsPro = false;
    QString CategoryId;
    QString Label;
    QString Url;
    // Starts as a null image and, as in StyleImageData, is not described.
    QImage Icon;
    CategoryModel Model = CategoryModel::TextToImage;
    // Shared, so a holder of one style keeps it alive even if the category drops it.
    std::vector<std::shared_ptr<StyleImageData>> Styles;
};
BOOST_DESCRIBE_STRUCT(CategoryImageData, (BaseData), (IsPro, CategoryId, Label, Url, Model, Styles))

struct SpriteData {
    QString name;
    Sprite sprite;
};
BOOST_DESCRIBE_STRUCT(SpriteData, (), (name, sprite))

/// Authoring data, as are the records below: the app reads none of them.
struct TexAvatarCacheAsset {
    Sprite mainTex;
    std::vector<SpriteData> spriteList;
};
BOOST_DESCRIBE_STRUCT(TexAvatarCacheAsset, (), (mainTex, spriteList))

struct TexCatagoryCacheAsset {
    std::vector<SpriteData> spriteList;
};
BOOST_DESCRIBE_STRUCT(TexCatagoryCacheAsset, (), (spriteList))

struct CategoryTextFileConfig {
    QString File;
    CategoryModel Model = CategoryModel::TextToImage;
};
BOOST_DESCRIBE_STRUCT(CategoryTextFileConfig, (), (File, Model))

struct CategoryAssetConfig {
    TexCatagoryCacheAsset TexCacheAsset;
    std::vector<CategoryTextFileConfig> CategoryFileList;
};
BOOST_DESCRIBE_STRUCT(CategoryAssetConfig, (), (TexCacheAsset, CategoryFileList))

struct T2IPromptConfig : BaseData {
    // The default keeps the record default-constructible, and `explicit` stops a bare number from
    // turning into a record.
    explicit T2IPromptConfig(int recordId = 0) { id = recordId; }

    Sprite templateImg;
    QString templatePrompt;
    QString templateName;
};
BOOST_DESCRIBE_STRUCT(T2IPromptConfig, (BaseData), (templateImg, templatePrompt, templateName))

struct TemplateModelConfig : T2IPromptConfig {
    using T2IPromptConfig::T2IPromptConfig;

    QString model_id;
};
// Only the new member is listed; the template fields and the id are reached through the described
// base classes.
BOOST_DESCRIBE_STRUCT(TemplateModelConfig, (T2IPromptConfig), (model_id))

} // namespace vela

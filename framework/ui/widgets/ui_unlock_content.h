#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/data/definitions/unlock_content_asset.h"

namespace zemko {

/// One thing that a stat level unlocks: its name, and its own view or else its icon.
class UIUnlockContent : public Component, public BaseUIData<const UnlockContentDetail*> {
    Q_OBJECT
    QML_ELEMENT
    /// Plain, or the id of a text.
    Q_PROPERTY(QString displayName MEMBER displayName NOTIFY changed)
    /// Empty while the content's own view is shown.
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QQuickItem* prefabContainer MEMBER prefabContainer)

public:
    void SetData(const UnlockContentDetail* const& detail) override;

signals:
    void changed();

private:
    QString displayName;
    QUrl icon;
    QQuickItem* prefabContainer = nullptr;
    QPointer<QQuickItem> uiPrefab;
};

class UIUnlockContents : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)

public:
    void SetData(std::vector<const UnlockContentDetail*> contents) {
        listContainer.SetList(container, std::move(contents));
    }
    /// Also the hidden ones.
    std::vector<UIUnlockContent*> UnlockContents() { return FindInTree<UIUnlockContent>(this); }

private:
    QQuickItem* container = this;
    UIListContainer<const UnlockContentDetail*, UIUnlockContent> listContainer;
};

} // namespace zemko

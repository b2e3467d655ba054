#pragma once

#include "app/backend/config/screen_records.h"
#include "framework/core/scene/prefab.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// Told a chip's text and whether it is selected.
using ChipCallback = std::function<void(const QString&, bool)>;

/// A short text that a tap selects or unselects.
class UITextItem : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER UIText NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER isSelected NOTIFY changed)
    /// One of several choices: a tap always selects it, after reporting the state that it had.
    Q_PROPERTY(bool isTogle MEMBER IsTogle)
    Q_PROPERTY(bool isLockClick MEMBER IsLockClick NOTIFY changed)

public:
    void SetUp(const UITextData& data, bool selected, bool isSetTextUI);
    void SetTextData(const UITextData& data, bool selected) { SetUp(data, selected, false); }
    void SetStatus(bool selected);
    void ResetUI() { SetStatus(false); }
    void AddActionOnclick(ChipCallback callback) { Onclick = std::move(callback); }
    void OnShow() { setVisible(true); }
    void OnHide() { setVisible(false); }

    Q_INVOKABLE void OnClick();

    bool IsTogle = false;
    bool IsLockClick = false;
    bool isSelected = false;

signals:
    void changed();

private:
    void Report();

    QString UIText;
    UITextData textData;
    ChipCallback Onclick;
};

/// Fills `container` with copies of `itemTemplate`.
class ChipContainer : public zemko::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate)

protected:
    /// Throws when the template is no T.
    template <class T>
    T& Append() {
        return dynamic_cast<T&>(*Prefab(itemTemplate).Instantiate(container));
    }

private:
    QQuickItem* container = nullptr;
    QQmlComponent* itemTemplate = nullptr;
};

/// A list of chips that are reused by their data's id, which counts from 0.
class UITextHandler : public ChipContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    void AddItem(const UITextData& data, ChipCallback callback, bool isSelected);
    void AddList(const std::vector<UITextData>& datas, const ChipCallback& callback);
    /// The same for bare texts, of which `selected` is shown so.
    void AddTexts(const QStringList& texts, const ChipCallback& callback = {},
                  const QString& selected = {});
    void HideAllItem();
    void ResetItem();

private:
    QList<UITextItem*> uITextItems;
};

class UITextRowItem : public ChipContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    void AddItem(const UITextData& data, bool isSelected, ChipCallback callback);
    void OnShow() { setVisible(true); }
    void OnHide() { setVisible(false); }
};

/// A stack of chip rows. It only ever grows.
class GroupTextHandler : public ChipContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One row. The chips whose text is in `checkList` are selected.
    void AddItem(const QStringList& entries, const QStringList& checkList,
                 const ChipCallback& callback);
    /// As many rows as PackRows() makes.
    void AddPacked(const QStringList& entries, int widthLimit, const QStringList& checkList = {},
                   const ChipCallback& callback = {});

    /// A row ends with its third text, or once its width reaches the limit. Each text adds its own
    /// length to the width, and that of the text after it.
    static QList<QStringList> PackRows(const QStringList& texts, int widthLimit);
};

} // namespace vela

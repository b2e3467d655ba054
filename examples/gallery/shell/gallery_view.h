#pragma once

#include "framework/ui/screens/base_view.h"

#include <QQmlComponent>

namespace vela {

/// The root of a file <Name>Page.qml: an entry of the gallery's list. The one item inside it is
/// made each time the page is opened, and fills the space below the header.
class GalleryPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString summary MEMBER summary NOTIFY changed)
    Q_PROPERTY(QString iconName MEMBER iconName NOTIFY changed)
    Q_PROPERTY(Section section MEMBER section NOTIFY changed)
    Q_PROPERTY(QQmlComponent* content MEMBER content NOTIFY changed)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    /// In the order of the list.
    enum Section { Toolkit, Scene, Tutorials, Rewards, Features, Cloud, Monetization, App, Legacy };
    Q_ENUM(Section)

    QString title;
    QString summary;
    QString iconName;
    Section section = Toolkit;
    QQmlComponent* content = nullptr;

signals:
    void changed();
};

/// The list of pages, and the one that is open.
class GalleryView : public zemko::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> pages READ Pages NOTIFY pagesChanged)
    Q_PROPERTY(vela::GalleryPage* current MEMBER current NOTIFY currentChanged)

public:
    /// Of every page file in the gallery's module: "Tabs" for TabsPage.qml.
    static QStringList PageNames();

    QList<QObject*> Pages() const { return {pages.begin(), pages.end()}; }
    Q_INVOKABLE void Open(vela::GalleryPage* page);
    Q_INVOKABLE void ClosePage() { Open(nullptr); }
    Q_INVOKABLE void ShowControls();

signals:
    void pagesChanged();
    void currentChanged();

protected:
    void OnCreate() override;
    /// A page holds records, which do not outlive a logout.
    void OnHide() override { ClosePage(); }

private:
    void LoadPage(const QString& pageName);

    QList<GalleryPage*> pages;
    GalleryPage* current = nullptr;
};

} // namespace vela

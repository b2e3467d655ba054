#pragma once

#include "platform/engine/scene/popups.h"

namespace zemko {

/// Stands in for the store's payment screen.
class TestPurchaseSheet : public UIPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY offerChanged)
    Q_PROPERTY(QString price READ Price NOTIFY offerChanged)
    Q_PROPERTY(QString period READ Period NOTIFY offerChanged)
    Q_PROPERTY(QString replaces READ Replaces NOTIFY offerChanged)
    Q_PROPERTY(bool canDecline READ CanDecline NOTIFY offerChanged)

public:
    enum Answer { Cancelled, Bought, Declined };
    Q_ENUM(Answer)

    struct Offer {
        QString title;
        QString price;
        /// Empty unless it is a subscription.
        QString period;
        /// The title of the subscription that it takes the place of.
        QString replaces;
        bool canDecline = false;
    };

    /// Ends when the sheet has closed.
    static Task<Answer> Ask(Offer offer);

    Q_INVOKABLE void Choose(zemko::TestPurchaseSheet::Answer choice);

signals:
    void offerChanged();

private:
    QString Title() const { return offer.title; }
    QString Price() const { return offer.price; }
    QString Period() const { return offer.period; }
    QString Replaces() const { return offer.replaces; }
    bool CanDecline() const { return offer.canDecline; }

    Offer offer;
    Answer answer = Cancelled;
};

} // namespace zemko

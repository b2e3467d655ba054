#pragma once

#include "platform/base/json.h"
#include "platform/engine/scene/popups.h"

namespace zemko {

/// A made-up account that every provider's stand-in offers.
struct TestAccount {
    /// Those of GameAssets/TestAccounts.json.
    static std::vector<TestAccount> All();
    static std::optional<TestAccount> Find(const QString& id);

    /// What the local services take as a provider's token.
    QString Token() const;

    QString id;
    QString name;
    QString email;
};
BOOST_DESCRIBE_STRUCT(TestAccount, (), (id, name, email))

/// The settings "TestAccounts".
struct TestAccounts {
    std::vector<TestAccount> accounts;
};
BOOST_DESCRIBE_STRUCT(TestAccounts, (), (accounts))

/// Stands in for a provider's sign-in screen.
class TestAccountSheet : public UIPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString provider MEMBER provider NOTIFY providerChanged)
    Q_PROPERTY(QVariantList accounts READ Accounts CONSTANT)

public:
    /// Ends when the sheet has closed; none when it was cancelled.
    static Task<std::optional<TestAccount>> Ask(QString provider);

    Q_INVOKABLE void Choose(const QString& accountId);

signals:
    void providerChanged();

private:
    QVariantList Accounts() const { return Json::Write(offered).toArray().toVariantList(); }

    QString provider;
    std::vector<TestAccount> offered = TestAccount::All();
    std::optional<TestAccount> chosen;
};

} // namespace zemko

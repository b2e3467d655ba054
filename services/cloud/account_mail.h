#pragma once

#include "services/cloud/account_store.h"

namespace zemko::services {

/// Verification and reset mails, as files in <data folder>/mail, the pages their links open, and a
/// mailbox page at "/mail" that shows them all, newest first. A person reads these in a browser,
/// so every answer is a page, a failure too: it says what happened and what to do.
class AccountMail {
public:
    AccountMail(Host& host, AccountStore& accounts);

    void SendVerification(const Account& account);
    void SendPasswordReset(const Account& account);

private:
    QString Folder() const;
    void Send(const Account& account, const QString& subject, const QString& link);
    std::optional<Account> FindAccount(const Request& request, AccountStore::Purpose purpose);

    Response Mailbox(const Request& request);
    Response Verify(const Request& request);
    Response AskForPassword(const Request& request);
    Response ResetPassword(const Request& request);

    Host& host;
    AccountStore& accounts;
};

} // namespace zemko::services

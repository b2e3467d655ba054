#pragma once

#include "services/cloud/account_store.h"

namespace zemko::services {

/// Verification and reset mails, as files in <data folder>/mail, and the pages their links open.
class AccountMail {
public:
    AccountMail(Host& host, AccountStore& accounts);

    void SendVerification(const Account& account);
    void SendPasswordReset(const Account& account);

private:
    void Send(const Account& account, const QString& subject, const QString& link);
    Account RequireAccount(const Request& request, AccountStore::Purpose purpose);

    Response Verify(const Request& request);
    Response AskForPassword(const Request& request);
    Response ResetPassword(const Request& request);

    Host& host;
    AccountStore& accounts;
};

} // namespace zemko::services

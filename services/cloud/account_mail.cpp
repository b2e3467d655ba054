#include "services/cloud/account_mail.h"

#include "platform/base/files.h"

#include <QDir>

#include <cstdio>

namespace zemko::services {
namespace {

using Purpose = AccountStore::Purpose;

const QString kVerifyPage = "/account/verify";
const QString kResetPage = "/account/reset";
const QString kMailbox = "/mail";

Response Page(const QString& title, const QString& content) {
    const QString page = "<!doctype html><title>%1</title>"
                         "<body style='font-family:sans-serif;margin:4em auto;max-width:28em'>"
                         "<h1>%1</h1>%2</body>";
    return Response::Bytes("text/html; charset=utf-8", page.arg(title, content).toUtf8());
}

/// One mail, escaped, with its link made one to click.
QString MailEntry(const QString& mail) {
    QString entry;
    for (const QString& line : mail.trimmed().split('\n')) {
        const QString text = line.toHtmlEscaped();
        entry += line.startsWith("http://") || line.startsWith("https://")
                     ? "<a href=\"" + text + "\">" + text + "</a>\n"
                     : text + '\n';
    }
    return "<pre style='white-space:pre-wrap'>" + entry + "</pre><hr>";
}

} // namespace

AccountMail::AccountMail(Host& host, AccountStore& accounts) : host(host), accounts(accounts) {
    host.router.Get(kVerifyPage, std::bind_front(&AccountMail::Verify, this));
    host.router.Get(kResetPage, std::bind_front(&AccountMail::AskForPassword, this));
    host.router.Post(kResetPage, std::bind_front(&AccountMail::ResetPassword, this));
    host.router.Get(kMailbox, std::bind_front(&AccountMail::Mailbox, this));
}

void AccountMail::SendVerification(const Account& account) {
    Send(account, "Verify your e-mail address",
         kVerifyPage + "?oobCode=" + accounts.IssueSecret(account.localId, Purpose::VerifyEmail));
}

void AccountMail::SendPasswordReset(const Account& account) {
    Send(account, "Reset your password",
         kResetPage + "?oobCode=" + accounts.IssueSecret(account.localId, Purpose::ResetPassword));
}

QString AccountMail::Folder() const {
    return host.options.dataDir + "/mail";
}

void AccountMail::Send(const Account& account, const QString& subject, const QString& link) {
    // The folder is the app's: a link put at it is not written through.
    const QString path = QString("%1/%2-%3.txt")
                             .arg(Files::OwnFolder(host.options.dataDir, "mail"),
                                  host.clock.Now().toString("yyyyMMdd-HHmmss-zzz"), RandomId(4));
    Files::Write(path,
                 QString("To: %1\nSubject: %2\n\nOpen this link while Vela is running:\n\n%3\n")
                     .arg(account.email, subject, host.Url(link))
                     .toUtf8());
    // Not through the log, which a launch profile may switch off.
    std::printf("%s: the mail is in %s\n", qUtf8Printable(subject), qUtf8Printable(path));
    std::fflush(stdout);
}

Account AccountMail::RequireAccount(const Request& request, Purpose purpose) {
    if (const auto account = accounts.FindBySecret(request.Query().value("oobCode"), purpose))
        return *account;
    throw HttpError(400, "INVALID_OOB_CODE : This link has expired or was used already");
}

Response AccountMail::Mailbox(const Request&) {
    QString mails;
    const QDir folder(Folder());
    for (const QFileInfo& file :
         folder.entryInfoList({"*.txt"}, QDir::Files, QDir::Name | QDir::Reversed))
        mails += MailEntry(QString::fromUtf8(Files::Read(file.filePath())));
    return Page("Mail", mails.isEmpty() ? "<p>No mail yet.</p>" : mails);
}

Response AccountMail::Verify(const Request& request) {
    host.store.Transact([&](Database&) {
        Account account = RequireAccount(request, Purpose::VerifyEmail);
        account.emailVerified = true;
        accounts.Save(account);
    });
    return Page("Your address is verified", "<p>You can sign in now.</p>");
}

Response AccountMail::AskForPassword(const Request& request) {
    const Account account = RequireAccount(request, Purpose::ResetPassword);
    return Page("Reset your password",
                "<form method=post><p><label>New password for " + account.email.toHtmlEscaped() +
                    "<br><input type=password name=newPassword minlength=6 required autofocus>"
                    "</label></p><button>Save</button></form>");
}

Response AccountMail::ResetPassword(const Request& request) {
    const QString hash = accounts.HashPassword(request.Form().value("newPassword"));
    host.store.Transact([&](Database&) {
        Account account = RequireAccount(request, Purpose::ResetPassword);
        account.emailVerified = true;
        accounts.SetPassword(account, hash);
    });
    return Page("Your password is changed", "<p>You can sign in now.</p>");
}

} // namespace zemko::services

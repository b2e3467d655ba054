/*
 * Writes account mails as text files and serves the web pages that belong to them. Sending issues
 * a secret through the account store and puts it into a link; opening the link brings the secret
 * back as `oobCode`, and the store finds the account by it. Verifying leaves the secret in place,
 * while setting a new password deletes it, so a reset link works once. The handlers build their
 * answers inside `AsPage`, which turns exceptions into pages, and requests refused before a
 * handler runs get `RefusalPage`.
 */
#include "services/cloud/account_mail.h"

#include "platform/base/files.h"
#include "platform/base/log.h"

#include <QDir>

#include <cstdio>

namespace zemko::services {
namespace {

using Purpose = AccountStore::Purpose;

const QString kVerifyPage = "/account/verify";
const QString kResetPage = "/account/reset";
const QString kMailbox = "/mail";
/// A mail that the services write is a few lines.
constexpr qint64 kMostMailBytes = 64 * 1024;

// `content` goes in as markup, so a caller must escape text that comes from a request, an account
// or a mail.
Response Page(const QString& title, const QString& content, int status = 200) {
    const QString page = "<!doctype html><title>%1</title>"
                         "<body style='font-family:sans-serif;margin:4em auto;max-width:28em'>"
                         "<h1>%1</h1>%2</body>";
    // Both values are put in by one call, so a "%2" inside the title or the content stays as it
    // is. Two chained calls would replace it.
    Response answer =
        Response::Bytes("text/html; charset=utf-8", page.arg(title, content).toUtf8());
    answer.status = status;
    return answer;
}

// It is built from kMailbox when the program starts, so it must stand below it: constants in one
// source file are set up in the order they are written.
const QString kAskForAMail = "ask Vela for a new mail: in its e-mail sign-in, tap "
                             "\u201cForgot your password?\u201d, and open the newest mail in "
                             "<a href=\"" +
                             kMailbox + "\">the mailbox</a>.";

/// A link whose code is not, or no longer, one that opens an account.
Response UnusableLink(AccountStore::Purpose purpose) {
    // The texts differ because the links do: a reset link is gone after its use, but a
    // verification link works again until it expires, so "used already" would be wrong for it.
    return purpose == Purpose::ResetPassword
               ? Page("This link cannot be used",
                      "<p>It was used already, or it has expired: a link from a mail works once, "
                      "for three days.</p><p>To set a new password, " +
                          kAskForAMail + "</p>",
                      400)
               : Page("This link cannot be used",
                      "<p>It has expired (a link from a mail works for three days), or its "
                      "account is gone.</p><p>If you verified your address before, you can sign "
                      "in. If not, " +
                          kAskForAMail +
                          " Its link verifies your address as you set a password.</p>",
                      400);
}

/// A request for one of the pages that is refused before it reaches the page: its address is too
/// long, say, or its form too large.
Response RefusalPage(const HttpError& error) {
    return Page("This page cannot be opened",
                "<p>" + error.Message().toHtmlEscaped() +
                    ".</p><p>Open the link as its mail gives it, or " + kAskForAMail + "</p>",
                error.Status());
}

/// What `answer` gives, or a page titled `failed` that says why it could not: the disk, or a fault
/// of the services'.
Response AsPage(const QString& failed, const std::function<Response()>& answer) {
    try {
        // The work must happen inside this call, since exceptions thrown before or after it do not
        // become a page.
        return answer();
    } catch (const HttpError& error) {
        return Page(failed, "<p>" + error.Message().toHtmlEscaped() + "</p>", error.Status());
    } catch (const std::exception& error) {
        // A storage fault gets its own advice and status 507, and does not reach the log call
        // below, which is for faults that the page cannot explain.
        if (const auto fault = StorageFault(error))
            return Page(failed,
                        "<p>" + *fault +
                            ".</p><p>Open this link again once the disk can take it.</p>",
                        507);
        Log::Exception(std::current_exception());
        return Page(failed,
                    "<p>Something went wrong on this computer. Open the link again; if it fails "
                    "again, the log of Vela says why.</p>",
                    500);
    }
}

// The form names no action, so the browser posts it to the address it was opened at. The `oobCode`
// in that address comes along, and ResetPassword finds the account by it again.
QString PasswordForm(const Account& account, const QString& complaint = {}) {
    return (complaint.isEmpty() ? "" : "<p><strong>" + complaint + "</strong></p>") +
           "<form method=post><p><label>New password for " + account.email.toHtmlEscaped() +
           "<br><input type=password name=newPassword minlength=6 required autofocus>"
           "</label></p><button>Save</button></form>";
}

/// One mail, escaped, with its link made one to click.
QString MailEntry(const QString& mail) {
    QString entry;
    // Send puts the link on a line of its own, so looking at the start of each line is enough to
    // find it. The test reads the raw line, but the escaped text is what goes into the page, also
    // inside the attribute.
    for (const QString& line : mail.trimmed().split('\n')) {
        const QString text = line.toHtmlEscaped();
        entry += line.startsWith("http://") || line.startsWith("https://")
                     ? "<a href=\"" + text + "\">" + text + "</a>\n"
                     : text + '\n';
    }
    return "<pre style='white-space:pre-wrap'>" + entry + "</pre><hr>";
}

} // namespace

// The routes keep a plain pointer to this object, so it must stay in place for as long as the
// router answers.
AccountMail::AccountMail(Host& host, AccountStore& accounts) : host(host), accounts(accounts) {
    host.router.Get(kVerifyPage, std::bind_front(&AccountMail::Verify, this));
    host.router.Get(kResetPage, std::bind_front(&AccountMail::AskForPassword, this));
    host.router.Post(kResetPage, std::bind_front(&AccountMail::ResetPassword, this));
    host.router.Get(kMailbox, std::bind_front(&AccountMail::Mailbox, this));
    // Requests that the router refuses for these three addresses are answered as pages as well.
    for (const QString& page : {kVerifyPage, kResetPage, kMailbox})
        host.router.AnswerInPages(page, RefusalPage);
}

void AccountMail::SendVerification(const Account& account) {
    Send(account, "Verify your e-mail address",
         kVerifyPage + "?oobCode=" + accounts.IssueSecret(account.localId, Purpose::VerifyEmail));
}

// A new mail does not cancel earlier ones: their links work until they expire or until a password
// is set, which deletes them together.
void AccountMail::SendPasswordReset(const Account& account) {
    Send(account, "Reset your password",
         kResetPage + "?oobCode=" + accounts.IssueSecret(account.localId, Purpose::ResetPassword));
}

QString AccountMail::Folder() const {
    return host.options.dataDir + '/' + Host::kMailFolder;
}

// The name starts with the time, from the year down to the millisecond, so sorting by name sorts
// by age, and Mailbox relies on this. The random end keeps two mails of the same millisecond
// apart.
void AccountMail::Send(const Account& account, const QString& subject, const QString& link) {
    // The folder is the app's: a link put at it is not written through.
    const QString path = QString("%1/%2-%3.txt")
                             .arg(Files::OwnFolder(host.options.dataDir, Host::kMailFolder),
                                  host.clock.Now().toString("yyyyMMdd-HHmmss-zzz"), RandomId(4));
    Files::Write(path,
                 QString("To: %1\nSubject: %2\n\nOpen this link while Vela is running:\n\n%3\n")
                     .arg(account.email, subject, host.Url(link))
                     .toUtf8());
    // Not through the log, which a launch profile may switch off.
    std::printf("%s: the mail is in %s\n", qUtf8Printable(subject), qUtf8Printable(path));
    // Output into a pipe or a file is buffered, so without the flush the line could stay unseen
    // for a long time.
    std::fflush(stdout);
}

// Only looks the secret up and does not use it up. A request without a code is searched for like
// one with an unknown code.
std::optional<Account> AccountMail::FindAccount(const Request& request, Purpose purpose) {
    return accounts.FindBySecret(request.Query().value("oobCode"), purpose);
}

Response AccountMail::Mailbox(const Request&) {
    return AsPage("The mail cannot be shown", [&] {
        QString mails;
        // Names in reverse order put the newest mail first. The System filter lets odd entries
        // such as FIFOs and broken links into the list; without it they would be passed over with
        // no line in the log.
        const QDir folder(Folder());
        // What is not a mail of the services' own (a link, another user's file, a FIFO) is
        // neither shown nor followed: Files::Read refuses it, and logs it with its path.
        for (const QFileInfo& file : folder.entryInfoList({"*.txt"}, QDir::Files | QDir::System,
                                                          QDir::Name | QDir::Reversed)) {
            try {
                // The catch is inside the loop, so one unreadable or oversized mail is left out
                // and the others are still shown.
                mails += MailEntry(QString::fromUtf8(Files::Read(file.filePath(), kMostMailBytes)));
            } catch (const Error&) {
            }
        }
        return Page("Mail", mails.isEmpty() ? "<p>No mail yet.</p>" : mails);
    });
}

Response AccountMail::Verify(const Request& request) {
    return AsPage("Your address is not verified", [&] {
        // Finding and saving share one transaction because Save writes the whole account: a change
        // made by someone else between the two would be lost.
        const bool verified = host.store.Transact([&](Database&) {
            std::optional<Account> account = FindAccount(request, Purpose::VerifyEmail);
            if (account) {
                // The secret stays, so a second click on the same link shows the same success and
                // not an error.
                account->emailVerified = true;
                accounts.Save(*account);
            }
            return account.has_value();
        });
        return verified ? Page("Your address is verified", "<p>You can sign in now.</p>")
                        : UnusableLink(Purpose::VerifyEmail);
    });
}

Response AccountMail::AskForPassword(const Request& request) {
    return AsPage("Your password cannot be reset", [&] {
        // Showing the form changes nothing, so the page can be reloaded; the link is used up only
        // when the new password is saved.
        const std::optional<Account> account = FindAccount(request, Purpose::ResetPassword);
        return account ? Page("Reset your password", PasswordForm(*account))
                       : UnusableLink(Purpose::ResetPassword);
    });
}

Response AccountMail::ResetPassword(const Request& request) {
    return AsPage("Your password is not changed", [&] {
        // This first look turns a dead link away before the costly hashing, and supplies the
        // address that the form shows again after a complaint.
        const std::optional<Account> found = FindAccount(request, Purpose::ResetPassword);
        if (!found)
            return UnusableLink(Purpose::ResetPassword);
        const QString password = request.Form().value("newPassword");
        // The length is checked here so that the person gets the form back with a sentence;
        // HashPassword would throw its error code for the app instead.
        if (password.size() < AccountStore::kMinPasswordLength)
            return Page("Reset your password",
                        PasswordForm(*found, QString("A password needs %1 characters at least.")
                                                 .arg(AccountStore::kMinPasswordLength)),
                        400);
        // Hashing is slow on purpose, so it is done before the transaction and does not hold the
        // database meanwhile.
        const QString hash = accounts.HashPassword(password);
        const bool changed = host.store.Transact([&](Database&) {
            // Once more, now alone: the same link may have been used meanwhile.
            std::optional<Account> account = FindAccount(request, Purpose::ResetPassword);
            if (account) {
                // Whoever opened the link has read the mail, which proves the address too. The
                // flag must be set before SetPassword, because that call saves the account.
                account->emailVerified = true;
                accounts.SetPassword(*account, hash);
            }
            return account.has_value();
        });
        // Of two requests with the same link, the second finds the secret deleted by the first and
        // gets the page for a used link.
        return changed ? Page("Your password is changed", "<p>You can sign in now.</p>")
                       : UnusableLink(Purpose::ResetPassword);
    });
}

} // namespace zemko::services

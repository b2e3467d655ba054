/*
 * Walks through the account pages as a user would: registering, verifying, signing in, changing a
 * password and inviting a friend. The journeys press buttons and fill in fields by object name,
 * and wait for a text or for a form to go before the next step, since each step builds on the form
 * that the last one left open. Mail links, oversized answers and a friend's arrival are brought
 * about by the tests themselves.
 */
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/device/application_ext.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "platform/ports/cloud/cloud_documents.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class AccountsJourney : public GalleryJourney {
protected:
    /// A form takes the keys in its first field as it opens.
    void ExpectFocused(const QString& field) {
        EXPECT_TRUE(Eventually([&] { return Find(field)->hasActiveFocus(); }))
            << field.toStdString();
    }

    // Waits until the message is gone, so that the next click meets the form beneath. A failed
    // ASSERT leaves only this method, and the calling test runs on.
    void CloseMessage(const QString& text) {
        ASSERT_TRUE(TextAppears(text)) << text.toStdString();
        Click("okButton");
        ASSERT_TRUE(Disappears("okButton"));
    }

    const QString email = "kim@example.com";
};

TEST_F(AccountsJourney, RegisterVerifySignInAndChangeThePassword) {
    OpenPage("Accounts");
    Click("signInByEmailButton");
    ExpectFocused("SignInByEmail/emailField");
    Click("createAccountButton");
    Find("createButton");
    ExpectFocused("CreateAccount/emailField");
    Type("emailField", email);
    // Five characters, one short of the minimum, so no account is made and the form stays open.
    Type("passwordField", "12345");
    Click("createButton");
    ASSERT_TRUE(TextAppears("at least 6"));
    Screenshot("create-account");
    // The hint goes away by itself within about three seconds.
    Advance(3.1);
    EXPECT_FALSE(ShowsText("at least 6"));
    Type("passwordField", "123456");
    Type("rePasswordField", "123456");
    Click("createButton");
    CloseMessage("account is ready");
    // Both forms have an emailField and a passwordField, so the upper form must be gone before the
    // plain names are used for signing in.
    ASSERT_TRUE(Disappears("createButton"));

    Type("emailField", email);
    Type("passwordField", "123456");
    Screenshot("sign-in-by-email");
    // Return sends the form just as its button does.
    PressKey(Qt::Key_Return);
    CloseMessage("not verified");
    // The refused sign-in leaves the form filled in, so after the link is opened the button alone
    // is enough.
    OpenMailLink(email);
    Click("signInButton");
    ASSERT_TRUE(Appears("Splash"));

    OpenPage("Accounts");
    EXPECT_EQ(CloudAuth::Ins().CurrentUser()->email, email);
    Click("changePasswordButton");
    ExpectFocused("oldPasswordField");
    // The old password is wrong on purpose. The other two fields keep their text after the
    // refusal, so only the old one is typed again below.
    for (const char* field : {"oldPasswordField", "newPasswordField", "confirmPasswordField"})
        Type(field, "abcdef");
    Screenshot("change-password");
    Click("changeButton");
    CloseMessage("not your current password");
    Type("oldPasswordField", "123456");
    Click("changeButton");
    CloseMessage("has been changed");
    // Asks for the password anew, which shows that the change took effect beyond the form's
    // message.
    EXPECT_NO_THROW(Await(Authenticate::ReauthenticateWithPassword("abcdef")));
}

TEST_F(AccountsJourney, LeavingBringsTheButtonsBack) {
    OpenPage("Accounts");
    Click("facebookButton");
    Find("test-alex");
    Screenshot("test-account-sheet");
    Click("cancelButton");

    Click("signInByEmailButton");
    Click("forgotPasswordButton");
    Find("resetButton");
    // This journey has registered no account for the address, and the form reports that it could
    // not send.
    Type("emailField", email);
    Click("resetButton");
    ASSERT_TRUE(TextAppears("could not send"));
    Screenshot("forgot-password");
    CloseMessage("could not send");
    // Each Escape closes one form: first the reset form, then the sign-in form, which brings the
    // first buttons back.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("resetButton"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Appears("googleButton"));

    Click("inviteButton");
    ASSERT_TRUE(TextAppears("Copied"));
    EXPECT_TRUE(Clipboard::Paste().contains("/links/"));
}

class LargeAnswerAccountsJourney : public AccountsJourney {
protected:
    // 1,048,576 bytes, small enough for a test to exceed cheaply.
    static constexpr int kLimit = 1 << 20;

    // GoogleTest runs the constructor before SetUp, so the limit is set before any step of the
    // test.
    LargeAnswerAccountsJourney() {
        OverrideSettings("NetSettings", QJsonObject{{"maxBodyBytes", kLimit}});
    }

    void AnswerTooLarge(const QString& route) {
        // The body is 1024 bytes over the limit, so its size alone is enough for a refusal. The
        // override has to be in place before the form is sent.
        Services().router.Override(route, {.body = QByteArray(kLimit + 1024, ' ')});
    }
};

// Each form says its own words for any failure, also where the server sent too much.
TEST_F(LargeAnswerAccountsJourney, EachFormTellsATooLargeAnswerInItsOwnWords) {
    OpenPage("Accounts");
    Click("signInByEmailButton");
    AnswerTooLarge("signInWithPassword");
    Type("SignInByEmail/emailField", email);
    Type("SignInByEmail/passwordField", "123456");
    PressKey(Qt::Key_Return);
    CloseMessage("could not sign you in");

    Click("SignInByEmail/createAccountButton");
    AnswerTooLarge(":signUp");
    Type("CreateAccount/emailField", email);
    Type("passwordField", "123456");
    Type("rePasswordField", "123456");
    Click("createButton");
    CloseMessage("could not create the account");
    // A failure leaves the form open, so it is closed by hand to reach the sign-in form beneath.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("createButton"));

    Click("SignInByEmail/forgotPasswordButton");
    AnswerTooLarge("sendOobCode");
    Type("ForgotPasswordPopup/emailField", email);
    Click("resetButton");
    CloseMessage("could not send the link");
}

TEST_F(AccountsJourney, AFriendWhoJoinedEarnsTheInviterOneReward) {
    OpenPage("Accounts");
    Click("inviteButton");
    ASSERT_TRUE(TextAppears("Copied"));
    EXPECT_FALSE(IsShown("claimInviteButton"));

    // What a friend's first start through the link leaves behind.
    Await(CloudDocuments::Ins().Add("Invite-Rewards/" + UserData::UserId() + "/List",
                                    {{"InvitedId", "a-friend"}}));
    // The friend's entry is written behind the running app's back; after the restart the page
    // counts it.
    Restart();
    OpenPage("Accounts");
    ASSERT_TRUE(TextAppears("joined through your link: 1"));
    // Read before the claim, so the test checks the gain of 100 and does not depend on the opening
    // balance.
    const double coins = UserCurrency::Get(1002)->Value();
    Click("claimInviteButton");
    ASSERT_TRUE(Disappears("claimInviteButton"));
    EXPECT_EQ(UserCurrency::Get(1002)->Value(), coins + 100);
    Screenshot("accounts-invite-claimed");
}

} // namespace
} // namespace vela::test

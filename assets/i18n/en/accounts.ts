<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_INFO_OK"><source></source><translation>OK</translation></message>
    <message id="TXT_EMAIL_INVALID"><source></source><translation>Enter a valid e-mail address.</translation></message>
    <message id="TXT_PASSWORD_EMPTY"><source></source><translation>Enter your password.</translation></message>
    <message id="TXT_AUTH_BACK"><source></source><translation>Back</translation></message>
    <message id="TXT_AUTH_EMAIL"><source></source><translation>E-mail address</translation></message>
    <message id="TXT_AUTH_PASSWORD"><source></source><translation>Password</translation></message>
    <message id="TXT_AUTH_REPEAT_PASSWORD"><source></source><translation>Repeat password</translation></message>
    <message id="TXT_AUTH_OLD_PASSWORD"><source></source><translation>Current password</translation></message>
    <message id="TXT_AUTH_NEW_PASSWORD"><source></source><translation>New password</translation></message>
    <message id="TXT_AUTH_CONTINUE_WITH"><source></source><translation>Continue with %1</translation></message>
    <message id="TXT_AUTH_GUEST"><source></source><translation>Continue as a guest</translation></message>
    <message id="TXT_AUTH_DISK_FAILING"><source></source><translation>Not signed in: disk full or read-only</translation></message>
    <message id="TXT_AUTH_SIGN_IN_TITLE"><source></source><translation>Sign in with e-mail</translation></message>
    <message id="TXT_AUTH_SIGN_IN"><source></source><translation>Sign in</translation></message>
    <message id="TXT_AUTH_FORGOT"><source></source><translation>Forgot your password?</translation></message>
    <message id="TXT_AUTH_LOGIN_FAILED"><source></source><translation>We could not sign you in. Check your e-mail address, your password and your connection.</translation></message>
    <message id="TXT_AUTH_UNVERIFIED"><source></source><translation>Your address is not verified yet. Open the link in the mail we sent you, then sign in again.</translation></message>
    <message id="TXT_AUTH_CREATE"><source></source><translation>Create account</translation></message>
    <message id="TXT_AUTH_OPEN_MAILBOX"><source></source><translation>Open the mailbox</translation></message>
    <message id="TXT_AUTH_CREATED"><source></source><translation>Your account is ready. Open the link in the mail we sent you, then sign in.</translation></message>
    <message id="TXT_AUTH_CREATE_FAILED"><source></source><translation>We could not create the account. This address may have one already.</translation></message>
    <message id="TXT_AUTH_TOO_SHORT"><source></source><translation>A password needs at least 6 characters.</translation></message>
    <message id="TXT_AUTH_NO_MATCH"><source></source><translation>The passwords do not match.</translation></message>
    <message id="TXT_AUTH_RESET_TITLE"><source></source><translation>Reset password</translation></message>
    <message id="TXT_AUTH_RESET_HINT"><source></source><translation>We will send you a link to choose a new password.</translation></message>
    <message id="TXT_AUTH_RESET"><source></source><translation>Send link</translation></message>
    <message id="TXT_AUTH_RESET_SENT"><source></source><translation>The link is on its way. Check your inbox.</translation></message>
    <message id="TXT_AUTH_RESET_FAILED"><source></source><translation>We could not send the link. This address may not have an account.</translation></message>
    <message id="TXT_AUTH_CHANGE"><source></source><translation>Change password</translation></message>
    <message id="TXT_AUTH_CHANGED"><source></source><translation>Your password has been changed.</translation></message>
    <message id="TXT_AUTH_CHANGE_FAILED"><source></source><translation>We could not change your password.</translation></message>
    <message id="TXT_AUTH_WRONG_PASSWORD"><source></source><translation>That is not your current password.</translation></message>
    <message id="TXT_TEST_ACCOUNT_TITLE"><source></source><translation>%1 test sign-in</translation></message>
    <message id="TXT_TEST_ACCOUNT_HINT"><source></source><translation>These accounts are made up, and nothing is sent to %1.</translation></message>
    <message id="TXT_TEST_ACCOUNT_CANCEL"><source></source><translation>Cancel</translation></message>
    <message id="TXT_SHARE_TITLE"><source></source><translation>Share</translation></message>
    <message id="TXT_SHARE_COPIED"><source></source><translation>Copied to the clipboard. Paste it wherever you want to share it.</translation></message>
    <message id="TXT_BOOT_STARTING"><source></source><translation>Starting</translation></message>
    <message id="TXT_BOOT_SIGNING_IN"><source></source><translation>Signing in</translation></message>
    <message id="TXT_BOOT_SYNCING"><source></source><translation>Fetching your data</translation></message>
    <message id="TXT_BOOT_FINISHING"><source></source><translation>Almost there</translation></message>
    <message id="TXT_REMINDER_CHAT"><source></source><translation>Got a question on your mind? Come and ask.</translation></message>
    <message id="TXT_REMINDER_PICTURE"><source></source><translation>Describe a picture and watch it appear.</translation></message>
    <message id="TXT_REMINDER_QUIZ"><source></source><translation>Time for a quick quiz?</translation></message>
</context>
</TS>

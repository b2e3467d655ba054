<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_ACCOUNTS"><source></source><translation>Accounts</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SUMMARY"><source></source><translation>Sign-in, e-mail accounts and invites</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SIGN_IN"><source></source><translation>Sign in</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SIGN_IN_NOTE"><source></source><translation>The gallery starts again as the new user. Mails arrive in services/mail in its data folder, and the local services show them at /mail.</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_PASSWORD"><source></source><translation>Password</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_PASSWORD_NOTE"><source></source><translation>For a user who signed in by e-mail.</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITE"><source></source><translation>Invite a friend</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITE_NOTE"><source></source><translation>Makes your invite link and shares it. Friends who open it are counted at your next start, and earn a reward at 1, 3 and 5.</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SHARE"><source></source><translation>Share my link</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITE_TEXT"><source></source><translation>Come and try Vela!</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITED"><source></source><translation>Friends who joined through your link: %1</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_CLAIM"><source></source><translation>Claim the invite reward</translation></message>
</context>
</TS>

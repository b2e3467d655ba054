<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_ACCOUNTS"><source></source><translation>Accounts</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SUMMARY"><source></source><translation>Sign-in, e-mail accounts and invites</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SIGN_IN"><source></source><translation>Sign in</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SIGN_IN_NOTE"><source></source><translation>The gallery starts again as the new user. Mails arrive in services/mail in its data folder.</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_PASSWORD"><source></source><translation>Password</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_PASSWORD_NOTE"><source></source><translation>For a user who signed in by e-mail.</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITE"><source></source><translation>Invite a friend</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITE_NOTE"><source></source><translation>Makes your invite link and shares it.</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_SHARE"><source></source><translation>Share my link</translation></message>
    <message id="TXT_GALLERY_ACCOUNTS_INVITE_TEXT"><source></source><translation>Come and try Vela!</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_INTRO_SKIP"><source></source><translation>Skip</translation></message>
    <message id="TXT_INTRO_PRIVACY"><source></source><translation>Privacy Policy</translation></message>
    <message id="TXT_INTRO_TERMS"><source></source><translation>Terms of Use</translation></message>
    <message id="TXT_INTRO_VERSION"><source></source><translation>Version</translation></message>
    <message id="TXT_LOGIN_HINT"><source></source><translation>Signing in opens that account, with its own credits and plan.</translation></message>
    <message id="TXT_LOGIN_LINK_HINT"><source></source><translation>To keep the credits and plan you have as a guest, link an account to it instead.</translation></message>
    <message id="TXT_LOGIN_SHOW_PASSWORD"><source></source><translation>Show password</translation></message>
    <message id="TXT_LOGIN_HIDE_PASSWORD"><source></source><translation>Hide password</translation></message>
    <message id="TXT_LINK_ACCOUNT"><source></source><translation>Link account</translation></message>
    <message id="TXT_LINK_HINT"><source></source><translation>Attach a new account to this guest, and its credits and plan stay yours. An account that exists already is opened instead, with its own.</translation></message>
    <message id="TXT_NEW_VERSION"><source></source><translation>New version</translation></message>
    <message id="TXT_NEW_VERSION_DETAIL"><source></source><translation>This version of Vela is too old. Update it to carry on.</translation></message>
    <message id="TXT_UPDATE_NOW"><source></source><translation>Update now</translation></message>
    <message id="TXT_MAINTENANCE"><source></source><translation>Maintenance</translation></message>
    <message id="TXT_SERVER_MAINTENANCE"><source></source><translation>The server is under maintenance. Please come back later.</translation></message>
    <message id="TXT_LOGIN_TITLE"><source></source><translation>Sign-in</translation></message>
    <message id="TXT_LOGIN_OTHER_DEVICE"><source></source><translation>Your account has been signed in on another device.</translation></message>
    <message id="TXT_CLOSE"><source></source><translation>Close</translation></message>
    <message id="TXT_MAIN_CHAT"><source></source><translation>Chat</translation></message>
    <message id="TXT_MAIN_BOTS"><source></source><translation>Bots</translation></message>
    <message id="TXT_MAIN_IMAGE"><source></source><translation>Image</translation></message>
    <message id="TXT_MAIN_PROMPTS"><source></source><translation>Prompts</translation></message>
    <message id="TXT_MAIN_VOICE"><source></source><translation>Voice</translation></message>
    <message id="TXT_MAIN_GAMES"><source></source><translation>Games</translation></message>
    <message id="TXT_MAIN_COMPANIONS"><source></source><translation>Companions</translation></message>
</context>
</TS>

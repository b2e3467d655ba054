<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_ACCOUNT"><source></source><translation>Account</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_SUMMARY"><source></source><translation>The account card, VIP avatars, names and the reload view</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_INFO"><source></source><translation>The user's record</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_RECORD"><source></source><translation>Record</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_INFO_NOTE"><source></source><translation>Both ask the backend, which the gallery does not sign in to, so they show placeholders here.</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_POPUP"><source></source><translation>Account card</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_AVATARS"><source></source><translation>VIP avatars</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_AVATARS_NOTE"><source></source><translation>The last two are for VIP users only.</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_NAME"><source></source><translation>Name and copy buttons</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_COPY_TEXT"><source></source><translation>Copy this text</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_RELOAD"><source></source><translation>Reload</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_RELOAD_NOTE"><source></source><translation>Forgets the user ten seconds later, and starts over.</translation></message>
    <message id="TXT_GALLERY_ACCOUNT_RELOADING"><source></source><translation>Starting over…</translation></message>
</context>
</TS>

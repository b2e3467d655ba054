<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_SETTINGS"><source></source><translation>Settings and flights</translation></message>
    <message id="TXT_GALLERY_SETTINGS_SUMMARY"><source></source><translation>The settings popup, sound switches and currency icons that fly</translation></message>
    <message id="TXT_GALLERY_SETTINGS_POPUP"><source></source><translation>The settings popup</translation></message>
    <message id="TXT_GALLERY_SETTINGS_POPUP_NOTE"><source></source><translation>Opened by its name, "Setting". Its switches are the user's own and are saved at once.</translation></message>
    <message id="TXT_GALLERY_SETTINGS_OPEN"><source></source><translation>Open settings</translation></message>
    <message id="TXT_GALLERY_SETTINGS_FLY"><source></source><translation>Flying currency</translation></message>
    <message id="TXT_GALLERY_SETTINGS_FLY_NOTE"><source></source><translation>Icons burst around the middle of the screen and reach their counter one by one, or burst out of it and vanish.</translation></message>
    <message id="TXT_GALLERY_SETTINGS_FLY_MONEY"><source></source><translation>Coins</translation></message>
    <message id="TXT_GALLERY_SETTINGS_FLY_EXP"><source></source><translation>Stars</translation></message>
    <message id="TXT_GALLERY_SETTINGS_SPEND"><source></source><translation>Spend</translation></message>
    <message id="TXT_GALLERY_SETTINGS_HIDE"><source></source><translation>Hidden after its animation</translation></message>
    <message id="TXT_GALLERY_SETTINGS_HIDE_NOTE"><source></source><translation>The spark hides itself when its animation ends.</translation></message>
    <message id="TXT_GALLERY_SETTINGS_PLAY"><source></source><translation>Play</translation></message>
    <message id="TXT_GALLERY_SETTINGS_IDLE"><source></source><translation>Popups of an earlier game</translation></message>
    <message id="TXT_GALLERY_SETTINGS_IDLE_NOTE"><source></source><translation>Nothing in the app opens these; each waits its turn in the queue.</translation></message>
</context>
</TS>

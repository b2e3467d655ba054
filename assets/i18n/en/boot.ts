<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_SPLASH_NAME"><source></source><translation>Vela</translation></message>
    <message id="TXT_SPLASH_TAGLINE"><source></source><translation>Chat, imagine, create</translation></message>
    <message id="TXT_BOOT_CONNECTING"><source></source><translation>Connecting</translation></message>
    <message id="TXT_BOOT_OFFLINE"><source></source><translation>No connection. Vela will carry on as soon as you are back online.</translation></message>
    <message id="TXT_BOOT_ANOTHER_USERS_SERVER_TITLE"><source></source><translation>Not your server</translation></message>
    <message id="TXT_BOOT_ANOTHER_USERS_SERVER"><source></source><translation>Another user of this computer holds %1, so Vela sent nothing there. Run your own Vela services at that address, or choose another.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_SPLASH_NAME"><source></source><translation>Vela</translation></message>
    <message id="TXT_SPLASH_TAGLINE"><source></source><translation>Chat, imagine, create</translation></message>
    <message id="TXT_BOOT_CONNECTING"><source></source><translation>Connecting</translation></message>
    <message id="TXT_BOOT_OFFLINE"><source></source><translation>No connection. Vela will carry on as soon as you are back online.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_LEGACY_CHAT"><source></source><translation>First chat screen</translation></message>
    <message id="TXT_GALLERY_LEGACY_CHAT_SUMMARY"><source></source><translation>Six modes in one list: chat, roles and four picture roads</translation></message>
    <message id="TXT_GALLERY_LOBBY"><source></source><translation>Prototype lobby</translation></message>
    <message id="TXT_GALLERY_LOBBY_SUMMARY"><source></source><translation>A picture, a prompt and a style, sent as one basic job</translation></message>
</context>
</TS>

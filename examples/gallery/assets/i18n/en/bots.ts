<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_BOTS"><source></source><translation>Bot panels</translation></message>
    <message id="TXT_GALLERY_BOTS_SUMMARY"><source></source><translation>Categories and personalities outside the catalogue</translation></message>
    <message id="TXT_GALLERY_BOTS_CATEGORIES"><source></source><translation>Categories</translation></message>
    <message id="TXT_GALLERY_BOTS_CATEGORIES_NOTE"><source></source><translation>A card shows or hides the panel below.</translation></message>
    <message id="TXT_GALLERY_BOTS_OLDER_SPEAK"><source></source><translation>Earlier speak button</translation></message>
    <message id="TXT_GALLERY_BOTS_OLDER_SPEAK_NOTE"><source></source><translation>One fixed voice, no cache: each tap asks for the speech again.</translation></message>
    <message id="TXT_GALLERY_BOTS_OLDER_SPEAK_SAMPLE"><source></source><translation>Xin chào! Rất vui được gặp bạn.</translation></message>
    <message id="TXT_GALLERY_BOTS_PERSONALITIES"><source></source><translation>Personalities</translation></message>
</context>
</TS>

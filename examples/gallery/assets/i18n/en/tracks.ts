<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_PASS"><source></source><translation>Season pass</translation></message>
    <message id="TXT_GALLERY_PASS_SUMMARY"><source></source><translation>Levels earned with XP, free and premium rewards</translation></message>
    <message id="TXT_GALLERY_PASS_WIN"><source></source><translation>Win a match</translation></message>
    <message id="TXT_GALLERY_PASS_PREMIUM"><source></source><translation>Premium pass</translation></message>
    <message id="TXT_GALLERY_PASS_NOTE"><source></source><translation>A match gives 120 XP. The premium pass here is a test: nothing is charged.</translation></message>
    <message id="TXT_GALLERY_PASS_FREE"><source></source><translation>Free</translation></message>
    <message id="TXT_GALLERY_PASS_PREMIUM_SIDE"><source></source><translation>Premium</translation></message>
</context>
</TS>

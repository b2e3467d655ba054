<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_CHEAT_OPEN"><source></source><translation>Developer tools</translation></message>
    <message id="TXT_CHEAT_TITLE"><source></source><translation>Developer tools</translation></message>
    <message id="TXT_CHEAT_FAKE_DATA"><source></source><translation>Canned picture answers</translation></message>
    <message id="TXT_CHEAT_SHOW_TIME"><source></source><translation>Log the countdowns</translation></message>
    <message id="TXT_CHEAT_BANNER"><source></source><translation>Banner ad</translation></message>
    <message id="TXT_CHEAT_CHECK_LOG"><source></source><translation>Log the user</translation></message>
    <message id="TXT_CHEAT_NEXT_TUTORIAL"><source></source><translation>Next step</translation></message>
    <message id="TXT_CHEAT_SAVE_HISTORY"><source></source><translation>Histories</translation></message>
    <message id="TXT_CHEAT_CATEGORY_TEXT"><source></source><translation>Text styles</translation></message>
    <message id="TXT_CHEAT_CATEGORY_IMAGE"><source></source><translation>Image styles</translation></message>
    <message id="TXT_CHEAT_LOGOUT"><source></source><translation>Reset</translation></message>
    <message id="TXT_CHEAT_NUMBER_RANDOM"><source></source><translation>Random ad number</translation></message>
    <message id="TXT_CHEAT_SET"><source></source><translation>Set</translation></message>
    <message id="TXT_CHEAT_NUMBER_NOW"><source></source><translation>Random ad number: %1</translation></message>
</context>
</TS>

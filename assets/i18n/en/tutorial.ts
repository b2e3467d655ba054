<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_TUTORIAL_SKIP"><source></source><translation>Skip</translation></message>
    <message id="TXT_TUTORIAL_OK"><source></source><translation>Got it</translation></message>
    <message id="TXT_TUTORIAL_TAP_TO_CONTINUE"><source></source><translation>Tap to continue</translation></message>
    <message id="TXT_CHEAT_END_TUTORIAL"><source></source><translation>End tutorial</translation></message>
    <message id="TXT_CHEAT_REPLAY"><source></source><translation>Replay</translation></message>
    <message id="TXT_CHEAT_ACTION"><source></source><translation>Action</translation></message>
    <message id="TXT_CHEAT_BATTLE"><source></source><translation>Battle</translation></message>
    <message id="TXT_CHEAT_STAT"><source></source><translation>Stat</translation></message>
    <message id="TXT_TUTORIAL_CHAT_HINT"><source></source><translation>Not sure where to start? Tap a suggestion.</translation></message>
    <message id="TXT_TUTORIAL_CHAT_ANSWER"><source></source><translation>Answers are written as you watch: Stop generating ends one early.</translation></message>
    <message id="TXT_TUTORIAL_PICTURE"><source></source><translation>Words can become pictures too. Open Image to paint one.</translation></message>
</context>
</TS>

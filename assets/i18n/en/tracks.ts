<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_PASS_FINAL"><source></source><translation>Final reward</translation></message>
    <message id="TXT_PASS_FINAL_NOTE"><source></source><translation>Earn it again each time the last level fills up.</translation></message>
    <message id="TXT_PASS_BUTTON"><source></source><translation>Season pass, level %1</translation></message>
    <message id="TXT_PASS_LEVEL"><source></source><translation>Level %1</translation></message>
    <message id="TXT_PASS_REQUIRE"><source></source><translation>{progress} XP to the next level</translation></message>
    <message id="TXT_PASS_SEASON"><source></source><translation>Season {season}</translation></message>
    <message id="TXT_TRACK_NEXT"><source></source><translation>Next</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_REWARD_INFO"><source></source><translation>About %1</translation></message>
    <message id="TXT_REWARD_LOCKED"><source></source><translation>Locked</translation></message>
    <message id="TXT_REWARD_CLAIM"><source></source><translation>Claim</translation></message>
    <message id="TXT_REWARD_CLAIMED"><source></source><translation>Claimed</translation></message>
</context>
</TS>

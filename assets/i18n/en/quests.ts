<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_QUEST_CLAIM"><source></source><translation>Claim</translation></message>
    <message id="TXT_QUEST_GO"><source></source><translation>Go</translation></message>
    <message id="TXT_QUEST_CLAIMED"><source></source><translation>Claimed</translation></message>
    <message id="TXT_QUEST_IN_PROGRESS"><source></source><translation>In progress</translation></message>
    <message id="TXT_QUEST_POINT_REWARD"><source></source><translation>Reward at %1 points</translation></message>
    <message id="TXT_QUEST_GROUP_LOCKED"><source></source><translation>These quests are not open yet.</translation></message>
    <message id="TXT_ACHIEVEMENT_CLAIMED"><source></source><translation>Claimed</translation></message>
    <message id="TXT_ACHIEVEMENT_ALL_DONE"><source></source><translation>Every achievement here is collected.</translation></message>
    <message id="TXT_ONLINE_REWARD_NEXT"><source></source><translation>Next gift</translation></message>
    <message id="TXT_ONLINE_REWARD_READY"><source></source><translation>Ready!</translation></message>
    <message id="TXT_ONLINE_REWARD_OPEN"><source></source><translation>Tap to open</translation></message>
    <message id="TXT_ONLINE_REWARD_CLAIMED"><source></source><translation>%1 of %2 opened today</translation></message>
    <message id="TXT_ONLINE_REWARD_NONE"><source></source><translation>No gifts today. Come back tomorrow.</translation></message>
    <message id="TXT_ONLINE_REWARD_MINUTES"><source></source><translation>{minute} min</translation></message>
    <message id="TXT_PROFILE_ID"><source></source><translation>ID %1</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_LEADERBOARD_LOADING"><source></source><translation>Loading the board…</translation></message>
    <message id="TXT_LEADERBOARD_EMPTY"><source></source><translation>No scores yet</translation></message>
    <message id="TXT_LEADERBOARD_EMPTY_NOTE"><source></source><translation>Scores show up here once players have reported them.</translation></message>
    <message id="TXT_LEADERBOARD_YOU"><source></source><translation>You</translation></message>
    <message id="TXT_LEADERBOARD_RANK_UP"><source></source><translation>Up %1 places!</translation></message>
    <message id="TXT_LEADERBOARD_RANK_CHECKING"><source></source><translation>Checking your rank…</translation></message>
</context>
</TS>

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
    <message id="TXT_LEADERBOARD_DAILY"><source></source><translation>Today</translation></message>
    <message id="TXT_LEADERBOARD_WEEKLY"><source></source><translation>This week</translation></message>
    <message id="TXT_LEADERBOARD_ALL_TIME"><source></source><translation>All time</translation></message>
    <message id="TXT_LEADERBOARD_CURRENT"><source></source><translation>Running period</translation></message>
    <message id="TXT_LEADERBOARD_LAST"><source></source><translation>Period before</translation></message>
    <message id="TXT_LEADERBOARD_TOP"><source></source><translation>Top</translation></message>
    <message id="TXT_LEADERBOARD_AROUND_ME"><source></source><translation>Around me</translation></message>
    <message id="TXT_LEADERBOARD_NO_NAME"><source></source><translation>Unnamed player</translation></message>
</context>
</TS>

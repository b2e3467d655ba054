<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_LEADERBOARD"><source></source><translation>Leaderboard</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_SUMMARY"><source></source><translation>The top of a board a page at a time, the rows around you, score ranges and the climb after a better score</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_PANEL"><source></source><translation>Test panel</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_PANEL_NOTE"><source></source><translation>Pick a period, then the top of the board or the rows around you. The top loads more as you scroll.</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_SCORE"><source></source><translation>Test score: %1</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_ADD"><source></source><translation>Add 10</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_RANK_UP"><source></source><translation>Rank up</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_RANK_UP_NOTE"><source></source><translation>Adds 150 to the test score and reports it for today. A better rank than before plays the climb.</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_SUBMIT"><source></source><translation>Report a better score</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_NO_CLIMB"><source></source><translation>No climb this time: the board had no earlier rank of yours to beat.</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_RANGE"><source></source><translation>Score range</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_RANGE_NOTE"><source></source><translation>The players of all time whose scores lie in a range, both ends included.</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_RANGE_LOW"><source></source><translation>0 to 20,000</translation></message>
    <message id="TXT_GALLERY_LEADERBOARD_RANGE_HIGH"><source></source><translation>40,000 to 50,000</translation></message>
</context>
</TS>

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
    <message id="TXT_GALLERY_TRACKS"><source></source><translation>Reward tracks</translation></message>
    <message id="TXT_GALLERY_TRACKS_SUMMARY"><source></source><translation>A trophy road and a rank that fill as stats grow</translation></message>
    <message id="TXT_GALLERY_TRACKS_RANK"><source></source><translation>Your rank</translation></message>
    <message id="TXT_GALLERY_TRACKS_CHAPTER"><source></source><translation>Finish a chapter</translation></message>
    <message id="TXT_GALLERY_TRACKS_ROAD"><source></source><translation>Trophy road</translation></message>
    <message id="TXT_GALLERY_TRACKS_DUEL"><source></source><translation>Win a duel</translation></message>
    <message id="TXT_GALLERY_TRACKS_PASS"><source></source><translation>Trophy pass</translation></message>
    <message id="TXT_GALLERY_TRACKS_NOTE"><source></source><translation>A chapter gives 60 rank XP and a duel 15 trophies. The trophy pass here is a test: nothing is charged.</translation></message>
    <message id="TXT_GALLERY_TRACKS_TROPHIES"><source></source><translation> trophies</translation></message>
    <message id="TXT_TRACK_STEP_ROOKIE"><source></source><translation>Rookie</translation></message>
    <message id="TXT_TRACK_STEP_CHALLENGER"><source></source><translation>Challenger</translation></message>
    <message id="TXT_TRACK_STEP_CONTENDER"><source></source><translation>Contender</translation></message>
    <message id="TXT_TRACK_STEP_VETERAN"><source></source><translation>Veteran</translation></message>
    <message id="TXT_TRACK_STEP_MASTER"><source></source><translation>Master</translation></message>
    <message id="TXT_TRACK_STEP_LEGEND"><source></source><translation>Legend</translation></message>
    <message id="TXT_GALLERY_LIST_GLIDE"><source></source><translation>Glide to the current one</translation></message>
</context>
</TS>

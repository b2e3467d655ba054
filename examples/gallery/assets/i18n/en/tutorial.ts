<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_TUTORIAL"><source></source><translation>Tutorial</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_SUMMARY"><source></source><translation>A guided tour that resumes after a restart</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_PLAY"><source></source><translation>Play</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_PLAY_NOTE"><source></source><translation>Each plays once. The hint is not forced, and waits for the tour.</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_TOUR"><source></source><translation>Start the tour</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_HINT"><source></source><translation>Show the hint</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_DECK"><source></source><translation>On deck</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_DECK_NOTE"><source></source><translation>Sail hoisted %1 times</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_ANCHOR"><source></source><translation>Weigh anchor</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_SAIL"><source></source><translation>Hoist the sail</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_ANCHOR_STEP"><source></source><translation>First, weigh the anchor.</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_SAIL_STEP"><source></source><translation>Now hoist the sail. It takes two pulls.</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_DONE_STEP"><source></source><translation>That is all. Fair winds!</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_HINT_STEP"><source></source><translation>You can hoist the sail again, or tap anything else.</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_CHEATS"><source></source><translation>Developer controls</translation></message>
    <message id="TXT_GALLERY_TUTORIAL_CHEATS_NOTE"><source></source><translation>These hide themselves until a screen shows them.</translation></message>
</context>
</TS>

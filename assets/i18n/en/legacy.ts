<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_LEGACY_MODE_CHAT"><source></source><translation>Chat</translation></message>
    <message id="TXT_LEGACY_MODE_PERSONALITY"><source></source><translation>Chat in a role</translation></message>
    <message id="TXT_LEGACY_MODE_T2I_BASIC"><source></source><translation>Text to picture</translation></message>
    <message id="TXT_LEGACY_MODE_I2I_BASIC"><source></source><translation>Picture to picture</translation></message>
    <message id="TXT_LEGACY_MODE_T2I_PRO"><source></source><translation>Text to picture, pro</translation></message>
    <message id="TXT_LEGACY_MODE_I2I_PRO"><source></source><translation>Picture to picture, pro</translation></message>
    <message id="TXT_LEGACY_MODES"><source></source><translation>Modes</translation></message>
    <message id="TXT_LEGACY_NOT_READY"><source></source><translation>Tutorials first</translation></message>
    <message id="TXT_LEGACY_NOT_READY_NOTE"><source></source><translation>This screen opens once its chat and picture tutorials have been played.</translation></message>
    <message id="TXT_LEGACY_INTRO"><source></source><translation>Type below to begin. Pick another mode at the top right.</translation></message>
    <message id="TXT_LEGACY_WELCOME"><source></source><translation>Welcome</translation></message>
    <message id="TXT_LEGACY_WELCOME_NOTE"><source></source><translation>Chat with the assistant, talk to a character or make pictures, all in one conversation.</translation></message>
    <message id="TXT_LEGACY_WELCOME_START"><source></source><translation>Start a chat</translation></message>
    <message id="TXT_LEGACY_UPLOAD"><source></source><translation>Choose a picture</translation></message>
    <message id="TXT_LEGACY_SEND"><source></source><translation>Send</translation></message>
    <message id="TXT_LEGACY_STOP"><source></source><translation>Stop</translation></message>
    <message id="TXT_LEGACY_RESULT"><source></source><translation>Result</translation></message>
    <message id="TXT_LEGACY_CLOSE"><source></source><translation>Close</translation></message>
    <message id="TXT_LEGACY_PROMPT"><source></source><translation>Describe the change</translation></message>
    <message id="TXT_LEGACY_PROMPT_DRAW"><source></source><translation>What should it draw?</translation></message>
    <message id="TXT_LEGACY_SCORE"><source></source><translation>Score: %1</translation></message>
    <message id="TXT_LEGACY_ADD_SCORE"><source></source><translation>Add 10</translation></message>
    <message id="TXT_LEGACY_SUBMIT"><source></source><translation>Submit</translation></message>
    <message id="TXT_LEGACY_BOARD_DAY"><source></source><translation>Today</translation></message>
    <message id="TXT_LEGACY_BOARD_WEEK"><source></source><translation>This week</translation></message>
    <message id="TXT_LEGACY_BOARD_ALL"><source></source><translation>All time</translation></message>
    <message id="TXT_LEGACY_BOARD_CENTER"><source></source><translation>Around me</translation></message>
    <message id="TXT_LEGACY_BOARD_TOP"><source></source><translation>Top</translation></message>
    <message id="TXT_LEGACY_BOARD_UI"><source></source><translation>Open the leaderboard</translation></message>
    <message id="TXT_LEGACY_FX_WIN"><source></source><translation>Won</translation></message>
    <message id="TXT_LEGACY_FX_FAIL"><source></source><translation>Lost</translation></message>
    <message id="TXT_LEGACY_FX_STEAL"><source></source><translation>Stolen</translation></message>
</context>
</TS>

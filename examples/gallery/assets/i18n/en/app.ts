<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_THEMED"><source></source><translation>Themed elements</translation></message>
    <message id="TXT_GALLERY_THEMED_SUMMARY"><source></source><translation>The theme switch, and what follows it</translation></message>
    <message id="TXT_GALLERY_THEMED_SWITCH"><source></source><translation>The switch</translation></message>
    <message id="TXT_GALLERY_THEMED_SWITCH_NOTE"><source></source><translation>It changes the profile's theme. Each element below follows in its own way.</translation></message>
    <message id="TXT_GALLERY_THEMED_LABEL"><source></source><translation>Fades</translation></message>
    <message id="TXT_GALLERY_THEMED_TARGETS"><source></source><translation>Switch targets and a button</translation></message>
    <message id="TXT_GALLERY_THEMED_PRESS"><source></source><translation>Hover and press</translation></message>
    <message id="TXT_GALLERY_THEMED_SHRINK"><source></source><translation>Text that shrinks</translation></message>
    <message id="TXT_GALLERY_THEMED_SHRINK_HINT"><source></source><translation>Keep typing</translation></message>
    <message id="TXT_GALLERY_DIALOGS"><source></source><translation>App dialogs</translation></message>
    <message id="TXT_GALLERY_DIALOGS_SUMMARY"><source></source><translation>Questions, notices and waiting</translation></message>
    <message id="TXT_GALLERY_DIALOGS_QUESTIONS"><source></source><translation>Questions</translation></message>
    <message id="TXT_GALLERY_DIALOGS_NOTICES"><source></source><translation>Notices</translation></message>
    <message id="TXT_GALLERY_DIALOGS_ERROR"><source></source><translation>Error</translation></message>
    <message id="TXT_GALLERY_DIALOGS_QUIT"><source></source><translation>Quit</translation></message>
    <message id="TXT_GALLERY_DIALOGS_RATING"><source></source><translation>Rating</translation></message>
    <message id="TXT_GALLERY_DIALOGS_NOTICE"><source></source><translation>Notice</translation></message>
    <message id="TXT_GALLERY_DIALOGS_SUBSCRIBED"><source></source><translation>Plan</translation></message>
    <message id="TXT_GALLERY_DIALOGS_WAIT"><source></source><translation>Wait</translation></message>
    <message id="TXT_GALLERY_DIALOGS_COPIED"><source></source><translation>Copied</translation></message>
</context>
</TS>

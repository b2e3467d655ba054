<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_CONTROLS"><source></source><translation>Controls</translation></message>
    <message id="TXT_GALLERY_CONTROLS_CURRENCY"><source></source><translation>Currency</translation></message>
    <message id="TXT_GALLERY_CONTROLS_AMOUNT"><source></source><translation>Amount</translation></message>
    <message id="TXT_GALLERY_CONTROLS_STAT"><source></source><translation>Stat</translation></message>
    <message id="TXT_GALLERY_CONTROLS_VALUE"><source></source><translation>Value</translation></message>
    <message id="TXT_GALLERY_CONTROLS_SET"><source></source><translation>Set</translation></message>
    <message id="TXT_GALLERY_CONTROLS_ACTION"><source></source><translation>Game action</translation></message>
    <message id="TXT_GALLERY_CONTROLS_ARGUMENT"><source></source><translation>First argument, if any</translation></message>
    <message id="TXT_GALLERY_CONTROLS_REPORT"><source></source><translation>Report</translation></message>
    <message id="TXT_GALLERY_CONTROLS_CLOCK"><source></source><translation>Clock</translation></message>
    <message id="TXT_GALLERY_CONTROLS_MINUTES"><source></source><translation>+10 min</translation></message>
    <message id="TXT_GALLERY_CONTROLS_HOUR"><source></source><translation>+1 hour</translation></message>
    <message id="TXT_GALLERY_CONTROLS_DAY"><source></source><translation>+1 day</translation></message>
    <message id="TXT_GALLERY_ADD"><source></source><translation>Add</translation></message>
</context>
</TS>

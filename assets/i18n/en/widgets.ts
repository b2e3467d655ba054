<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_WIDGET_HAPTIC"><source></source><translation>Vibration</translation></message>
    <message id="TXT_WIDGET_MUSIC"><source></source><translation>Music</translation></message>
    <message id="TXT_WIDGET_SOUND"><source></source><translation>Sound effects</translation></message>
    <message id="TXT_WIDGET_STARS"><source></source><translation>%1 of 5 stars</translation></message>
    <message id="TXT_WIDGET_RATE"><source></source><translation>Rate</translation></message>
    <message id="TXT_WIDGET_DOWNLOADING"><source></source><translation>Downloading the update: %1%</translation></message>
    <message id="TXT_WIDGET_CONFIRM"><source></source><translation>Confirm</translation></message>
</context>
</TS>

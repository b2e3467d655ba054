<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_ADS"><source></source><translation>Ads</translation></message>
    <message id="TXT_GALLERY_ADS_SUMMARY"><source></source><translation>Ad buttons, a native slot and the banner</translation></message>
    <message id="TXT_GALLERY_ADS_NOTE"><source></source><translation>An interstitial waits 90 seconds after the start or the last ad.</translation></message>
    <message id="TXT_GALLERY_ADS_EARNED"><source></source><translation>The reward was earned.</translation></message>
    <message id="TXT_GALLERY_ADS_CLOSED"><source></source><translation>Closed early: no reward.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_TITLE"><source></source><translation>Gallery</translation></message>
    <message id="TXT_GALLERY_THEME"><source></source><translation>Switch the theme</translation></message>
    <message id="TXT_GALLERY_SECTION_TOOLKIT"><source></source><translation>UI toolkit</translation></message>
    <message id="TXT_GALLERY_SECTION_SCENE"><source></source><translation>Scene helpers</translation></message>
    <message id="TXT_GALLERY_SECTION_TUTORIALS"><source></source><translation>Tutorials</translation></message>
    <message id="TXT_GALLERY_SECTION_REWARDS"><source></source><translation>Rewards</translation></message>
    <message id="TXT_GALLERY_SECTION_FEATURES"><source></source><translation>Game features</translation></message>
    <message id="TXT_GALLERY_SECTION_CLOUD"><source></source><translation>Accounts and cloud</translation></message>
    <message id="TXT_GALLERY_SECTION_MONETIZATION"><source></source><translation>Ads and purchases</translation></message>
    <message id="TXT_GALLERY_SECTION_APP"><source></source><translation>App views</translation></message>
    <message id="TXT_GALLERY_SECTION_LEGACY"><source></source><translation>Retired screens</translation></message>
    <message id="TXT_GALLERY_ROW"><source></source><translation>Row %1</translation></message>
</context>
</TS>

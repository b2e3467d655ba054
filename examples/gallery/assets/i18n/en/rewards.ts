<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_REWARDS"><source></source><translation>Rewards</translation></message>
    <message id="TXT_GALLERY_REWARDS_SUMMARY"><source></source><translation>Bundles that fly to their counters</translation></message>
    <message id="TXT_GALLERY_REWARDS_BUNDLE"><source></source><translation>A bundle</translation></message>
    <message id="TXT_GALLERY_REWARDS_BUNDLE_NOTE"><source></source><translation>Tap a reward for its tooltip, or claim them all.</translation></message>
    <message id="TXT_GALLERY_REWARDS_GRANTED"><source></source><translation>What was granted</translation></message>
    <message id="TXT_GALLERY_REWARDS_NOTHING"><source></source><translation>Nothing yet</translation></message>
    <message id="TXT_GALLERY_REWARDS_AGAIN"><source></source><translation>Offer it again</translation></message>
    <message id="TXT_GALLERY_REWARDS_LOCKED"><source></source><translation>A locked step</translation></message>
</context>
</TS>

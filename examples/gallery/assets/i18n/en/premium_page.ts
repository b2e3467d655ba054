<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_PREMIUM"><source></source><translation>Premium</translation></message>
    <message id="TXT_GALLERY_PREMIUM_SUMMARY"><source></source><translation>Credit counters, plan buttons and ad slots</translation></message>
    <message id="TXT_GALLERY_PREMIUM_POPUPS"><source></source><translation>Popups</translation></message>
    <message id="TXT_GALLERY_PREMIUM_COUNTERS"><source></source><translation>Counters and switches</translation></message>
    <message id="TXT_GALLERY_PREMIUM_COUNTERS_NOTE"><source></source><translation>The switches read the subscription flag each time they are shown.</translation></message>
    <message id="TXT_GALLERY_PREMIUM_SUBSCRIBE"><source></source><translation>Subscribe</translation></message>
    <message id="TXT_GALLERY_PREMIUM_UNSUBSCRIBE"><source></source><translation>Unsubscribe</translation></message>
    <message id="TXT_GALLERY_PREMIUM_BUTTONS"><source></source><translation>Plan buttons</translation></message>
    <message id="TXT_GALLERY_PREMIUM_BUTTONS_NOTE"><source></source><translation>Cancel and restore only tell where that is done. A third restore button removes itself.</translation></message>
    <message id="TXT_GALLERY_PREMIUM_SLOTS"><source></source><translation>Ad slots</translation></message>
    <message id="TXT_GALLERY_PREMIUM_SLOTS_NOTE"><source></source><translation>The banner's room is kept for everyone but subscribers, and given back at the next banner event.</translation></message>
    <message id="TXT_GALLERY_PREMIUM_CONTENT"><source></source><translation>The screen's content</translation></message>
    <message id="TXT_GALLERY_PREMIUM_BANNER"><source></source><translation>Banner room</translation></message>
</context>
</TS>

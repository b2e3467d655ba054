<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_PROMOTION"><source></source><translation>Cross-promotion</translation></message>
    <message id="TXT_GALLERY_PROMOTION_SUMMARY"><source></source><translation>Two of the maker's other apps, with cached pictures</translation></message>
    <message id="TXT_GALLERY_PROMOTION_FETCH"><source></source><translation>The list of apps</translation></message>
    <message id="TXT_GALLERY_PROMOTION_FETCHING"><source></source><translation>Asking the game-service server…</translation></message>
    <message id="TXT_GALLERY_PROMOTION_LISTED"><source></source><translation>%1 apps listed. Pictures are kept for 7 days.</translation></message>
    <message id="TXT_GALLERY_PROMOTION_FETCH_BUTTON"><source></source><translation>Fetch the apps</translation></message>
    <message id="TXT_GALLERY_PROMOTION_EMPTY"><source></source><translation>No apps to show</translation></message>
    <message id="TXT_GALLERY_PROMOTION_EMPTY_NOTE"><source></source><translation>The panel shows two apps once more than one is listed.</translation></message>
</context>
</TS>

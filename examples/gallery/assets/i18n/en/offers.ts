<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_OFFERS"><source></source><translation>Offers</translation></message>
    <message id="TXT_GALLERY_OFFERS_SUMMARY"><source></source><translation>Promotions, sales, gifts and limited stock</translation></message>
    <message id="TXT_GALLERY_OFFERS_DAILY"><source></source><translation>Daily deals</translation></message>
    <message id="TXT_GALLERY_STORE"><source></source><translation>Purchases</translation></message>
    <message id="TXT_GALLERY_STORE_SUMMARY"><source></source><translation>Buy buttons, restore and offer triggers</translation></message>
    <message id="TXT_GALLERY_STORE_BUTTONS"><source></source><translation>Buy buttons</translation></message>
    <message id="TXT_GALLERY_STORE_BUTTONS_NOTE"><source></source><translation>A promotion, a lasting purchase and a subscription.</translation></message>
    <message id="TXT_GALLERY_STORE_WAITING"><source></source><translation>Waiting for the store…</translation></message>
    <message id="TXT_GALLERY_STORE_BOUGHT"><source></source><translation>Bought: %1</translation></message>
    <message id="TXT_GALLERY_STORE_FAILED"><source></source><translation>Not bought: %1</translation></message>
    <message id="TXT_GALLERY_STORE_RESTORED"><source></source><translation>Purchases restored: %1</translation></message>
    <message id="TXT_GALLERY_STORE_NOT_RESTORED"><source></source><translation>Nothing could be restored.</translation></message>
    <message id="TXT_GALLERY_STORE_RESTORE"><source></source><translation>Restore</translation></message>
    <message id="TXT_GALLERY_STORE_RESTORE_NOTE"><source></source><translation>Only Apple's store restores. To try it, set the platform in EngineSettings to "Apple".</translation></message>
    <message id="TXT_GALLERY_TRIGGERS"><source></source><translation>Offer trigger</translation></message>
    <message id="TXT_GALLERY_TRIGGERS_NOTE"><source></source><translation>Finish two voyages, then enter the harbour. It fires up to three times in a run.</translation></message>
    <message id="TXT_GALLERY_TRIGGERS_ACTION"><source></source><translation>Finish a voyage</translation></message>
    <message id="TXT_GALLERY_TRIGGERS_LOCATION"><source></source><translation>Enter the harbour</translation></message>
    <message id="TXT_GALLERY_TRIGGERS_OFFER"><source></source><translation>Welcome back, captain</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_TEST_STORE_NO_CHARGE"><source></source><translation>This is a test purchase. No money is charged.</translation></message>
    <message id="TXT_TEST_STORE_ONE_TIME"><source></source><translation>One-time purchase</translation></message>
    <message id="TXT_TEST_STORE_SUBSCRIPTION"><source></source><translation>Subscription</translation></message>
    <message id="TXT_TEST_STORE_REPLACES"><source></source><translation>Replaces %1</translation></message>
    <message id="TXT_TEST_STORE_BUY"><source></source><translation>Buy</translation></message>
    <message id="TXT_TEST_STORE_SUBSCRIBE"><source></source><translation>Subscribe</translation></message>
    <message id="TXT_TEST_STORE_CHANGE"><source></source><translation>Change plan</translation></message>
    <message id="TXT_TEST_STORE_DECLINE"><source></source><translation>Decline the payment</translation></message>
    <message id="TXT_TEST_STORE_CANCEL"><source></source><translation>Cancel</translation></message>
    <message id="TXT_OFFER_LEFT"><source></source><translation>{count} left</translation></message>
    <message id="TXT_OFFER_SALE"><source></source><translation>%1 off</translation></message>
    <message id="TXT_OFFER_X2"><source></source><translation>Double on first purchase</translation></message>
    <message id="TXT_OFFER_READY"><source></source><translation>Ready to claim</translation></message>
    <message id="TXT_OFFER_FREE"><source></source><translation>Free</translation></message>
    <message id="TXT_OFFER_CLAIMED"><source></source><translation>Claimed</translation></message>
    <message id="TXT_OFFER_SOLD_OUT"><source></source><translation>Sold out</translation></message>
    <message id="TXT_OFFER_UNAVAILABLE"><source></source><translation>Unavailable</translation></message>
    <message id="TXT_OFFER_REFRESH"><source></source><translation>New offers in</translation></message>
    <message id="TXT_OFFER_RESTORE"><source></source><translation>Restore purchases</translation></message>
    <message id="TXT_OFFER_PLAN_BASIC"><source></source><translation>Basic weekly</translation></message>
    <message id="TXT_OFFER_PLAN_BASIC_NOTE"><source></source><translation>No banners, and no ads between chats</translation></message>
    <message id="TXT_OFFER_PLAN_WEEKLY"><source></source><translation>Weekly</translation></message>
    <message id="TXT_OFFER_PLAN_WEEKLY_NOTE"><source></source><translation>1,000 credits and no ads</translation></message>
    <message id="TXT_OFFER_PLAN_MONTHLY"><source></source><translation>Monthly</translation></message>
    <message id="TXT_OFFER_PLAN_MONTHLY_NOTE"><source></source><translation>6,000 credits and no ads</translation></message>
    <message id="TXT_OFFER_PLAN_YEARLY"><source></source><translation>Yearly</translation></message>
    <message id="TXT_OFFER_PLAN_YEARLY_NOTE"><source></source><translation>100,000 credits and no ads</translation></message>
</context>
</TS>

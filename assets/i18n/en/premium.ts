<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_PREMIUM_EARN_TITLE"><source></source><translation>Free credits</translation></message>
    <message id="TXT_PREMIUM_EARN_TEXT"><source></source><translation>Watch a short ad, and the credits are yours.</translation></message>
    <message id="TXT_PREMIUM_EARN_WATCH"><source></source><translation>Watch an ad</translation></message>
    <message id="TXT_PREMIUM_PLANS_TITLE"><source></source><translation>Go premium</translation></message>
    <message id="TXT_PREMIUM_PLANS_TEXT"><source></source><translation>More credits every period, and no ads.</translation></message>
    <message id="TXT_PREMIUM_PAGE_WEEKLY"><source></source><translation>Weekly</translation></message>
    <message id="TXT_PREMIUM_PAGE_LONG"><source></source><translation>Best value</translation></message>
    <message id="TXT_PREMIUM_CURRENT_PLAN"><source></source><translation>Your plan</translation></message>
    <message id="TXT_PREMIUM_GET"><source></source><translation>Get premium</translation></message>
    <message id="TXT_PREMIUM_CANCEL"><source></source><translation>Cancel the subscription</translation></message>
    <message id="TXT_PREMIUM_CANCEL_NOTICE"><source></source><translation>Cancel Subscription</translation></message>
    <message id="TXT_PREMIUM_RESTORE_NOTICE"><source></source><translation>Restore Purchase</translation></message>
    <message id="TXT_PREMIUM_RESTORE"><source></source><translation>Restore purchases</translation></message>
    <message id="TXT_PREMIUM_NO_ADS"><source></source><translation>No ads for you</translation></message>
</context>
</TS>

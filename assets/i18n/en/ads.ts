<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_TEST_AD"><source></source><translation>Test ad</translation></message>
    <message id="TXT_TEST_AD_OF"><source></source><translation>Test ad: %1</translation></message>
    <message id="TXT_TEST_AD_INTERSTITIAL"><source></source><translation>interstitial</translation></message>
    <message id="TXT_TEST_AD_APP_OPEN"><source></source><translation>app open</translation></message>
    <message id="TXT_TEST_AD_REWARDED"><source></source><translation>rewarded</translation></message>
    <message id="TXT_TEST_AD_NOTE_REWARDED"><source></source><translation>This stands in for a real ad. Watch it to the end for the reward; closing it now gives nothing.</translation></message>
    <message id="TXT_TEST_AD_NOTE"><source></source><translation>This stands in for a real ad. Nothing is sold, and nobody is tracked.</translation></message>
    <message id="TXT_TEST_AD_COLLECT"><source></source><translation>Collect the reward</translation></message>
    <message id="TXT_TEST_AD_REWARD_IN"><source></source><translation>Reward in %1 s</translation></message>
    <message id="TXT_TEST_AD_CLOSE"><source></source><translation>Close</translation></message>
    <message id="TXT_ADS_NOT_AVAILABLE"><source></source><translation>No ad yet</translation></message>
    <message id="TXT_ADS_WATCH_REWARDED"><source></source><translation>Watch an ad</translation></message>
    <message id="TXT_ADS_SHOW_INTERSTITIAL"><source></source><translation>Show an interstitial</translation></message>
    <message id="TXT_ADS_SHOW_REWARD_INTER"><source></source><translation>Show a rewarded interstitial</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GACHA_SPIN"><source></source><translation>Spin</translation></message>
    <message id="TXT_GACHA_SPIN_FREE"><source></source><translation>Free spin</translation></message>
    <message id="TXT_GACHA_SPIN_MANY"><source></source><translation>Spin %1</translation></message>
    <message id="TXT_GACHA_SPINNING"><source></source><translation>Good luck…</translation></message>
    <message id="TXT_GACHA_SPINS_LEFT"><source></source><translation>%1 spins to go</translation></message>
    <message id="TXT_GACHA_POINT_REWARD"><source></source><translation>Reward at %1 points</translation></message>
    <message id="TXT_GACHA_BOX_OPEN"><source></source><translation>Open this box</translation></message>
    <message id="TXT_GACHA_BOX_OPENED"><source></source><translation>Opened box</translation></message>
    <message id="TXT_GACHA_BOX_PRICE"><source></source><translation>Each box costs</translation></message>
    <message id="TXT_GACHA_WHEEL"><source></source><translation>Lucky wheel</translation></message>
    <message id="TXT_GACHA_BOXES"><source></source><translation>Lucky boxes</translation></message>
    <message id="TXT_GACHA_NONE"><source></source><translation>No game this time</translation></message>
    <message id="TXT_GACHA_ENDS_IN"><source></source><translation>Ends in</translation></message>
</context>
</TS>

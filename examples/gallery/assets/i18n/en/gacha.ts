<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_GACHA"><source></source><translation>Lucky wheel and boxes</translation></message>
    <message id="TXT_GALLERY_GACHA_SUMMARY"><source></source><translation>A wheel with free, single and multiple spins and a point track, then a board of nine boxes</translation></message>
    <message id="TXT_GALLERY_GACHA_ENTRY"><source></source><translation>This period</translation></message>
    <message id="TXT_GALLERY_GACHA_ENTRY_NOTE"><source></source><translation>The wheel and the boxes take turns. Move the clock to see the free spin come back, or the next game.</translation></message>
    <message id="TXT_GALLERY_GACHA_OPENS_WHEEL"><source></source><translation>A screen would open the wheel.</translation></message>
    <message id="TXT_GALLERY_GACHA_OPENS_BOXES"><source></source><translation>A screen would open the boxes.</translation></message>
    <message id="TXT_GALLERY_GACHA_ADD_COINS"><source></source><translation>Add 500 coins</translation></message>
    <message id="TXT_GALLERY_GACHA_NEXT_DAY"><source></source><translation>Next day</translation></message>
    <message id="TXT_GALLERY_GACHA_NEXT_PERIOD"><source></source><translation>Next period</translation></message>
    <message id="TXT_GALLERY_GACHA_WHEEL"><source></source><translation>Lucky wheel</translation></message>
    <message id="TXT_GALLERY_GACHA_WHEEL_NOTE"><source></source><translation>One spin costs 50 coins, five cost 200. Every spin adds a point.</translation></message>
    <message id="TXT_GALLERY_GACHA_BOXES"><source></source><translation>Lucky boxes</translation></message>
    <message id="TXT_GALLERY_GACHA_BOXES_NOTE"><source></source><translation>Each box costs 40 coins and hides one of nine prizes.</translation></message>
    <message id="TXT_GALLERY_GACHA_WON"><source></source><translation>Added to your wallet</translation></message>
</context>
</TS>

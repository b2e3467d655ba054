<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_SHOPS"><source></source><translation>Shops</translation></message>
    <message id="TXT_GALLERY_SHOPS_SUMMARY"><source></source><translation>Wallet, prices and shops that sell for coins</translation></message>
    <message id="TXT_GALLERY_SHOPS_PRICES"><source></source><translation>Prices</translation></message>
    <message id="TXT_GALLERY_SHOPS_PRICES_NOTE"><source></source><translation>A price turns red while the wallet cannot pay it.</translation></message>
    <message id="TXT_GALLERY_SHOPS_EARN"><source></source><translation>Earn 100 coins</translation></message>
    <message id="TXT_GALLERY_SHOPS_SPEND"><source></source><translation>Spend 100 coins</translation></message>
</context>
</TS>

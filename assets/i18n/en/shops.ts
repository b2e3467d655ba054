<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_FREE"><source></source><translation>Free</translation></message>
    <message id="TXT_SHOP_BUY"><source></source><translation>Buy %1 for %2</translation></message>
    <message id="TXT_SHOP_LEFT"><source></source><translation>%1 left</translation></message>
    <message id="TXT_SHOP_UNLIMITED"><source></source><translation>In stock</translation></message>
    <message id="TXT_SHOP_SOLD_OUT"><source></source><translation>Sold out</translation></message>
    <message id="TXT_SHOP_EMPTY"><source></source><translation>Nothing is on sale right now.</translation></message>
</context>
</TS>

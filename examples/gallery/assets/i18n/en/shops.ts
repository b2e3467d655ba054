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
    <message id="TXT_GALLERY_SHOPS_BOUGHT"><source></source><translation>Bought %1</translation></message>
    <message id="TXT_GALLERY_SHOPS_CANT"><source></source><translation>%1 is not for you right now</translation></message>
    <message id="TXT_SHOP_DAILY"><source></source><translation>Daily deals</translation></message>
    <message id="TXT_SHOP_MARKET"><source></source><translation>Market stalls</translation></message>
    <message id="TXT_SHOP_GENERAL"><source></source><translation>General store</translation></message>
    <message id="TXT_SHOP_ITEM_CHEST"><source></source><translation>Sea chest</translation></message>
    <message id="TXT_SHOP_ITEM_GEMS"><source></source><translation>Gems</translation></message>
    <message id="TXT_SHOP_ITEM_TONIC"><source></source><translation>Tonic</translation></message>
    <message id="TXT_SHOP_ITEM_ELIXIR"><source></source><translation>Elixir</translation></message>
    <message id="TXT_SHOP_ITEM_FEATHER"><source></source><translation>Feather</translation></message>
    <message id="TXT_SHOP_ITEM_GIFT"><source></source><translation>Coin gift</translation></message>
    <message id="TXT_SHOP_ITEM_ENERGY"><source></source><translation>Energy</translation></message>
    <message id="TXT_SHOP_ITEM_COINS"><source></source><translation>Coin pouch</translation></message>
    <message id="TXT_SHOP_ITEM_MYSTERY"><source></source><translation>Mystery potion</translation></message>
</context>
</TS>

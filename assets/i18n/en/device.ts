<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_TEST_STORE_TITLE"><source></source><translation>Test store</translation></message>
    <message id="TXT_TEST_STORE_PAGE"><source></source><translation>On a phone, the app's store page would open now.</translation></message>
    <message id="TXT_TEST_STORE_REVIEW"><source></source><translation>On a phone, the store would ask for your rating now.</translation></message>
    <message id="TXT_TEST_STORE_UPDATE"><source></source><translation>On a phone, the store would install the update and restart the app now.</translation></message>
    <message id="TXT_PICKER_UP"><source></source><translation>Up one folder</translation></message>
    <message id="TXT_PICKER_EMPTY"><source></source><translation>No pictures or folders here</translation></message>
    <message id="TXT_ADDRESS_NOT_OPENED_TITLE"><source></source><translation>This address did not open</translation></message>
    <message id="TXT_ADDRESS_NOT_OPENED"><source></source><translation>Nothing on this device opens it, such as a browser. Copy it, and open it where you can.</translation></message>
    <message id="TXT_ADDRESS_COPY"><source></source><translation>Copy the address</translation></message>
    <message id="TXT_ADDRESS_COPIED"><source></source><translation>Copied</translation></message>
</context>
</TS>

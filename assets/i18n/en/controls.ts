<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_CONTROL_CLOSE"><source></source><translation>Close</translation></message>
    <message id="TXT_CONTROL_BACK"><source></source><translation>Back</translation></message>
    <message id="TXT_CONTROL_LOADING"><source></source><translation>Loading</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_FREE"><source></source><translation>Free</translation></message>
</context>
</TS>

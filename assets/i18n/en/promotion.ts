<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_IGP_POLICY"><source></source><translation>Privacy</translation></message>
    <message id="TXT_IGP_OPEN"><source></source><translation>Get it</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_NAVIGATION"><source></source><translation>Navigation</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_SUMMARY"><source></source><translation>Triggers that lead to a tab, row or button</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_START"><source></source><translation>Triggers</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_ROW"><source></source><translation>To a row</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_ROW_NOTE"><source></source><translation>Selects the other tab, then scrolls its list</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_ROW_GO"><source></source><translation>Go to row 12</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_BELL"><source></source><translation>To a button</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_BELL_NOTE"><source></source><translation>Presses the bell twice: as a user would, then without its game event</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_BELL_GO"><source></source><translation>Ring the bell</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_BELL_EVENT"><source></source><translation>Raise its event only</translation></message>
    <message id="TXT_GALLERY_NAVIGATION_BELL_COUNT"><source></source><translation>Presses: %1 · Events: %2</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_TABS"><source></source><translation>Tabs and pages</translation></message>
    <message id="TXT_GALLERY_TABS_SUMMARY"><source></source><translation>A tab bar, and pages that follow a swipe</translation></message>
    <message id="TXT_GALLERY_TABS_SWIPE"><source></source><translation>Swipe</translation></message>
    <message id="TXT_GALLERY_TABS_SWIPE_NOTE"><source></source><translation>Drag to the left for the next page, or tap a tab below. A short drag springs back.</translation></message>
    <message id="TXT_GALLERY_TABS_LIST"><source></source><translation>List</translation></message>
    <message id="TXT_GALLERY_TABS_LIST_NOTE"><source></source><translation>Up and down scrolls, sideways turns the page</translation></message>
    <message id="TXT_GALLERY_TABS_PLAIN"><source></source><translation>Plain tabs</translation></message>
    <message id="TXT_GALLERY_TABS_DAY"><source></source><translation>Day</translation></message>
    <message id="TXT_GALLERY_TABS_DAY_NOTE"><source></source><translation>A plain tab bar changes its page at once. Only the cursor glides.</translation></message>
    <message id="TXT_GALLERY_TABS_NIGHT"><source></source><translation>Night</translation></message>
    <message id="TXT_GALLERY_TABS_NIGHT_NOTE"><source></source><translation>The page that is not shown is disabled, so its timers rest.</translation></message>
</context>
</TS>

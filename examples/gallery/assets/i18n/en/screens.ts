<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_SCREENS"><source></source><translation>Popups and notices</translation></message>
    <message id="TXT_GALLERY_SCREENS_SUMMARY"><source></source><translation>Popups, drawers, toasts and tooltips</translation></message>
    <message id="TXT_GALLERY_POPUPS"><source></source><translation>Popups</translation></message>
    <message id="TXT_GALLERY_POPUPS_NOTE"><source></source><translation>A queued popup waits until the one before it has closed.</translation></message>
    <message id="TXT_GALLERY_POPUPS_QUEUE"><source></source><translation>Queue three</translation></message>
    <message id="TXT_GALLERY_POPUPS_NUMBER"><source></source><translation>Popup %1 of 3</translation></message>
    <message id="TXT_GALLERY_POPUPS_SHEET"><source></source><translation>Sheet</translation></message>
    <message id="TXT_GALLERY_POPUPS_SHEET_NOTE"><source></source><translation>A sheet rises from the bottom. Tap outside it, or press Escape, to close it.</translation></message>
    <message id="TXT_GALLERY_NOTICES"><source></source><translation>Drawer and toast</translation></message>
    <message id="TXT_GALLERY_NOTICES_NOTE"><source></source><translation>Both leave by themselves. Toasts stack.</translation></message>
    <message id="TXT_GALLERY_DRAWER"><source></source><translation>Drawer</translation></message>
    <message id="TXT_GALLERY_DRAWER_NOTE"><source></source><translation>Closes after three seconds</translation></message>
    <message id="TXT_GALLERY_TOAST"><source></source><translation>Toast</translation></message>
    <message id="TXT_GALLERY_TOAST_NOTE"><source></source><translation>Here is a toast</translation></message>
    <message id="TXT_GALLERY_TOOLTIPS"><source></source><translation>Tooltips</translation></message>
    <message id="TXT_GALLERY_TOOLTIPS_NOTE"><source></source><translation>A tooltip leans towards the middle of the screen.</translation></message>
    <message id="TXT_GALLERY_TOOLTIP_TEXT"><source></source><translation>Tap anywhere to close</translation></message>
    <message id="TXT_GALLERY_LEFT"><source></source><translation>Left</translation></message>
    <message id="TXT_GALLERY_MIDDLE"><source></source><translation>Middle</translation></message>
    <message id="TXT_GALLERY_RIGHT"><source></source><translation>Right</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_SAVE_FAILED"><source></source><translation>Not saved: the disk is full or read-only</translation></message>
    <message id="TXT_PREFERENCES_NOT_SAVED"><source></source><translation>Settings not saved: a file is in the way</translation></message>
    <message id="TXT_PREFERENCES_SET_ASIDE"><source></source><translation>Settings could not be read whole: what was there is kept as %1</translation></message>
    <message id="TXT_SERVER_TOO_LARGE"><source></source><translation>The server's answer was too large</translation></message>
    <message id="TXT_SAVE_UNREADABLE"><source></source><translation>Saved data was damaged and set aside</translation></message>
    <message id="TXT_SESSION_KEY_GONE"><source></source><translation>Signed out: your sign-in key is gone</translation></message>
    <message id="TXT_SESSION_KEY_DAMAGED"><source></source><translation>Signed out: your sign-in key is damaged</translation></message>
    <message id="TXT_SESSION_NOT_KEPT"><source></source><translation>Your sign-in cannot be kept on this PC</translation></message>
    <message id="TXT_SAVE_ROWS_SET_ASIDE" numerus="yes"><source></source><translation><numerusform>%n damaged message set aside</numerusform><numerusform>%n damaged messages set aside</numerusform></translation></message>
    <message id="TXT_QUIT_TITLE"><source></source><translation>Leave Vela?</translation></message>
    <message id="TXT_QUIT_QUESTION"><source></source><translation>Your conversations are saved on this device.</translation></message>
    <message id="TXT_RATING_TITLE"><source></source><translation>Enjoying Vela?</translation></message>
    <message id="TXT_RATING_TEXT"><source></source><translation>A rating takes a moment, and helps others find the app.</translation></message>
    <message id="TXT_RATING_BUTTON"><source></source><translation>Rate Vela</translation></message>
    <message id="TXT_SUBSCRIBED_TITLE"><source></source><translation>Your subscription is active</translation></message>
    <message id="TXT_SUBSCRIBED_TEXT"><source></source><translation>Enjoy more credits, and no interruptions.</translation></message>
    <message id="TXT_LOADING_WORKING"><source></source><translation>Working on it…</translation></message>
    <message id="TXT_LOADING_LONGER"><source></source><translation>This is taking longer than usual.</translation></message>
    <message id="TXT_THEME_DARK"><source></source><translation>Dark theme</translation></message>
    <message id="TXT_THEME_ON"><source></source><translation>On</translation></message>
    <message id="TXT_THEME_OFF"><source></source><translation>Off</translation></message>
    <message id="TXT_COPIED"><source></source><translation>Copied</translation></message>
    <message id="TXT_UPLOAD_SELECT"><source></source><translation>Select an image</translation></message>
    <message id="TXT_UPLOAD_UNREADABLE"><source></source><translation>This picture could not be read.</translation></message>
    <message id="TXT_UPLOAD_UNSUPPORTED"><source></source><translation>Vela supports image extensions such as HEIC, HEIF, PNG, JPG, and JPEG.</translation></message>
</context>
</TS>

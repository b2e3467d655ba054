<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_SWITCHERS"><source></source><translation>Switchers</translation></message>
    <message id="TXT_GALLERY_SWITCHERS_SUMMARY"><source></source><translation>Toggles, groups and a radio button</translation></message>
    <message id="TXT_GALLERY_TOGGLES"><source></source><translation>Settings toggles</translation></message>
    <message id="TXT_GALLERY_TOGGLES_NOTE"><source></source><translation>They are stored in the user's profile</translation></message>
    <message id="TXT_GALLERY_TARGETS"><source></source><translation>Switch targets</translation></message>
    <message id="TXT_GALLERY_TARGETS_NOTE"><source></source><translation>One switcher drives a colour, a picture and a text</translation></message>
    <message id="TXT_GALLERY_TARGETS_ON"><source></source><translation>Good morning</translation></message>
    <message id="TXT_GALLERY_TARGETS_OFF"><source></source><translation>Good night</translation></message>
    <message id="TXT_GALLERY_TARGETS_SWITCH"><source></source><translation>Daylight</translation></message>
    <message id="TXT_GALLERY_GROUP"><source></source><translation>Switcher group</translation></message>
    <message id="TXT_GALLERY_GROUP_NOTE"><source></source><translation>Only one of them is on</translation></message>
    <message id="TXT_GALLERY_SMALL"><source></source><translation>Small</translation></message>
    <message id="TXT_GALLERY_MEDIUM"><source></source><translation>Medium</translation></message>
    <message id="TXT_GALLERY_LARGE"><source></source><translation>Large</translation></message>
    <message id="TXT_GALLERY_RADIO"><source></source><translation>Radio button</translation></message>
    <message id="TXT_GALLERY_RADIO_NOTE"><source></source><translation>Each tap takes the next value. Now: %1</translation></message>
    <message id="TXT_GALLERY_WIDGETS"><source></source><translation>Widgets</translation></message>
    <message id="TXT_GALLERY_WIDGETS_SUMMARY"><source></source><translation>Rating, countdown, progress and unlocks</translation></message>
    <message id="TXT_GALLERY_RATING"><source></source><translation>Rating</translation></message>
    <message id="TXT_GALLERY_RATING_NOTE"><source></source><translation>Five stars open the store's review</translation></message>
    <message id="TXT_GALLERY_RATED"><source></source><translation>You gave %1 of 5</translation></message>
    <message id="TXT_GALLERY_COUNTDOWN"><source></source><translation>Countdown</translation></message>
    <message id="TXT_GALLERY_COUNTDOWN_START"><source></source><translation>Start 10 s</translation></message>
    <message id="TXT_GALLERY_COUNTDOWN_ENDED"><source></source><translation>Time is up</translation></message>
    <message id="TXT_GALLERY_PROGRESS"><source></source><translation>Progress</translation></message>
    <message id="TXT_GALLERY_PROGRESS_STEP"><source></source><translation>Add a step</translation></message>
    <message id="TXT_GALLERY_PROGRESS_UPDATE"><source></source><translation>Test update</translation></message>
    <message id="TXT_GALLERY_UNLOCKS"><source></source><translation>Unlocked contents</translation></message>
    <message id="TXT_GALLERY_UNLOCKS_NOTE"><source></source><translation>Each shows its icon, or a view of its own</translation></message>
    <message id="TXT_GALLERY_UNLOCKS_DAY"><source></source><translation>Day sailing</translation></message>
    <message id="TXT_GALLERY_UNLOCKS_NIGHT"><source></source><translation>Night sailing</translation></message>
    <message id="TXT_GALLERY_UNLOCKS_COMPASS"><source></source><translation>Compass</translation></message>
    <message id="TXT_GALLERY_LINK"><source></source><translation>Read about Qt Quick</translation></message>
    <message id="TXT_GALLERY_LANGUAGE"><source></source><translation>Language</translation></message>
    <message id="TXT_GALLERY_LANGUAGE_SUMMARY"><source></source><translation>A list of languages with a confirm step</translation></message>
    <message id="TXT_GALLERY_LAYOUTS"><source></source><translation>Layout utilities</translation></message>
    <message id="TXT_GALLERY_LAYOUTS_SUMMARY"><source></source><translation>Grids, fitters and nested scrolling</translation></message>
    <message id="TXT_GALLERY_GRID"><source></source><translation>Grid</translation></message>
    <message id="TXT_GALLERY_GRID_NOTE"><source></source><translation>A short last row is centred</translation></message>
    <message id="TXT_GALLERY_FITTER"><source></source><translation>Size fitter</translation></message>
    <message id="TXT_GALLERY_FITTER_NOTE"><source></source><translation>It grows with what is in it</translation></message>
    <message id="TXT_GALLERY_SCROLL"><source></source><translation>Nested scrolling</translation></message>
    <message id="TXT_GALLERY_SCROLL_NOTE"><source></source><translation>Sideways moves the strip, up and down the page</translation></message>
    <message id="TXT_GALLERY_SQUARE"><source></source><translation>Square</translation></message>
    <message id="TXT_GALLERY_SQUARE_NOTE"><source></source><translation>As wide as its canvas is high</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_TOUCH"><source></source><translation>Touch input</translation></message>
    <message id="TXT_GALLERY_TOUCH_SUMMARY"><source></source><translation>Taps and drags, and a billboard</translation></message>
    <message id="TXT_GALLERY_TOUCH_NOTE"><source></source><translation>The arrow is a billboard, with the sun as its camera</translation></message>
    <message id="TXT_GALLERY_TOUCH_IDLE"><source></source><translation>Drag or tap the sun</translation></message>
    <message id="TXT_GALLERY_TOUCH_BEGAN"><source></source><translation>Touch began</translation></message>
    <message id="TXT_GALLERY_TOUCH_MOVED"><source></source><translation>Moving</translation></message>
    <message id="TXT_GALLERY_TOUCH_ENDED"><source></source><translation>Touch ended</translation></message>
    <message id="TXT_GALLERY_TOUCH_CLICK"><source></source><translation>Tapped</translation></message>
    <message id="TXT_GALLERY_POOL"><source></source><translation>Object pool</translation></message>
    <message id="TXT_GALLERY_POOL_SUMMARY"><source></source><translation>Reused copies, points and a progress target</translation></message>
    <message id="TXT_GALLERY_POOL_COUNT"><source></source><translation>Stars landed: %1 · Copies made: %2</translation></message>
    <message id="TXT_GALLERY_POOL_NOTE"><source></source><translation>A star that has landed goes back to the pool</translation></message>
    <message id="TXT_GALLERY_POOL_THROW"><source></source><translation>Throw a star</translation></message>
    <message id="TXT_GALLERY_BAR"><source></source><translation>Progress target</translation></message>
    <message id="TXT_GALLERY_BAR_NOTE"><source></source><translation>A very short bar gets thinner, so its ends stay round</translation></message>
    <message id="TXT_GALLERY_SAFE_AREA"><source></source><translation>Safe area</translation></message>
    <message id="TXT_GALLERY_SAFE_AREA_SUMMARY"><source></source><translation>Content that keeps clear of notches</translation></message>
    <message id="TXT_GALLERY_SAFE_AREA_PHONE"><source></source><translation>A small phone</translation></message>
    <message id="TXT_GALLERY_SAFE_AREA_NOTE"><source></source><translation>The content avoids the notch, and its backdrop reaches back out</translation></message>
    <message id="TXT_GALLERY_SAFE_AREA_NOTCH"><source></source><translation>Notch and home bar</translation></message>
    <message id="TXT_GALLERY_RENDER_SCALE"><source></source><translation>Wide screens</translation></message>
    <message id="TXT_GALLERY_RENDER_SCALE_NOTE"><source></source><translation>A screen wider than the 750-pixel design is drawn a little smaller, down to 88 %</translation></message>
    <message id="TXT_GALLERY_RENDER_SCALE_ON"><source></source><translation>Drawn at %1 %</translation></message>
    <message id="TXT_GALLERY_LISTS"><source></source><translation>List containers</translation></message>
    <message id="TXT_GALLERY_LISTS_SUMMARY"><source></source><translation>Short lists whose views are reused</translation></message>
    <message id="TXT_GALLERY_LISTS_COUNT"><source></source><translation>Views made: %1</translation></message>
    <message id="TXT_GALLERY_LISTS_NOTE"><source></source><translation>A shorter list hides the spare views for later</translation></message>
    <message id="TXT_GALLERY_LISTS_SHOW"><source></source><translation>Show %1</translation></message>
    <message id="TXT_GALLERY_SOUNDS"><source></source><translation>Sound and haptics</translation></message>
    <message id="TXT_GALLERY_SOUNDS_SUMMARY"><source></source><translation>Effects, music and vibration</translation></message>
    <message id="TXT_GALLERY_SOUNDS_EFFECTS"><source></source><translation>Effects</translation></message>
    <message id="TXT_GALLERY_SOUNDS_EFFECTS_NOTE"><source></source><translation>By their names in the sound database</translation></message>
    <message id="TXT_GALLERY_SOUNDS_MUSIC_NOTE"><source></source><translation>It fades in and out, and plays on when you leave</translation></message>
    <message id="TXT_GALLERY_SOUNDS_HAPTIC_NOTE"><source></source><translation>At most once a second. A desktop does not vibrate.</translation></message>
    <message id="TXT_GALLERY_SOUNDS_PLAY"><source></source><translation>Play</translation></message>
    <message id="TXT_GALLERY_SOUNDS_STOP"><source></source><translation>Stop</translation></message>
</context>
</TS>

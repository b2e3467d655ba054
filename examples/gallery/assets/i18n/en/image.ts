<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_OPTIONS"><source></source><translation>Chat modes</translation></message>
    <message id="TXT_GALLERY_OPTIONS_SUMMARY"><source></source><translation>The mode panel and a conversation list</translation></message>
    <message id="TXT_GALLERY_OPTIONS_PANEL"><source></source><translation>The mode panel</translation></message>
    <message id="TXT_GALLERY_OPTIONS_PANEL_NOTE"><source></source><translation>It unfolds as a strip that then widens, shows each mode's price from the backend, and folds away when you press outside it.</translation></message>
    <message id="TXT_GALLERY_OPTIONS_TOGGLE"><source></source><translation>Choose a mode</translation></message>
    <message id="TXT_GALLERY_OPTIONS_LIST"><source></source><translation>A conversation</translation></message>
    <message id="TXT_GALLERY_OPTIONS_LIST_NOTE"><source></source><translation>Bubbles of the user on the right and of the AI on the left.</translation></message>
    <message id="TXT_GALLERY_OPTIONS_SAY"><source></source><translation>Say hello</translation></message>
    <message id="TXT_GALLERY_OPTIONS_HELLO"><source></source><translation>Hello! What can you make for me?</translation></message>
    <message id="TXT_GALLERY_OPTIONS_ANSWER"><source></source><translation>Pictures, stories and answers. Pick a mode above to begin.</translation></message>
    <message id="TXT_GALLERY_OPTIONS_EMPTY"><source></source><translation>No messages yet. Say hello to begin.</translation></message>
    <message id="TXT_GALLERY_OPTIONS_OLDER"><source></source><translation>The older bubble</translation></message>
    <message id="TXT_GALLERY_OPTIONS_OLDER_NOTE"><source></source><translation>A bubble with the time under the AI's text and the picture it made.</translation></message>
    <message id="TXT_GALLERY_OPTIONS_OLDER_ASK"><source></source><translation>Paint a lighthouse on a stormy night</translation></message>
    <message id="TXT_GALLERY_OPTIONS_OLDER_ANSWER"><source></source><translation>Here is your lighthouse, with the beam cutting through the rain.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_PRESS_HERE"><source></source><translation>Press anywhere here</translation></message>
    <message id="TXT_GALLERY_EFFECTS"><source></source><translation>Effects</translation></message>
    <message id="TXT_GALLERY_EFFECTS_SUMMARY"><source></source><translation>Small touches that layouts add to their items</translation></message>
    <message id="TXT_GALLERY_EFFECTS_GLIMMER"><source></source><translation>A shine</translation></message>
    <message id="TXT_GALLERY_EFFECTS_GLIMMER_NOTE"><source></source><translation>It sweeps across the button every 1.5 s.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_GO_PREMIUM"><source></source><translation>Go premium</translation></message>
    <message id="TXT_GALLERY_EFFECTS_OUTSIDE"><source></source><translation>A press outside</translation></message>
    <message id="TXT_GALLERY_EFFECTS_OUTSIDE_NOTE"><source></source><translation>It tells whether each press fell outside the box.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_WAS_OUTSIDE"><source></source><translation>The last press was outside</translation></message>
    <message id="TXT_GALLERY_EFFECTS_WAS_INSIDE"><source></source><translation>The last press was inside</translation></message>
    <message id="TXT_GALLERY_EFFECTS_TOUCH"><source></source><translation>A sparkle</translation></message>
    <message id="TXT_GALLERY_EFFECTS_TOUCH_NOTE"><source></source><translation>Three sparkles take turns where you press.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_ROTATION"><source></source><translation>A spinning picture</translation></message>
    <message id="TXT_GALLERY_EFFECTS_ROTATION_NOTE"><source></source><translation>Half a turn a second.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_CAMERA"><source></source><translation>A canvas and its view</translation></message>
    <message id="TXT_GALLERY_EFFECTS_CAMERA_NOTE"><source></source><translation>It finds the item that shows it by that item's name.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_CAMERA_FOUND"><source></source><translation>Found its view</translation></message>
    <message id="TXT_GALLERY_EFFECTS_CAMERA_LOOKING"><source></source><translation>Looking for its view</translation></message>
    <message id="TXT_GALLERY_EFFECTS_SHARE"><source></source><translation>Share the screen</translation></message>
    <message id="TXT_GALLERY_EFFECTS_SHARE_NOTE"><source></source><translation>A picture of this page goes to the share sheet, which puts it on the clipboard.</translation></message>
    <message id="TXT_GALLERY_EFFECTS_SHARE_BUTTON"><source></source><translation>Share this page</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS"><source></source><translation>Picture lists</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_SUMMARY"><source></source><translation>Older lists of pictures and prompts</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_ROWS"><source></source><translation>A row of pictures</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_ROWS_NOTE"><source></source><translation>Each opens the result viewer.</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_CELLS"><source></source><translation>Cells by slot</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_CELLS_NOTE"><source></source><translation>Each opens the result viewer with its prompt.</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_HIDE"><source></source><translation>Hide every cell</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_PROMPTS"><source></source><translation>Found prompts</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_PROMPTS_NOTE"><source></source><translation>Prompts with the addresses of their pictures, which are kept and not loaded.</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_1"><source></source><translation>A fox in a snowy forest</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_2"><source></source><translation>A lantern festival over a river</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_3"><source></source><translation>A desert at dusk with one cactus</translation></message>
    <message id="TXT_GALLERY_PICTURE_LISTS_4"><source></source><translation>A greenhouse full of orchids</translation></message>
</context>
</TS>

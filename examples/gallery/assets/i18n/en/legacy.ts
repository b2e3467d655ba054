<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_LEGACY_CHAT"><source></source><translation>First chat screen</translation></message>
    <message id="TXT_GALLERY_LEGACY_CHAT_SUMMARY"><source></source><translation>Six modes in one list: chat, roles and four picture roads</translation></message>
    <message id="TXT_GALLERY_LEGACY_WELCOME"><source></source><translation>Welcome</translation></message>
    <message id="TXT_GALLERY_LEGACY_ROLE"><source></source><translation>A role</translation></message>
    <message id="TXT_GALLERY_LEGACY_PICTURE"><source></source><translation>A picture</translation></message>
    <message id="TXT_GALLERY_LEGACY_BOT"><source></source><translation>A bot</translation></message>
    <message id="TXT_GALLERY_LEGACY_ROLE_TITLE"><source></source><translation>Storyteller</translation></message>
    <message id="TXT_GALLERY_LEGACY_ROLE_TEXT"><source></source><translation>Tell me a short story about the sea</translation></message>
    <message id="TXT_GALLERY_LEGACY_PICTURE_PROMPT"><source></source><translation>make it a winter morning</translation></message>
    <message id="TXT_GALLERY_LOBBY"><source></source><translation>Prototype lobby</translation></message>
    <message id="TXT_GALLERY_LOBBY_SUMMARY"><source></source><translation>A picture, a prompt and a style, sent as one basic job</translation></message>
    <message id="TXT_GALLERY_RETIRED"><source></source><translation>Retired screens</translation></message>
    <message id="TXT_GALLERY_RETIRED_SUMMARY"><source></source><translation>Test screens of the picture actions, and the earlier game's views</translation></message>
    <message id="TXT_GALLERY_RETIRED_AVATAR"><source></source><translation>Earlier avatar</translation></message>
    <message id="TXT_GALLERY_RETIRED_AVATAR_NOTE"><source></source><translation>Shows the AvataUser.png kept in the avatar folder, read each time it is shown. Its button does nothing.</translation></message>
    <message id="TXT_GALLERY_RETIRED_AVATAR_KEEP"><source></source><translation>Keep a sample there</translation></message>
    <message id="TXT_GALLERY_RETIRED_T2I"><source></source><translation>Text to picture</translation></message>
    <message id="TXT_GALLERY_RETIRED_T2I_NOTE"><source></source><translation>The basic action, which answers with the picture itself.</translation></message>
    <message id="TXT_GALLERY_RETIRED_T2I_V2"><source></source><translation>Text to picture, second version</translation></message>
    <message id="TXT_GALLERY_RETIRED_T2I_V2_NOTE"><source></source><translation>The answer lists addresses; the first one is shown.</translation></message>
    <message id="TXT_GALLERY_RETIRED_I2I_V2"><source></source><translation>Picture to picture, second version</translation></message>
    <message id="TXT_GALLERY_RETIRED_I2I_V2_NOTE"><source></source><translation>Sent again, the same picture goes as the server's copy.</translation></message>
    <message id="TXT_GALLERY_RETIRED_GAME"><source></source><translation>The earlier game</translation></message>
    <message id="TXT_GALLERY_RETIRED_GAME_NOTE"><source></source><translation>Effects that follow the broker's scopes, the presenter and the shovels.</translation></message>
    <message id="TXT_GALLERY_RETIRED_MC_TALK"><source></source><translation>Let it talk</translation></message>
    <message id="TXT_GALLERY_RETIRED_MC_LINE"><source></source><translation>Welcome back to town!</translation></message>
    <message id="TXT_GALLERY_RETIRED_MC_HIDE"><source></source><translation>Send it off</translation></message>
    <message id="TXT_GALLERY_RETIRED_SHOVELS"><source></source><translation>Collect 2</translation></message>
    <message id="TXT_GALLERY_RETIRED_LEADERBOARD"><source></source><translation>Leaderboard test tab</translation></message>
    <message id="TXT_GALLERY_RETIRED_LEADERBOARD_NOTE"><source></source><translation>Only the score button does something.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_ACCOUNT_OPEN"><source></source><translation>Account</translation></message>
    <message id="TXT_ACCOUNT_TITLE"><source></source><translation>Account</translation></message>
    <message id="TXT_ACCOUNT_NO_NAME"><source></source><translation>Guest</translation></message>
    <message id="TXT_ACCOUNT_COPY_ID"><source></source><translation>Copy the user ID</translation></message>
    <message id="TXT_ACCOUNT_EDIT"><source></source><translation>Edit the profile</translation></message>
    <message id="TXT_ACCOUNT_PLAN_CREDITS"><source></source><translation>Plan credits:</translation></message>
    <message id="TXT_ACCOUNT_NO_PLAN"><source></source><translation>No subscription</translation></message>
    <message id="TXT_ACCOUNT_SIGNED_IN_AS"><source></source><translation>Signed in as %1</translation></message>
    <message id="TXT_ACCOUNT_GUEST"><source></source><translation>You are a guest. Link an account to keep your credits and your plan; signing in opens an account with its own. Chats stay on this device only.</translation></message>
    <message id="TXT_ACCOUNT_LOGOUT"><source></source><translation>Log out</translation></message>
    <message id="TXT_ACCOUNT_THEME"><source></source><translation>Dark theme</translation></message>
    <message id="TXT_ACCOUNT_SETTINGS"><source></source><translation>Settings</translation></message>
    <message id="TXT_ACCOUNT_DELETE"><source></source><translation>Delete the account</translation></message>
    <message id="TXT_ACCOUNT_DELETE_TEXT"><source></source><translation>This version of the app does not delete accounts, so the account cannot be deleted here: its credit and plan stay with it. Logging out removes its chats and companions from this device.</translation></message>
    <message id="TXT_ACCOUNT_CHEATS"><source></source><translation>Developer tools are on</translation></message>
    <message id="TXT_ACCOUNT_NAME"><source></source><translation>Name</translation></message>
    <message id="TXT_ACCOUNT_AVATAR"><source></source><translation>Avatar</translation></message>
    <message id="TXT_ACCOUNT_AVATAR_N"><source></source><translation>Avatar %1</translation></message>
    <message id="TXT_ACCOUNT_PICK_PICTURE"><source></source><translation>Choose a picture of your own</translation></message>
    <message id="TXT_ACCOUNT_SAVE"><source></source><translation>Save</translation></message>
    <message id="TXT_ACCOUNT_HAS_PLAN"><source></source><translation>Subscribed: %1</translation></message>
    <message id="TXT_ACCOUNT_INFO_ID"><source></source><translation>User ID</translation></message>
    <message id="TXT_ACCOUNT_INFO_SUB"><source></source><translation>Subscribed</translation></message>
    <message id="TXT_ACCOUNT_INFO_PLAN"><source></source><translation>Plan</translation></message>
    <message id="TXT_ACCOUNT_INFO_CREDIT"><source></source><translation>Credit</translation></message>
    <message id="TXT_ACCOUNT_INFO_AD"><source></source><translation>Last ad watched</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_CONTROL_CLOSE"><source></source><translation>Close</translation></message>
    <message id="TXT_CONTROL_BACK"><source></source><translation>Back</translation></message>
    <message id="TXT_CONTROL_LOADING"><source></source><translation>Loading</translation></message>
    <message id="TXT_STORAGE_FAULT_TITLE"><source></source><translation>Your saved data cannot be opened</translation></message>
    <message id="TXT_STORAGE_FAULT_DAMAGED"><source></source><translation>The file that holds your chats and settings is damaged and cannot be read. Vela has not changed it, and it is still here:</translation></message>
    <message id="TXT_STORAGE_FAULT_DAMAGED_ADVICE"><source></source><translation>To start afresh, move this file to another folder and open Vela again; keep the file, in case it can be mended. To use other saved data, start Vela with --data-dir and another folder.</translation></message>
    <message id="TXT_STORAGE_FAULT_READ_ONLY"><source></source><translation>Your chats and settings can be read, but they cannot be written: the file or its folder is read-only, or locked against changes. Vela has not changed anything, and they are still here:</translation></message>
    <message id="TXT_STORAGE_FAULT_READ_ONLY_ADVICE"><source></source><translation>Make the file and its folder writable again (one locked with chattr +i is unlocked with chattr -i), then open Vela again.</translation></message>
    <message id="TXT_STORAGE_FAULT_FULL"><source></source><translation>The disk that holds your chats and settings is full, so they cannot be written. Vela has not changed anything, and they are still here:</translation></message>
    <message id="TXT_STORAGE_FAULT_FULL_ADVICE"><source></source><translation>Make some room on this disk, then open Vela again.</translation></message>
    <message id="TXT_STORAGE_FAULT_CANNOT_OPEN"><source></source><translation>The file that holds your chats and settings cannot be opened: you may not have permission to read it. Vela has not changed it, and it is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_CANNOT_OPEN_ADVICE"><source></source><translation>Check that the file and its folder belong to you and that you may read and write them, then open Vela again.</translation></message>
    <message id="TXT_STORAGE_FAULT_KEY_CANNOT_OPEN"><source></source><translation>The key that keeps your sign-in safe cannot be read: you may not have permission to read it, or something else is in its place. Vela has not changed it, and it is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_KEY_CANNOT_OPEN_ADVICE"><source></source><translation>Check that it and its folder belong to you and that you may read them, then open Vela again. Removing it signs you out.</translation></message>
    <message id="TXT_STORAGE_FAULT_KEY_CANNOT_SET_ASIDE"><source></source><translation>The key that keeps your sign-in safe is damaged, and Vela cannot move it aside to make a new one: its folder cannot be written. Vela has not changed it, and it is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_KEY_CANNOT_SET_ASIDE_ADVICE"><source></source><translation>Make its folder writable, or move the key to another folder, then open Vela again. You will be signed out, and can sign in again.</translation></message>
    <message id="TXT_STORAGE_FAULT_LINK"><source></source><translation>One of the files that hold your chats and settings is a link to another place. Vela writes only files of its own, never through a link, and has not changed the link or what it leads to. It is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_LINK_ADVICE"><source></source><translation>Move the link out of this folder, and Vela makes the file anew; or start Vela with --data-dir and another folder.</translation></message>
    <message id="TXT_STORAGE_FAULT_NOT_OWN"><source></source><translation>One of the files or folders that hold your chats and settings is not yours alone: it belongs to another user, is a second name of another file, or is not a plain file or folder. Vela uses only files of its own, and has not changed it. It is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_NOT_OWN_ADVICE"><source></source><translation>Move it out of this folder, and Vela makes it anew; or start Vela with --data-dir and a folder of your own.</translation></message>
    <message id="TXT_STORAGE_FAULT_IN_THE_WAY"><source></source><translation>A folder stands where Vela keeps one of its files, such as the journal that its database makes beside your chats and settings, and Vela cannot make that file while the folder is there. Vela has not changed the folder or what is in it. It is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_IN_THE_WAY_ADVICE"><source></source><translation>Move this folder out of the way, to another folder, and open Vela again: Vela makes the file anew.</translation></message>
    <message id="TXT_STORAGE_FAULT_SECOND_NAME"><source></source><translation>One of the files that hold your chats and settings is yours, but has a second name in another place (a hard link, as a copy with cp -al or a de-duplicator makes), and what Vela writes to it would change that one too. Vela has not changed it, and it is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_SECOND_NAME_ADVICE"><source></source><translation>To keep what it holds, copy it to a new name in this folder, then put the copy in its place (for save.db: cp save.db save.db.copy, then mv save.db.copy save.db), and open Vela again. Moving it out of the folder instead starts Vela anew, without it.</translation></message>
    <message id="TXT_STORAGE_FAULT_NOT_YOURS"><source></source><translation>The folder for your chats and settings belongs to another user, who could read or change what Vela keeps in it. Vela has not changed anything there, and the folder is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_NOT_YOURS_ADVICE"><source></source><translation>Start Vela with --data-dir and a folder of your own, such as a new one in your home folder.</translation></message>
    <message id="TXT_STORAGE_FAULT_SHARED"><source></source><translation>The folder for your chats and settings is shared with other users, who could read or change what Vela keeps in it. Vela does not take a shared folder for itself, and has not changed anything there. The folder is here:</translation></message>
    <message id="TXT_STORAGE_FAULT_SHARED_ADVICE"><source></source><translation>Start Vela with --data-dir and a folder of your own, such as a new one in your home folder.</translation></message>
    <message id="TXT_STORAGE_FAULT_IN_USE_TITLE"><source></source><translation>Vela is open already</translation></message>
    <message id="TXT_STORAGE_FAULT_IN_USE"><source></source><translation>Another Vela is using your chats and settings, and only one may use them at a time. Nothing was changed, and they are here:</translation></message>
    <message id="TXT_STORAGE_FAULT_IN_USE_ADVICE"><source></source><translation>Switch to the Vela that is open, or close it and open Vela again. To run a second one beside it, start it with --data-dir and another folder.</translation></message>
    <message id="TXT_STORAGE_FAULT_QUIT"><source></source><translation>Quit</translation></message>
</context>
</TS>

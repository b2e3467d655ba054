<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_COMPANION_TITLE"><source></source><translation>Companions</translation></message>
    <message id="TXT_COMPANION_SUMMARY"><source></source><translation>Talk with one of them, or make a companion of your own.</translation></message>
    <message id="TXT_COMPANION_ALL"><source></source><translation>All companions</translation></message>
    <message id="TXT_COMPANION_DESCRIPTION"><source></source><translation>Character: %1</translation></message>
    <message id="TXT_COMPANION_EMPTY"><source></source><translation>You have no companions yet</translation></message>
    <message id="TXT_COMPANION_FAILED"><source></source><translation>Your companions could not be loaded</translation></message>
    <message id="TXT_COMPANION_CREATE"><source></source><translation>Create a companion</translation></message>
    <message id="TXT_COMPANION_HELLO_1"><source></source><translation>There you are! How has your day been?</translation></message>
    <message id="TXT_COMPANION_HELLO_2"><source></source><translation>Hi! I was hoping you would drop by.</translation></message>
    <message id="TXT_COMPANION_HELLO_3"><source></source><translation>Hello you. What's the best thing that happened today?</translation></message>
    <message id="TXT_COMPANION_HELLO_4"><source></source><translation>Good to see you! Tell me what's new.</translation></message>
    <message id="TXT_COMPANION_FIRST_HELLO"><source></source><translation>Hello! How can I assist you today?</translation></message>
    <message id="TXT_COMPANION_INTRO_TITLE"><source></source><translation>Someone made just for you</translation></message>
    <message id="TXT_COMPANION_INTRO_LOOK"><source></source><translation>Give your companion a name and a face.</translation></message>
    <message id="TXT_COMPANION_INTRO_CHARACTER"><source></source><translation>Choose their character, their hobbies and what they are to you.</translation></message>
    <message id="TXT_COMPANION_INTRO_AI"><source></source><translation>Companions are AI characters, ready to talk at any hour.</translation></message>
    <message id="TXT_COMPANION_START"><source></source><translation>Get started</translation></message>
    <message id="TXT_COMPANION_NEW"><source></source><translation>New companion</translation></message>
    <message id="TXT_COMPANION_NAME"><source></source><translation>Name</translation></message>
    <message id="TXT_COMPANION_MALE"><source></source><translation>Male</translation></message>
    <message id="TXT_COMPANION_FEMALE"><source></source><translation>Female</translation></message>
    <message id="TXT_COMPANION_INTERACTIONS"><source></source><translation>Interactions</translation></message>
    <message id="TXT_COMPANION_INTERACTIONS_QUESTION"><source></source><translation>What are they to you? Pick one.</translation></message>
    <message id="TXT_COMPANION_CHARACTER"><source></source><translation>Character</translation></message>
    <message id="TXT_COMPANION_CHARACTER_QUESTION"><source></source><translation>What are they like? Pick as many as you wish.</translation></message>
    <message id="TXT_COMPANION_HOBBIES"><source></source><translation>Hobbies</translation></message>
    <message id="TXT_COMPANION_HOBBIES_QUESTION"><source></source><translation>What do they enjoy? Pick as many as you wish.</translation></message>
    <message id="TXT_COMPANION_NOT_CHOSEN"><source></source><translation>Not chosen yet</translation></message>
    <message id="TXT_COMPANION_ROLE_FRIEND"><source></source><translation>Friend</translation></message>
    <message id="TXT_COMPANION_ROLE_BEST_FRIEND"><source></source><translation>Best friend</translation></message>
    <message id="TXT_COMPANION_ROLE_PARTNER"><source></source><translation>Partner</translation></message>
    <message id="TXT_COMPANION_ROLE_MENTOR"><source></source><translation>Mentor</translation></message>
    <message id="TXT_COMPANION_ROLE_PEN_PAL"><source></source><translation>Pen pal</translation></message>
    <message id="TXT_COMPANION_ROLE_TRAVEL"><source></source><translation>Travel buddy</translation></message>
    <message id="TXT_COMPANION_SAVE"><source></source><translation>Save</translation></message>
    <message id="TXT_COMPANION_NEXT"><source></source><translation>Next</translation></message>
    <message id="TXT_COMPANION_FORM_NOTICE"><source></source><translation>Notification!</translation></message>
    <message id="TXT_COMPANION_NEEDS_NAME"><source></source><translation>Name cannot be empty!</translation></message>
    <message id="TXT_COMPANION_NEEDS_ROLE"><source></source><translation>You haven't chosen Interactions!</translation></message>
    <message id="TXT_COMPANION_NEEDS_PERSONALITY"><source></source><translation>You haven't chosen personality!</translation></message>
    <message id="TXT_COMPANION_NEEDS_HOBBY"><source></source><translation>You haven't chosen hobby!</translation></message>
    <message id="TXT_COMPANION_PROFILE"><source></source><translation>Profile</translation></message>
    <message id="TXT_COMPANION_DELETE"><source></source><translation>Delete companion</translation></message>
    <message id="TXT_COMPANION_NOTICE"><source></source><translation>Notification</translation></message>
    <message id="TXT_COMPANION_DELETE_QUESTION"><source></source><translation>Do you want to delete %1?</translation></message>
    <message id="TXT_COMPANION_YES"><source></source><translation>Yes</translation></message>
    <message id="TXT_COMPANION_NO"><source></source><translation>No</translation></message>
    <message id="TXT_COMPANION_PICK_PICTURE"><source></source><translation>Choose a picture</translation></message>
    <message id="TXT_COMPANION_OWN_PICTURE"><source></source><translation>Your picture</translation></message>
</context>
</TS>

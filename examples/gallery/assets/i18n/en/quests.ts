<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_QUESTS"><source></source><translation>Quests</translation></message>
    <message id="TXT_GALLERY_QUESTS_SUMMARY"><source></source><translation>Daily quests with points, a voyage that renews, and quests that lead on</translation></message>
    <message id="TXT_GALLERY_QUESTS_PLAY"><source></source><translation>Play</translation></message>
    <message id="TXT_GALLERY_QUESTS_MESSAGE"><source></source><translation>Chat</translation></message>
    <message id="TXT_GALLERY_QUESTS_PICTURE"><source></source><translation>Paint</translation></message>
    <message id="TXT_GALLERY_QUESTS_VOYAGE"><source></source><translation>Sail</translation></message>
    <message id="TXT_GALLERY_QUESTS_STAR"><source></source><translation>Stargaze</translation></message>
    <message id="TXT_GALLERY_QUESTS_DAILY"><source></source><translation>Daily quests</translation></message>
    <message id="TXT_GALLERY_QUESTS_VOYAGE_GROUP"><source></source><translation>Voyage</translation></message>
    <message id="TXT_GALLERY_QUESTS_VOYAGE_NOTE"><source></source><translation>New tasks as soon as these are done.</translation></message>
    <message id="TXT_GALLERY_QUESTS_FIRST"><source></source><translation>First steps</translation></message>
    <message id="TXT_GALLERY_QUESTS_FIRST_NOTE"><source></source><translation>Finish them all to open the Explorer quests.</translation></message>
    <message id="TXT_GALLERY_QUESTS_EXPLORER"><source></source><translation>Explorer</translation></message>
    <message id="TXT_QUEST_DAILY_LOGIN"><source></source><translation>Come aboard</translation></message>
    <message id="TXT_QUEST_DAILY_LOGIN_NOTE"><source></source><translation>Open the app today.</translation></message>
    <message id="TXT_QUEST_DAILY_CHAT"><source></source><translation>Chatty crew</translation></message>
    <message id="TXT_QUEST_DAILY_CHAT_NOTE"><source></source><translation>Send 3 messages.</translation></message>
    <message id="TXT_QUEST_DAILY_PICTURE"><source></source><translation>Ship's painter</translation></message>
    <message id="TXT_QUEST_DAILY_PICTURE_NOTE"><source></source><translation>Create 2 pictures.</translation></message>
    <message id="TXT_QUEST_SHORT_TALK"><source></source><translation>A word at the helm</translation></message>
    <message id="TXT_QUEST_SHORT_TALK_NOTE"><source></source><translation>Send 2 messages.</translation></message>
    <message id="TXT_QUEST_LONG_TALK"><source></source><translation>Tales of the sea</translation></message>
    <message id="TXT_QUEST_LONG_TALK_NOTE"><source></source><translation>Send 4 messages.</translation></message>
    <message id="TXT_QUEST_VOYAGE"><source></source><translation>Set sail</translation></message>
    <message id="TXT_QUEST_VOYAGE_NOTE"><source></source><translation>Finish a voyage.</translation></message>
    <message id="TXT_QUEST_SAY_HELLO"><source></source><translation>Say hello</translation></message>
    <message id="TXT_QUEST_SAY_HELLO_NOTE"><source></source><translation>Send your first message.</translation></message>
    <message id="TXT_QUEST_STARS"><source></source><translation>Star chart</translation></message>
    <message id="TXT_QUEST_STARS_NOTE"><source></source><translation>Find 3 stars.</translation></message>
    <message id="TXT_QUEST_HABIT"><source></source><translation>Good habits</translation></message>
    <message id="TXT_QUEST_HABIT_NOTE"><source></source><translation>Claim 2 daily quests.</translation></message>
    <message id="TXT_QUEST_GALLERY"><source></source><translation>Harbour gallery</translation></message>
    <message id="TXT_QUEST_GALLERY_NOTE"><source></source><translation>Create 3 pictures.</translation></message>
    <message id="TXT_GALLERY_ACHIEVEMENTS"><source></source><translation>Achievements</translation></message>
    <message id="TXT_GALLERY_ACHIEVEMENTS_SUMMARY"><source></source><translation>Milestones on the user's stats, claimed once</translation></message>
    <message id="TXT_GALLERY_ACHIEVEMENTS_CAPTAIN"><source></source><translation>Captain's log</translation></message>
    <message id="TXT_GALLERY_ACHIEVEMENTS_NEXT"><source></source><translation>Next title: </translation></message>
    <message id="TXT_GALLERY_ACHIEVEMENTS_NEXT_STARS"><source></source><translation>, at 10 stars</translation></message>
    <message id="TXT_QUEST_UNLOCK_STARS"><source></source><translation>Star captain</translation></message>
    <message id="TXT_ACHIEVEMENTS_MILESTONES"><source></source><translation>Milestones</translation></message>
    <message id="TXT_ACHIEVEMENT_CHATTERBOX"><source></source><translation>Chatterbox</translation></message>
    <message id="TXT_ACHIEVEMENT_CHATTERBOX_NOTE"><source></source><translation>Send 5 messages.</translation></message>
    <message id="TXT_ACHIEVEMENT_ARTIST"><source></source><translation>Artist</translation></message>
    <message id="TXT_ACHIEVEMENT_ARTIST_NOTE"><source></source><translation>Create 3 pictures.</translation></message>
    <message id="TXT_ACHIEVEMENT_STARGAZER"><source></source><translation>Stargazer</translation></message>
    <message id="TXT_ACHIEVEMENT_STARGAZER_NOTE"><source></source><translation>Find 10 stars.</translation></message>
    <message id="TXT_GALLERY_ONLINE"><source></source><translation>Online gifts</translation></message>
    <message id="TXT_GALLERY_ONLINE_SUMMARY"><source></source><translation>Gifts that open after some time online, new every day</translation></message>
    <message id="TXT_GALLERY_ONLINE_NEXT"><source></source><translation>Your next gift</translation></message>
    <message id="TXT_GALLERY_ONLINE_NEXT_NOTE"><source></source><translation>Stay a while: each gift opens some minutes after the last one.</translation></message>
    <message id="TXT_GALLERY_ONLINE_TODAY"><source></source><translation>Today's gifts</translation></message>
</context>
</TS>

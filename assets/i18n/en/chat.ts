<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_CHAT_WELCOME_TITLE"><source></source><translation>Ask me anything</translation></message>
    <message id="TXT_CHAT_WELCOME"><source></source><translation>Ideas, plans, drafts and answers, whenever you need them.</translation></message>
    <message id="TXT_CHAT_INPUT"><source></source><translation>Message Vela</translation></message>
    <message id="TXT_CHAT_INPUT_TO"><source></source><translation>Message %1</translation></message>
    <message id="TXT_CHAT_SEND"><source></source><translation>Send</translation></message>
    <message id="TXT_CHAT_STOP"><source></source><translation>Stop generating</translation></message>
    <message id="TXT_CHAT_GENERATING"><source></source><translation>Generating answer...</translation></message>
    <message id="TXT_CHAT_HELLO_1"><source></source><translation>Hi, I'm Vela! What shall we work on today?</translation></message>
    <message id="TXT_CHAT_HELLO_2"><source></source><translation>Hello! Ask me a question, or start with one of these.</translation></message>
    <message id="TXT_CHAT_HELLO_3"><source></source><translation>Good to see you. What's on your mind?</translation></message>
    <message id="TXT_CHAT_HINT_1"><source></source><translation>Plan a weekend by the sea</translation></message>
    <message id="TXT_CHAT_HINT_2"><source></source><translation>Explain black holes simply</translation></message>
    <message id="TXT_CHAT_HINT_3"><source></source><translation>What can I cook in 15 minutes?</translation></message>
    <message id="TXT_CHAT_HINT_4"><source></source><translation>Write a short poem about rain</translation></message>
    <message id="TXT_CHAT_HINT_5"><source></source><translation>Help me prepare for an interview</translation></message>
    <message id="TXT_CHAT_HINT_6"><source></source><translation>Suggest a gift for a friend</translation></message>
    <message id="TXT_CHAT_HINT_7"><source></source><translation>Teach me five words of Italian</translation></message>
    <message id="TXT_CHAT_HINT_8"><source></source><translation>How do I build a reading habit?</translation></message>
    <message id="TXT_CHAT_CONNECTION_LOST"><source></source><translation>The connection was lost.</translation></message>
    <message id="TXT_CHAT_ANSWER_TOO_LONG"><source></source><translation>(The answer was too long, so it was cut off here.)</translation></message>
    <message id="TXT_CHAT_NOT_ANSWERED"><source></source><translation>This message was not answered. Send it again to get an answer.</translation></message>
    <message id="TXT_CHAT_DISK_FAILING"><source></source><translation>Cut off: the disk is full or read-only</translation></message>
    <message id="TXT_CHAT_NO_CREDIT_TITLE"><source></source><translation>You are out of credit</translation></message>
    <message id="TXT_CHAT_NO_CREDIT"><source></source><translation>Your message was not answered. It is still in the input, to be sent when you have credit again.</translation></message>
    <message id="TXT_CHAT_OK"><source></source><translation>OK</translation></message>
    <message id="TXT_CHAT_CHECK_CONNECTION"><source></source><translation>Check your connection, and try again.</translation></message>
    <message id="TXT_CHAT_TRY_AGAIN"><source></source><translation>Try again</translation></message>
    <message id="TXT_BOTS_ALL"><source></source><translation>All</translation></message>
    <message id="TXT_BOTS_TRENDING"><source></source><translation>Top trending</translation></message>
    <message id="TXT_BOTS_CHOOSE"><source></source><translation>Choose a bot</translation></message>
    <message id="TXT_BOTS_NONE_CHOSEN"><source></source><translation>Who would you like to talk to?</translation></message>
    <message id="TXT_BOTS_FAILED"><source></source><translation>The bots could not be loaded</translation></message>
    <message id="TXT_BOTS_EMPTY"><source></source><translation>There are no bots yet</translation></message>
    <message id="TXT_SPEECH_BUSY"><source></source><translation>Vela is speeching!</translation></message>
    <message id="TXT_SPEECH_NO_VOICE"><source></source><translation>Need setting voice!</translation></message>
    <message id="TXT_SPEECH_READ_ALOUD"><source></source><translation>Read aloud</translation></message>
    <message id="TXT_SPEECH_BUBBLE"><source></source><translation>Reading aloud</translation></message>
    <message id="TXT_SPEECH_STOP"><source></source><translation>Stop reading</translation></message>
    <message id="TXT_VOICE_TITLE"><source></source><translation>Voice chat</translation></message>
    <message id="TXT_VOICE_WELCOME_TITLE"><source></source><translation>Talk it through</translation></message>
    <message id="TXT_VOICE_WELCOME"><source></source><translation>Tap the microphone and speak, or type. Every answer can be read aloud.</translation></message>
    <message id="TXT_VOICE_INPUT"><source></source><translation>Speak or type</translation></message>
    <message id="TXT_VOICE_DICTATE"><source></source><translation>Dictate</translation></message>
    <message id="TXT_VOICE_STOP_LISTENING"><source></source><translation>Stop listening</translation></message>
    <message id="TXT_VOICE_LISTENING"><source></source><translation>Listening…</translation></message>
    <message id="TXT_VOICE_HEARING"><source></source><translation>Go on, I'm listening</translation></message>
    <message id="TXT_VOICE_SPEAK_ANY"><source></source><translation>Speak any</translation></message>
    <message id="TXT_VOICE_NO_MICROPHONE"><source></source><translation>No microphone found. Type your message.</translation></message>
    <message id="TXT_VOICE_NO_MODEL"><source></source><translation>Dictation is not available here.</translation></message>
    <message id="TXT_VOICE_DICTATION_FALLBACK"><source></source><translation>Dictation here is in %1.</translation></message>
    <message id="TXT_VOICE_SETTINGS_TITLE"><source></source><translation>Voice settings</translation></message>
    <message id="TXT_VOICE_LANGUAGE"><source></source><translation>Language</translation></message>
    <message id="TXT_VOICE_GENDER"><source></source><translation>Voice</translation></message>
    <message id="TXT_VOICE_FEMALE"><source></source><translation>Female</translation></message>
    <message id="TXT_VOICE_MALE"><source></source><translation>Male</translation></message>
    <message id="TXT_VOICE_NAME"><source></source><translation>Speaker</translation></message>
    <message id="TXT_VOICE_LETTER"><source></source><translation>Speaker %1</translation></message>
    <message id="TXT_VOICE_PLAY_SAMPLE"><source></source><translation>Play a sample</translation></message>
    <message id="TXT_VOICE_STOP_SAMPLE"><source></source><translation>Stop the sample</translation></message>
</context>
</TS>

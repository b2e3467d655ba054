<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GAMES_TITLE"><source></source><translation>Games</translation></message>
    <message id="TXT_GAMES_SUMMARY"><source></source><translation>Play for a few credits, and earn quiz coins as you go.</translation></message>
    <message id="TXT_GAMES_PLAYERS"><source></source><translation>%1 players</translation></message>
    <message id="TXT_GAMES_PRICE"><source></source><translation>-%1 credit</translation></message>
    <message id="TXT_GAMES_PLAY_PRICE"><source></source><translation>Play (-%1 credit)</translation></message>
    <message id="TXT_GAMES_SETTINGS"><source></source><translation>Game settings</translation></message>
    <message id="TXT_GAMES_ERROR_TITLE"><source></source><translation>The game could not start</translation></message>
    <message id="TXT_GAMES_ERROR"><source></source><translation>Check your connection and try again. No credits were taken.</translation></message>
    <message id="TXT_GAMES_DISK_FAILING"><source></source><translation>The disk is full or read-only. Make some room, then try again. No credits were taken.</translation></message>
    <message id="TXT_GAMES_OK"><source></source><translation>OK</translation></message>
    <message id="TXT_QUIZ_TITLE"><source></source><translation>AI Quiz</translation></message>
    <message id="TXT_QUIZ_LEAVE"><source></source><translation>Leave the quiz</translation></message>
    <message id="TXT_QUIZ_SETTINGS"><source></source><translation>Settings</translation></message>
    <message id="TXT_QUIZ_COINS"><source></source><translation>%1 quiz coins</translation></message>
    <message id="TXT_QUIZ_HOME_TITLE"><source></source><translation>How much do you know?</translation></message>
    <message id="TXT_QUIZ_HOME"><source></source><translation>Pick any subject, and the AI writes the questions. Each right answer earns a quiz coin.</translation></message>
    <message id="TXT_QUIZ_START"><source></source><translation>Start</translation></message>
    <message id="TXT_QUIZ_SUBJECT_TITLE"><source></source><translation>Choose a subject</translation></message>
    <message id="TXT_QUIZ_SUBJECT"><source></source><translation>Type a word or two, or start from a topic below.</translation></message>
    <message id="TXT_QUIZ_SUBJECT_HINT"><source></source><translation>Subject</translation></message>
    <message id="TXT_QUIZ_SUBJECT_LENGTH"><source></source><translation>%1/%2</translation></message>
    <message id="TXT_QUIZ_TOPICS"><source></source><translation>Topics</translation></message>
    <message id="TXT_QUIZ_LANGUAGE"><source></source><translation>Language</translation></message>
    <message id="TXT_QUIZ_NEXT"><source></source><translation>Next (-%1 credit)</translation></message>
    <message id="TXT_QUIZ_YOUR_SUBJECT"><source></source><translation>Your subject</translation></message>
    <message id="TXT_QUIZ_LOADING_TITLE"><source></source><translation>Writing your questions</translation></message>
    <message id="TXT_QUIZ_LOADING"><source></source><translation>This takes a few seconds.</translation></message>
    <message id="TXT_QUIZ_NO_CREDIT"><source></source><translation>Not enough credits for new questions.</translation></message>
    <message id="TXT_QUIZ_NO_QUESTIONS"><source></source><translation>No questions came back. Please try again.</translation></message>
    <message id="TXT_QUIZ_LEVEL"><source></source><translation>Level %1/%2</translation></message>
    <message id="TXT_QUIZ_HINT_HALF"><source></source><translation>50/50 · %1</translation></message>
    <message id="TXT_QUIZ_HINT_HALF_NAME"><source></source><translation>Remove two wrong answers</translation></message>
    <message id="TXT_QUIZ_HINT_REMOVE"><source></source><translation>Remove one</translation></message>
    <message id="TXT_QUIZ_HINT_REMOVE_NAME"><source></source><translation>Remove one wrong answer</translation></message>
    <message id="TXT_QUIZ_HINT_SHOW"><source></source><translation>Show answer</translation></message>
    <message id="TXT_QUIZ_HINT_SHOW_NAME"><source></source><translation>Show the right answer</translation></message>
    <message id="TXT_QUIZ_WIN"><source></source><translation>Correct!</translation></message>
    <message id="TXT_QUIZ_WIN_COIN"><source></source><translation>+1 quiz coin</translation></message>
    <message id="TXT_QUIZ_FAILED"><source></source><translation>Not quite</translation></message>
    <message id="TXT_QUIZ_FAILED_COIN"><source></source><translation>-1 quiz coin</translation></message>
    <message id="TXT_QUIZ_LANGUAGE_TITLE"><source></source><translation>Language of the questions</translation></message>
    <message id="TXT_QUIZ_LANGUAGE_SUMMARY"><source></source><translation>The next questions are written in the language you choose.</translation></message>
    <message id="TXT_QUIZ_TOTAL_TITLE"><source></source><translation>Your result</translation></message>
    <message id="TXT_QUIZ_TOTAL_QUESTIONS"><source></source><translation>Questions</translation></message>
    <message id="TXT_QUIZ_TOTAL_CORRECT"><source></source><translation>Right</translation></message>
    <message id="TXT_QUIZ_TOTAL_WRONG"><source></source><translation>Wrong</translation></message>
    <message id="TXT_QUIZ_TOTAL_HINTS"><source></source><translation>Hints</translation></message>
    <message id="TXT_QUIZ_TOTAL_AGAIN"><source></source><translation>Play again</translation></message>
    <message id="TXT_SETTINGS_TITLE"><source></source><translation>Settings</translation></message>
    <message id="TXT_SETTINGS_MUSIC"><source></source><translation>Music</translation></message>
    <message id="TXT_SETTINGS_SOUND"><source></source><translation>Sound effects</translation></message>
    <message id="TXT_SETTINGS_ON"><source></source><translation>On</translation></message>
    <message id="TXT_SETTINGS_OFF"><source></source><translation>Off</translation></message>
    <message id="TXT_SETTINGS_CLOSE"><source></source><translation>Done</translation></message>
    <message id="TXT_IDLE_BUILDING"><source></source><translation>Building shop</translation></message>
    <message id="TXT_IDLE_FRIENDS"><source></source><translation>Friends</translation></message>
    <message id="TXT_IDLE_REVENGE"><source></source><translation>Revenge list</translation></message>
    <message id="TXT_IDLE_EMPTY"><source></source><translation>Nothing here yet.</translation></message>
</context>
</TS>

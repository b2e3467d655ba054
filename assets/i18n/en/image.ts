<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_IMAGE_WELCOME_TITLE"><source></source><translation>Imagine a picture</translation></message>
    <message id="TXT_IMAGE_WELCOME"><source></source><translation>Describe it in a few words, choose a style, and Vela paints it for you.</translation></message>
    <message id="TXT_IMAGE_INPUT"><source></source><translation>Describe a picture</translation></message>
    <message id="TXT_IMAGE_INPUT_I2I"><source></source><translation>Say what to change</translation></message>
    <message id="TXT_IMAGE_SEND"><source></source><translation>Generate</translation></message>
    <message id="TXT_IMAGE_OPTIONS"><source></source><translation>Picture options</translation></message>
    <message id="TXT_IMAGE_AUTHOR"><source></source><translation>Vela</translation></message>
    <message id="TXT_IMAGE_WAITING"><source></source><translation>%1 in the background</translation></message>
    <message id="TXT_IMAGE_T2I"><source></source><translation>From text</translation></message>
    <message id="TXT_IMAGE_I2I"><source></source><translation>From image</translation></message>
    <message id="TXT_IMAGE_CATEGORY"><source></source><translation>Category and style</translation></message>
    <message id="TXT_IMAGE_NO_CATEGORIES"><source></source><translation>No categories yet. They load when you come back to this screen.</translation></message>
    <message id="TXT_IMAGE_STRENGTH"><source></source><translation>Strength</translation></message>
    <message id="TXT_IMAGE_UPLOAD"><source></source><translation>Choose a picture</translation></message>
    <message id="TXT_IMAGE_UPLOAD_AGAIN"><source></source><translation>Choose another picture</translation></message>
    <message id="TXT_IMAGE_HINTS"><source></source><translation>Ideas for “%1”</translation></message>
    <message id="TXT_IMAGE_HINTS_AGAIN"><source></source><translation>Other ideas</translation></message>
    <message id="TXT_IMAGE_RESULT"><source></source><translation>Your picture</translation></message>
    <message id="TXT_IMAGE_PICTURE"><source></source><translation>Picture</translation></message>
    <message id="TXT_IMAGE_FULL_SCREEN"><source></source><translation>Full screen</translation></message>
    <message id="TXT_IMAGE_PREVIOUS"><source></source><translation>Previous picture</translation></message>
    <message id="TXT_IMAGE_NEXT"><source></source><translation>Next picture</translation></message>
    <message id="TXT_IMAGE_SHARE"><source></source><translation>Share</translation></message>
    <message id="TXT_IMAGE_SAVE"><source></source><translation>Save</translation></message>
    <message id="TXT_IMAGE_DETAIL"><source></source><translation>Open picture</translation></message>
    <message id="TXT_IMAGE_DELETE"><source></source><translation>Delete</translation></message>
    <message id="TXT_IMAGE_ANOTHER"><source></source><translation>Another picture</translation></message>
    <message id="TXT_IMAGE_ORIGIN"><source></source><translation>Your picture</translation></message>
    <message id="TXT_IMAGE_AI_DRAW"><source></source><translation>Result</translation></message>
    <message id="TXT_IMAGE_YES"><source></source><translation>Yes</translation></message>
    <message id="TXT_IMAGE_NOTIFICATION"><source></source><translation>Notification!</translation></message>
    <message id="TXT_IMAGE_NO_PICTURE"><source></source><translation>no pictures yet</translation></message>
    <message id="TXT_IMAGE_FAILED"><source></source><translation>&lt;size=100%&gt; Oops! Something went wrong.
&lt;size=70%&gt; Our team has been notified.</translation></message>
    <message id="TXT_IMAGE_MAINTENANCE_TITLE"><source></source><translation>&lt;size=80%&gt; Sorry, we’re down for server maintenance</translation></message>
    <message id="TXT_IMAGE_MAINTENANCE_T2I"><source></source><translation>&lt;size=90%&gt; Text to image Pro is currently under maintenance. We’ll be back shortly</translation></message>
    <message id="TXT_IMAGE_MAINTENANCE_I2I"><source></source><translation>&lt;size=90%&gt; Image to image Pro is currently under maintenance. We’ll be back shortly</translation></message>
    <message id="TXT_IMAGE_NO_CREDIT_TITLE"><source></source><translation>You are out of credit</translation></message>
    <message id="TXT_IMAGE_NO_CREDIT"><source></source><translation>No picture was made. Your prompt is still in the input, to be sent when you have credit again.</translation></message>
    <message id="TXT_IMAGE_SAVED"><source></source><translation>Image saved, path: %1</translation></message>
    <message id="TXT_IMAGE_SAVE_FAILED"><source></source><translation>Save image failed!</translation></message>
    <message id="TXT_IMAGE_SHARED"><source></source><translation>Image shared</translation></message>
    <message id="TXT_IMAGE_NOT_SHARED"><source></source><translation>Image not shared</translation></message>
    <message id="TXT_IMAGE_ERROR"><source></source><translation>Error!</translation></message>
    <message id="TXT_IMAGE_NOT_MADE"><source></source><translation>This picture was not made. Send its prompt again to get one.</translation></message>
    <message id="TXT_IMAGE_WAIT"><source></source><translation>Wait for minutes</translation></message>
    <message id="TXT_MAIN_HISTORY"><source></source><translation>History</translation></message>
    <message id="TXT_HISTORY_TITLE"><source></source><translation>History</translation></message>
    <message id="TXT_HISTORY_CHAT"><source></source><translation>Chat</translation></message>
    <message id="TXT_HISTORY_CHAT_EMPTY"><source></source><translation>No messages yet</translation></message>
    <message id="TXT_HISTORY_EMPTY"><source></source><translation>No pictures yet</translation></message>
    <message id="TXT_HISTORY_EMPTY_HINT"><source></source><translation>The pictures you make show up here.</translation></message>
    <message id="TXT_BROWSER_TITLE"><source></source><translation>Prompt ideas</translation></message>
    <message id="TXT_BROWSER_SEARCH"><source></source><translation>Search prompts</translation></message>
    <message id="TXT_BROWSER_INPUT"><source></source><translation>Words to look for</translation></message>
    <message id="TXT_BROWSER_FIND"><source></source><translation>Search</translation></message>
    <message id="TXT_BROWSER_EMPTY"><source></source><translation>Nothing found</translation></message>
    <message id="TXT_BROWSER_FAILED"><source></source><translation>The search did not answer</translation></message>
    <message id="TXT_BROWSER_FAILED_HINT"><source></source><translation>Check the connection, then search again.</translation></message>
    <message id="TXT_BROWSER_WAIT"><source></source><translation>Wait %1 second</translation></message>
    <message id="TXT_BROWSER_PROMPT"><source></source><translation>Prompt: </translation></message>
    <message id="TXT_BROWSER_TRY"><source></source><translation>Try this prompt</translation></message>
    <message id="TXT_OPTIONS_PRICE"><source></source><translation>(%1 credit)</translation></message>
    <message id="TXT_OPTIONS_CHAT"><source></source><translation>Chat</translation></message>
    <message id="TXT_OPTIONS_PERSONALITY"><source></source><translation>Chat with a character</translation></message>
    <message id="TXT_OPTIONS_T2I"><source></source><translation>From text</translation></message>
    <message id="TXT_OPTIONS_I2I"><source></source><translation>From image</translation></message>
    <message id="TXT_OPTIONS_T2I_PRO"><source></source><translation>Text to image Pro</translation></message>
    <message id="TXT_OPTIONS_I2I_PRO"><source></source><translation>Image to image Pro</translation></message>
</context>
</TS>

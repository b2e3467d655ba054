<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="TXT_GALLERY_TITLE"><source></source><translation>Galerie</translation></message>
    <message id="TXT_GALLERY_LANGUAGE"><source></source><translation>Langue</translation></message>
    <message id="TXT_WIDGET_CONFIRM"><source></source><translation>Confirmer</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="TXT_GALLERY_TITLE"><source></source><translation>Galería</translation></message>
    <message id="TXT_GALLERY_LANGUAGE"><source></source><translation>Idioma</translation></message>
    <message id="TXT_WIDGET_CONFIRM"><source></source><translation>Confirmar</translation></message>
</context>
</TS>

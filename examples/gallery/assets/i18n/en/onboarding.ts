<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TXT_GALLERY_ONBOARDING"><source></source><translation>Onboarding</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_SUMMARY"><source></source><translation>Signing in, and the pieces of a splash and an intro</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_ACCOUNT"><source></source><translation>Account</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_SPLASH"><source></source><translation>Splash</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_PLAY"><source></source><translation>Play</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_PLATFORM"><source></source><translation>Made for %1</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_LIST"><source></source><translation>Lists that scroll by themselves</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_CAROUSEL"><source></source><translation>Carousel</translation></message>
    <message id="TXT_GALLERY_ONBOARDING_NEXT"><source></source><translation>Next</translation></message>
</context>
</TS>

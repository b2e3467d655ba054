import ItemViews

SwordCard {}

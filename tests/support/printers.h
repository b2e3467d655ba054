#pragma once

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <ostream>

QT_BEGIN_NAMESPACE

/// Lets GoogleTest show Qt's values in a failure message.
#define VELA_PRINT_WITH_QDEBUG(Type)                                                               \
    inline void PrintTo(const Type& value, std::ostream* out) {                                    \
        *out << QDebug::toString(value).toStdString();                                             \
    }

VELA_PRINT_WITH_QDEBUG(QString)
VELA_PRINT_WITH_QDEBUG(QByteArray)
VELA_PRINT_WITH_QDEBUG(QDateTime)
VELA_PRINT_WITH_QDEBUG(QJsonValue)
VELA_PRINT_WITH_QDEBUG(QJsonObject)
VELA_PRINT_WITH_QDEBUG(QJsonArray)
VELA_PRINT_WITH_QDEBUG(QUrl)
VELA_PRINT_WITH_QDEBUG(QVariant)

#undef VELA_PRINT_WITH_QDEBUG

QT_END_NAMESPACE

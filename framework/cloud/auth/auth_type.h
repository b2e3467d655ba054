#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <boost/describe.hpp>

namespace zemko {

// A namespace of its own makes it `AuthType.Google` in QML.
namespace auth {
Q_NAMESPACE
QML_NAMED_ELEMENT(AuthType)

enum class AuthType { Anonymous, Google, PlayGames, Facebook, Apple, GameCenter };
Q_ENUM_NS(AuthType)
BOOST_DESCRIBE_ENUM(AuthType, Anonymous, Google, PlayGames, Facebook, Apple, GameCenter)

} // namespace auth

using auth::AuthType;

} // namespace zemko

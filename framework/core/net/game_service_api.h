#pragma once

#include "framework/core/net/rest_api.h"
#include "framework/core/settings/global_config.h"

/// GET requests to the maker's game-service server, the launch profile's server address. Failures
/// throw as RestAPI's do.
namespace zemko::GameServiceAPI {

/// The base address, read on first use.
QString Url();

/// `request` is a path such as "/get/geo".
template <class T>
Task<T> Get(QString request) {
    co_return co_await RestAPI::GET<T>(Url() + request);
}

} // namespace zemko::GameServiceAPI

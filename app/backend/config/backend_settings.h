#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"

namespace vela {

/// What the backend client needs beside GameConfig::GameServiceURL. Addresses may use "{local}".
struct BackendSettings : SingletonScriptObject<BackendSettings> {
    static constexpr auto kAssetName = "BackendSettings";

    /// The key of the encrypted request forms, shared with the backend.
    QString formKey;
    QString promptSearchUrl;
    /// A picture's id is appended to it.
    QString promptImageUrl;
    /// Where a user with an unverified address is sent to read their mail.
    QString webMailUrl;
    /// A chat answer is cut here, in bytes of UTF-8: far beyond any real answer, and short
    /// enough for a frame of a streamed answer to stay cheap.
    qint64 maxAnswerBytes = 128 * 1024;

    void CheckValues(Json::Reader& reader) const {
        reader.Require("maxAnswerBytes", maxAnswerBytes >= 1, "expected at least 1 byte");
    }
};
BOOST_DESCRIBE_STRUCT(BackendSettings, (),
                      (formKey, promptSearchUrl, promptImageUrl, webMailUrl, maxAnswerBytes))

} // namespace vela

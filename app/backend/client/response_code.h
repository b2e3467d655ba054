#pragma once

#include "app/backend/namespace.h"
#include "platform/base/error.h"

#include <boost/describe.hpp>

namespace vela {

/// The `code` of every backend answer. The client itself makes the negative ones.
enum class ResponseCode {
    /// The answer grew past its size limit: the server's fault, not the connection's.
    ANSWER_TOO_LARGE = -5,
    CONNECTION_ERROR = -4,
    QUEST_CLAIMED = -3,
    EMPTY = -2,
    UNKNOWN_ERROR = -1,
    SUCCESS = 0,
    OUT_OF_CREDIT = 1,
    FAILED_CREATE_USER = 2,
    INVENTORY_EMPTY = 3,
    USER_NOT_FOUND = 4,
    FUSE_LIMIT_REACHED = 5,
    PARENT_NOT_FOUND = 6,
    ERROR_FUSE_TIME = 7,
    FAILED_TO_FUSE = 8,
    CANNOT_CREATE_MATCH = 21,
    MATCH_INVALID = 22,
    TEAM_INVALID = 23,
    WalletAlreadyLink = 24,
    START_MATCH_FAILED = 28,
    BANNED = 29,
    NOT_ENOUGHT_CGC = 31,
    TOKEN_EXPIRED = 35,
    INVALID_SESSION = 36,
    UNVERIFIED_EMAIL = 99,
    LOGIN_OTHER_DEVICE = 401,
    OLD_VERSION = 426,
    REQUEST_ERROR = 500,
    UNDER_MAINTENANCE = 503,
};
BOOST_DESCRIBE_ENUM(ResponseCode, ANSWER_TOO_LARGE, CONNECTION_ERROR, QUEST_CLAIMED, EMPTY,
                    UNKNOWN_ERROR, SUCCESS, OUT_OF_CREDIT, FAILED_CREATE_USER, INVENTORY_EMPTY,
                    USER_NOT_FOUND, FUSE_LIMIT_REACHED, PARENT_NOT_FOUND, ERROR_FUSE_TIME,
                    FAILED_TO_FUSE, CANNOT_CREATE_MATCH, MATCH_INVALID, TEAM_INVALID,
                    WalletAlreadyLink, START_MATCH_FAILED, BANNED, NOT_ENOUGHT_CGC, TOKEN_EXPIRED,
                    INVALID_SESSION, UNVERIFIED_EMAIL, LOGIN_OTHER_DEVICE, OLD_VERSION,
                    REQUEST_ERROR, UNDER_MAINTENANCE)

class GameServiceException : public Error {
public:
    GameServiceException(ResponseCode code, const QString& err)
        : Error(err), code(code), err(err) {}
    explicit GameServiceException(const QString& error) : Error(error) {}

    ResponseCode code = ResponseCode::UNKNOWN_ERROR;
    QString err;
};

/// The usual shape of an answer. `data` is none when the answer lacks it, which is not the same as
/// empty.
template <class Data>
struct Result {
    /// True for code 0 with data.
    bool Succeeded() const { return code == ResponseCode::SUCCESS && data.has_value(); }

    ResponseCode code = ResponseCode::SUCCESS;
    std::optional<Data> data;
    QString err;

    BOOST_DESCRIBE_CLASS(Result, (), (code, data, err), (), ())
};

/// The answer of actions that have no record of their own; only its `code` tells.
using ResponeResult = Result<QString>;

/// A call's answer, or none and the code of the error that took its place, so that whoever tells
/// the failure tells this call's and not another's.
template <class T>
class Reply : public std::optional<T> {
public:
    using std::optional<T>::optional;
    Reply(std::optional<T> answer) : std::optional<T>(std::move(answer)) {}
    Reply(std::nullopt_t, ResponseCode failure) : failure(failure) {}

    /// SUCCESS while there is an answer.
    ResponseCode Failure() const { return failure; }
    bool TooLarge() const { return failure == ResponseCode::ANSWER_TOO_LARGE; }

private:
    ResponseCode failure = ResponseCode::SUCCESS;
};

} // namespace vela

/*
 * Keeps one flag that each noted response overwrites, so a later answer within its limit clears
 * what an earlier one set.
 */
#include "platform/engine/net/server_failures.h"

namespace zemko::ServerFailures {
namespace {

struct Latest : Service<Latest> {
    bool tooLarge = false;
};

} // namespace

void Note(const HttpResponse& response) {
    Latest::Ins().tooLarge = response.tooLarge;
}

bool LastWasTooLarge() {
    return Latest::Ins().tooLarge;
}

QString TextOr(const QString& otherwise) {
    return LastWasTooLarge() ? qtTrId("TXT_SERVER_TOO_LARGE") : otherwise;
}

} // namespace zemko::ServerFailures

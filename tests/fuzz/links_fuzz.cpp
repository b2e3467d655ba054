#include "framework/core/net/web_request_builder.h"
#include "tests/fuzz/fuzz_target.h"

// A link that opened the app, such as an invite link: its query is read by name.
VELA_FUZZ_TARGET(links) {
    using namespace zemko;
    const QUrl link(QString::fromUtf8(input));
    const auto parameters = UriExt::DecodeQueryParameters(link);
    for (const auto& [name, value] : parameters)
        QUrl::fromPercentEncoding(value.toUtf8());
}

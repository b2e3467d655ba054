#pragma once

#include <QByteArray>

#include <optional>

/// The cipher of the request forms. It is a wire format that the servers expect, not protection.
/// The key is cut or zero-padded to 16 bytes; the text's length travels in a last word.
namespace zemko::Xxtea {

QByteArray Encrypt(const QByteArray& plain, const QByteArray& key);

/// None when the bytes were not encrypted under this key.
std::optional<QByteArray> Decrypt(const QByteArray& encrypted, const QByteArray& key);

} // namespace zemko::Xxtea

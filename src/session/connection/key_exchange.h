// The client's side of the key exchange: the encrypted session key, the request around it, and what the reply brings.
#pragma once

#include "network/crt.h"

// Raw RSA, as the server expects it, in upper-case hexadecimal. Nothing when the server's key is absent or unusable.
std::optional<QString> encryptSessionKey(const QByteArray& sessionKey, const CRT0_Push& serverKey);

CRT0_Request keyExchangeRequest(const QString& clientkey);
void applyKeyExchangeReply(const CRT0_Response& response);

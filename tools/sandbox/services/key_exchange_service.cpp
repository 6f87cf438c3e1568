/*
 * Gives a connection its session key by RSA. The public half of one key pair, made on first use
 * and shared by later connections, is pushed on connecting; the client returns its key encrypted
 * with it. exchange() decrypts that, answers with the settings in reply, and switches the
 * connection's codec on.
 */
#include "sandbox/services/key_exchange_service.h"

#include "sandbox/services/config_service.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

namespace sandbox {
namespace {

constexpr std::size_t keyBits = 1024; // quick to make, and it guards nothing here
constexpr int sessionKeySize = 5;

BigInt partOf(const EVP_PKEY* key, const char* name)
{
    BIGNUM* number = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &number))
        qFatal("The sandbox cannot make an RSA key");
    return BigInt(number);
}

} // namespace

KeyExchangeService::KeyExchangeService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onConnected.add(this, [this](Connection* connection) {
        connection->push("crt", 0, CRT0_Push{keyPair().n.toHex(), keyPair().e.toHex()});
    });
    sandbox.game.on<CRT0_Request>("crt", 0, std::bind_front(&KeyExchangeService::exchange, this));
}

const KeyExchangeService::KeyPair& KeyExchangeService::keyPair()
{
    if (!m_keyPair) {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", keyBits);
        m_keyPair = {partOf(key, OSSL_PKEY_PARAM_RSA_N), partOf(key, OSSL_PKEY_PARAM_RSA_E),
                     partOf(key, OSSL_PKEY_PARAM_RSA_D)};
        EVP_PKEY_free(key);
    }
    return *m_keyPair;
}

void KeyExchangeService::exchange(const Call& call, const CRT0_Request& request)
{
    const std::optional<BigInt> cipher = BigInt::fromHex(request.clientkey);
    // A valid block is five key bytes followed by 1. In little-endian order that 1 is the top
    // byte, so a key ending in zeros still gives six bytes. Unreadable hex becomes an empty block
    // and fails the same test.
    const QByteArray block = cipher ? cipher->modPow(keyPair().d, keyPair().n)->toLittleEndian() : QByteArray();
    if (block.size() != sessionKeySize + 1 || !block.endsWith('\x01')) {
        call.fail(GameServer::refused, "Bad session key");
        return;
    }
    // Works on a copy, so the fallback link is not stored in the shared reply.
    CRT0_Response answer = reply;
    if (answer.facebookLink.isEmpty())
        answer.facebookLink = sandbox.service<ConfigService>().pageUrl("fanpage");
    // Answered before the codec gets its key and flag, so the switch comes after this reply.
    call.reply(answer);
    call.connection->codec.Key = block.left(sessionKeySize);
    call.connection->codec.FlagEncrypt = true;
}

} // namespace sandbox

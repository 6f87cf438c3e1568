// Service "crt": pushes an RSA key to every new connection and decrypts the session key that comes back.
#pragma once

#include "core/big_int.h"
#include "network/crt.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class KeyExchangeService : public Service {
public:
    explicit KeyExchangeService(Sandbox& sandbox);

    // Other services add their price lists, and a test may change anything. An empty fan-page link is answered with
    // the sandbox's own page.
    CRT0_Response reply{.smsMk = "MK|8079", .hotline = "0235550100", .mnName = "Gem"};

private:
    struct KeyPair {
        BigInt n;
        BigInt e;
        BigInt d;
    };

    const KeyPair& keyPair();
    void exchange(const Call& call, const CRT0_Request& request);

    std::optional<KeyPair> m_keyPair;
};

} // namespace sandbox

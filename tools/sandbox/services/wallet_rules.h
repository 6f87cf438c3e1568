// What the wallet's services share: the player's one-time codes, and the push of new balances.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

// The code texted to the player's phone, used up when it is right, or the authenticator's code of the moment.
bool codesAreRight(Sandbox& sandbox, const Account& account, const QString& otp, const QString& token);
// A text of that many random digits, such as a card's code.
QString digits(Random& random, int count);
// As after every change of a balance; nothing for a call whose connection is gone.
void pushBalances(const Call& call, const Account& account);

} // namespace sandbox

// Unsigned integers of any size, as far as raw RSA needs them.
#pragma once

#include <QString>

#include <memory>
#include <optional>

struct bignum_st;

class BigInt {
public:
    // Bounds the time that a key from outside can take.
    static constexpr int maxBits = 8192;

    // Blanks around it, a leading "0x" and one trailing "L" are allowed. Nothing for other text, or beyond maxBits.
    static std::optional<BigInt> fromHex(const QString& text);
    static BigInt fromLittleEndian(const QByteArray& bytes);

    // In upper case with no leading zero, so zero is the empty text.
    QString toHex() const;
    QByteArray toLittleEndian() const;

    // Nothing when the modulus is zero.
    std::optional<BigInt> modPow(const BigInt& exponent, const BigInt& modulus) const;

    // Takes over a number of OpenSSL's.
    explicit BigInt(bignum_st* number);

private:
    std::shared_ptr<bignum_st> m_number;
};

/*
 * Wraps an OpenSSL BIGNUM that copies share and the last one frees. Numbers enter as hex text or
 * little-endian bytes, and toHex builds on toLittleEndian.
 */
#include "core/big_int.h"

#include <QRegularExpression>

#include <openssl/bn.h>

BigInt::BigInt(bignum_st* number) : m_number(number, BN_free) {}

std::optional<BigInt> BigInt::fromHex(const QString& text)
{
    static const QRegularExpression form(R"(\A\s*(?:0x)?([0-9a-fA-F]+)L?\s*\z)");
    // Text that does not match captures nothing, and BN_hex2bn returns 0 for empty digits.
    const QByteArray digits = form.match(text).captured(1).toLatin1();
    BIGNUM* number = nullptr;
    // The limit is 8192 / 4 = 2048 digits, leading zeros included.
    if (digits.size() > maxBits / 4 || BN_hex2bn(&number, digits.constData()) == 0)
        return std::nullopt;
    return BigInt(number);
}

BigInt BigInt::fromLittleEndian(const QByteArray& bytes)
{
    return BigInt(BN_lebin2bn(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()), nullptr));
}

QString BigInt::toHex() const
{
    QByteArray bytes = toLittleEndian();
    // Hex text starts with the highest byte: 2571 is 0B 0A here, becomes 0A 0B, and loses one zero
    // to give "A0B".
    std::ranges::reverse(bytes);
    const QByteArray digits = bytes.toHex().toUpper();
    return QLatin1String(digits.mid(digits.startsWith('0') ? 1 : 0));
}

QByteArray BigInt::toLittleEndian() const
{
    QByteArray bytes(BN_num_bytes(m_number.get()), 0);
    BN_bn2lebinpad(m_number.get(), reinterpret_cast<uchar*>(bytes.data()), int(bytes.size()));
    return bytes;
}

std::optional<BigInt> BigInt::modPow(const BigInt& exponent, const BigInt& modulus) const
{
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    const BigInt result(BN_new());
    if (!BN_mod_exp(result.m_number.get(), m_number.get(), exponent.m_number.get(), modulus.m_number.get(),
                    context.get()))
        return std::nullopt;
    return result;
}

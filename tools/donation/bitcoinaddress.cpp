/*
 * Judges a Bitcoin address by its spelling, length and checksum, and tells whether a piece of text
 * names a given address. checkBitcoinAddress first turns away empty text and characters that are
 * not printable, then looksLikeBech32 picks one of two decoders. Each decoder stops at the first
 * rule broken and returns its verdict through rejected, or reaches accepted with a kind.
 * contentNamesAddress runs the same check, because the kind decides whether capitals matter in its
 * comparison. Nothing is kept between calls.
 */
#include "bitcoinaddress.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

AddressVerdict accepted(std::string kind)
{
    return {true, std::move(kind), {}};
}

// The problem is a phrase that lacks its subject ("is empty", "contains ..."), so whoever shows it
// puts the address or a noun in front.
AddressVerdict rejected(std::string problem)
{
    return {false, {}, std::move(problem)};
}

std::string quoted(char c)
{
    return std::string("'") + c + "'";
}

// Base58Check -------------------------------------------------------------

constexpr std::string_view base58Alphabet =
    "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

Bytes doubleSha256(const Bytes &data)
{
    const QByteArray once = QCryptographicHash::hash(
        QByteArrayView(data.data(), qsizetype(data.size())), QCryptographicHash::Sha256);
    const QByteArray twice = QCryptographicHash::hash(once, QCryptographicHash::Sha256);
    return Bytes(twice.begin(), twice.end());
}

// Big-endian bytes of a Base58 number, each leading '1' standing for a zero byte.
bool decodeBase58(std::string_view text, Bytes &out, std::string &problem)
{
    // Each digit multiplies the number so far by 58 and adds itself. For "5R" the digits are 4 and
    // 24: after '5' the number is {4}, then 24 + 58 * 4 = 256 leaves byte 0 and carries 1, giving
    // {1, 0}.
    Bytes number; // big-endian, without leading zeros
    for (const char c : text) {
        const std::size_t digit = base58Alphabet.find(c);
        if (digit == std::string_view::npos) {
            problem = "contains " + quoted(c) + ", which is not a Base58 character";
            return false;
        }
        unsigned carry = unsigned(digit);
        for (auto byte = number.rbegin(); byte != number.rend(); ++byte) {
            // The carry stays at 57 or less between bytes, since 57 + 58 * 255 = 14847 and 14847
            // >> 8 is 57, so this sum cannot overflow.
            carry += 58u * *byte;
            *byte = std::uint8_t(carry & 0xFF);
            carry >>= 8;
        }
        for (; carry > 0; carry >>= 8)
            number.insert(number.begin(), std::uint8_t(carry & 0xFF));
    }
    // A leading '1' is digit 0 and adds no byte to the still empty number, so these zeros have to
    // be put back here. Text made only of '1's finds no other character and gives one zero byte
    // for each.
    const std::size_t leadingZeros = text.find_first_not_of('1');
    out.assign(leadingZeros == std::string_view::npos ? text.size() : leadingZeros, 0);
    out.insert(out.end(), number.begin(), number.end());
    return true;
}

AddressVerdict checkBase58Address(std::string_view address)
{
    Bytes decoded;
    std::string problem;
    if (!decodeBase58(address, decoded, problem))
        return rejected(problem);
    // version byte, 20-byte hash, 4-byte checksum
    if (decoded.size() != 25)
        return rejected("has the length of no Base58Check address (decodes to " +
                        std::to_string(decoded.size()) + " bytes, not 25)");
    // The version byte is covered by the checksum along with the hash. The size check above is
    // what makes it valid to step back four bytes here and to read the front byte below.
    const Bytes payload(decoded.begin(), decoded.end() - 4);
    const Bytes checksum = doubleSha256(payload);
    // Only the first 4 of the 32 hash bytes are compared.
    if (!std::equal(decoded.end() - 4, decoded.end(), checksum.begin()))
        return rejected("fails its Base58Check checksum: a character is mistyped");
    switch (decoded.front()) {
    case 0x00:
        return accepted("P2PKH");
    case 0x05:
        return accepted("P2SH");
    case 0x6F:
    case 0xC4:
        return rejected("is a testnet address, which cannot receive real bitcoin");
    default:
        return rejected("has the unknown Base58Check version byte " +
                        std::to_string(unsigned(decoded.front())));
    }
}

// Bech32 and Bech32m ------------------------------------------------------

constexpr std::string_view bech32Alphabet = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
// What polymod leaves for an intact address: the first value for Bech32, the second for Bech32m.
// Which one appears must later agree with the witness version.
constexpr std::uint32_t bech32Constant = 1;
constexpr std::uint32_t bech32mConstant = 0x2BC830A3;

std::uint32_t polymod(const Bytes &values)
{
    constexpr std::array<std::uint32_t, 5> generator{0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD,
                                                     0x2A1462B3};
    std::uint32_t checksum = 1;
    for (const std::uint8_t value : values) {
        const std::uint32_t top = checksum >> 25;
        // The checksum holds 30 bits: the top five are taken out, the rest move up to make room
        // for one value, and each bit taken out folds in its generator. Values must therefore be
        // below 32, and their order counts.
        checksum = ((checksum & 0x1FFFFFF) << 5) ^ value;
        for (int i = 0; i < 5; ++i) {
            if ((top >> i) & 1)
                checksum ^= generator[std::size_t(i)];
        }
    }
    return checksum;
}

// The high bits of each character, a zero, then the low five bits, so that the prefix is covered
// by the checksum too. "bc" (0x62, 0x63) gives 3 3 0 2 3.
Bytes expandedPrefix(std::string_view hrp)
{
    Bytes out;
    for (const char c : hrp)
        out.push_back(std::uint8_t(c) >> 5);
    out.push_back(0);
    for (const char c : hrp)
        out.push_back(std::uint8_t(c) & 31);
    return out;
}

// Regroups 5-bit values into bytes; the padding left over must be short and zero.
bool fiveBitsToBytes(const Bytes &in, Bytes &out)
{
    unsigned accumulator = 0;
    int bits = 0;
    for (const std::uint8_t value : in) {
        // Bits already written out stay above the low `bits` bits and are masked away on use;
        // those shifted off the top are no longer needed.
        accumulator = (accumulator << 5) | value;
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t((accumulator >> bits) & 0xFF));
        }
    }
    // Five or more bits left would be a whole surplus value. A 32-byte program takes 52 values,
    // 260 bits, and so leaves 4 bits, which must be zero.
    return bits < 5 && (accumulator & ((1u << bits) - 1)) == 0;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool hasLower(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::islower(c); });
}

bool hasUpper(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isupper(c); });
}

AddressVerdict checkSegwitAddress(std::string_view address)
{
    // This has to come before the text is lowered, which would hide the mixture. Digits count as
    // neither case.
    if (hasLower(address) && hasUpper(address))
        return rejected("mixes capitals and small letters, which Bech32 forbids");
    if (address.size() > 90)
        return rejected("is longer than the 90 characters of a Bech32 address");
    const std::string text = lowered(address);
    // looksLikeBech32 has already made sure that a '1' with letters before it exists. The last one
    // separates, since the data alphabet has no '1'.
    const std::size_t separator = text.rfind('1');
    const std::string hrp = text.substr(0, separator);
    const std::string data = text.substr(separator + 1);
    if (hrp != "bc" && hrp != "tb")
        return rejected("begins with \"" + hrp + "1\", not the \"bc1\" of a Bitcoin address");
    // One value for the version and six for the checksum are the least that the slicing below can
    // work with.
    if (data.size() < 7)
        return rejected("is too short for a SegWit address");

    Bytes values;
    for (const char c : data) {
        const std::size_t value = bech32Alphabet.find(c);
        if (value == std::string_view::npos)
            return rejected("contains " + quoted(c) + ", which is not a Bech32 character");
        values.push_back(std::uint8_t(value));
    }
    Bytes checked = expandedPrefix(hrp);
    checked.insert(checked.end(), values.begin(), values.end());
    const std::uint32_t residue = polymod(checked);
    if (residue != bech32Constant && residue != bech32mConstant)
        return rejected("fails its Bech32 checksum: a character is mistyped");

    const unsigned version = values.front();
    if (version > 16)
        return rejected("has witness version " + std::to_string(version) + "; at most 16 exist");
    if (version == 0 && residue != bech32Constant)
        return rejected("is a version 0 SegWit address with a Bech32m checksum; it needs Bech32");
    if (version != 0 && residue != bech32mConstant)
        return rejected("is a version " + std::to_string(version) +
                        " SegWit address with a Bech32 checksum; it needs Bech32m");

    Bytes program;
    // Leaves out the version in front and the six checksum values at the end.
    if (!fiveBitsToBytes(Bytes(values.begin() + 1, values.end() - 6), program))
        return rejected("has a malformed witness program (bad padding)");
    if (program.size() < 2 || program.size() > 40)
        return rejected("has a witness program of " + std::to_string(program.size()) +
                        " bytes; 2 to 40 are allowed");
    if (version == 0 && program.size() != 20 && program.size() != 32)
        return rejected("has a version 0 witness program of " + std::to_string(program.size()) +
                        " bytes; it must be 20 or 32");
    // Checked last, so that a mistyped testnet address is called mistyped.
    if (hrp == "tb")
        return rejected("is a testnet address, which cannot receive real bitcoin");
    return accepted("SegWit v" + std::to_string(version));
}

// Bech32 puts letters, a '1' and then the data; a Base58 address begins with a
// digit ('1' or '3' on mainnet) or mixes digits in before its last '1'.
bool looksLikeBech32(std::string_view address)
{
    // In "bc1q..." only letters precede the last '1'. A Base58 address starting with '1' has
    // either nothing or that digit before its last '1', and one starting with '3' has the '3'
    // there, so both fail.
    const std::size_t separator = address.rfind('1');
    if (separator == std::string_view::npos || separator == 0)
        return false;
    const std::string_view prefix = address.substr(0, separator);
    return std::all_of(prefix.begin(), prefix.end(),
                       [](unsigned char c) { return std::isalpha(c); });
}

} // namespace

AddressVerdict checkBitcoinAddress(std::string_view address)
{
    if (address.empty())
        return rejected("is empty");
    for (const char c : address) {
        // Bytes above 0x7F are caught whether char is signed (negative, so below the blank) or
        // unsigned (above '~').
        if (c <= ' ' || c > '~')
            return rejected("contains a blank or a character outside printable ASCII");
    }
    if (looksLikeBech32(address))
        return checkSegwitAddress(address);
    return checkBase58Address(address);
}

bool contentNamesAddress(std::string_view content, std::string_view address)
{
    // An address that fails the check has an empty kind and is compared exactly, as Base58 is,
    // where a change of case means another digit.
    const bool bech32 = checkBitcoinAddress(address).kind.rfind("SegWit", 0) == 0;
    const auto same = [bech32](std::string_view a, std::string_view b) {
        return bech32 ? lowered(a) == lowered(b) : a == b;
    };
    if (same(content, address))
        return true;
    constexpr std::string_view scheme = "bitcoin:";
    if (content.size() < scheme.size() || lowered(content.substr(0, scheme.size())) != scheme)
        return false;
    std::string_view rest = content.substr(scheme.size());
    // Without a '?' find gives npos and the whole rest is kept. Parameters are dropped unread, so
    // "bitcoin:X?amount=1" matches X.
    rest = rest.substr(0, rest.find('?'));
    return same(rest, address);
}

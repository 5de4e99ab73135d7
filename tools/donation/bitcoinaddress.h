#pragma once

#include <string>
#include <string_view>

// Checks the Bitcoin address that the notice strip asks donors to pay to, so
// that a mistyped one never reaches a build. Accepts mainnet addresses only:
// Base58Check P2PKH ('1...') and P2SH ('3...'), and SegWit addresses in
// Bech32 (witness version 0, BIP 173) or Bech32m (versions 1 to 16, BIP 350).
struct AddressVerdict
{
    bool valid = false;
    std::string kind;    // "P2PKH", "P2SH", "SegWit v0" ... when valid
    std::string problem; // what is wrong, when not valid
};

AddressVerdict checkBitcoinAddress(std::string_view address);

// Whether a QR code's content hands a reader exactly this address: the
// address itself, or a BIP 21 URI "bitcoin:<address>" with or without
// "?parameters". Bech32 addresses may be written in capitals there.
bool contentNamesAddress(std::string_view content, std::string_view address);

// Refuses a donation address or QR content that would mislead a donor.
// CMake compiles and runs it when the build is configured
// (cmake/DonationSettings.cmake):   check ADDRESS [QR-CONTENT]
// Prints what is wrong and exits 1; prints the address's kind and exits 0.
#include "bitcoinaddress.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s ADDRESS [QR-CONTENT]\n", argv[0]);
        return 2;
    }
    const AddressVerdict verdict = checkBitcoinAddress(argv[1]);
    if (!verdict.valid) {
        std::printf("VELNORO_DONATION_ADDRESS \"%s\" %s.\n", argv[1], verdict.problem.c_str());
        return 1;
    }
    if (argc == 3 && !contentNamesAddress(argv[2], argv[1])) {
        std::printf("VELNORO_DONATION_QR_CONTENT \"%s\" does not hand a reader the address "
                    "\"%s\": use the address itself or \"bitcoin:%s\", optionally followed by "
                    "\"?parameters\".\n",
                    argv[2], argv[1], argv[1]);
        return 1;
    }
    std::printf("%s\n", verdict.kind.c_str());
    return 0;
}

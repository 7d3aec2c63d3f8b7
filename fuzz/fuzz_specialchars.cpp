// The special characters file "special.dat".
#include "fuzzsupport.h"
#include "specialchars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each parsed entry must show exactly one character, whatever the bytes.
    for (const SpecialChars::Entry &entry : SpecialChars::Parse(Fuzz::bytes(data, size)))
        Fuzz::require(entry.shown.size() == 1);
    return 0;
}

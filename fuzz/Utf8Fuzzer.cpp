// lindavo-sort's UTF-8 reading and writing on arbitrary bytes: the decoder
// must agree with ICU's strict conversion on what is valid and where it stops
// being valid, and valid input must come back byte for byte.
#include "SortFilterUtf8.h"

#include <unicode/ustring.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

bool IcuAccepts(std::string_view Bytes)
{
    UErrorCode Status = U_ZERO_ERROR;
    std::int32_t Length = 0;
    u_strFromUTF8(nullptr, 0, &Length, Bytes.data(), static_cast<std::int32_t>(Bytes.size()), &Status);
    return Status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(Status);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    const lindavo::Utf8Decoded Decoded = lindavo::DecodeUtf8(Bytes);
    Check(Decoded.InvalidAt.has_value() != IcuAccepts(Bytes));
    if (Decoded.InvalidAt) {
        Check(*Decoded.InvalidAt < Size);
        Check(IcuAccepts(Bytes.substr(0, *Decoded.InvalidAt)));
        return 0;
    }
    std::string Encoded;
    lindavo::AppendUtf8(Decoded.Text, Encoded);
    Check(Encoded == Bytes);
    return 0;
}

// A deal request's JSON form, whatever the bytes: read it (a flat line read in one pass as the
// full reader reads it), and when it reads, write it and read it back to the same request,
// unknown members included; then read its texts and work out its figures, which may be
// refused but never crash or fault uncaught.

#include "FuzzSupport.h"

#include "core/DealReading.h"
#include "core/DealRequest.h"
#include "core/DealResult.h"
#include "core/Errors.h"
#include "core/FlatDealRequest.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvex;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const DealRequestReading first = ReadDealRequestJson(json);
    if (DealRequest flat; ReadFlatDealRequestJson(json, flat)) {
        const DealRequestReading full = ReadDealRequestJsonFully(json);
        if (!full.error.empty() || flat.kind != full.request.kind ||
            flat.values != full.request.values || flat.unknownJson != full.request.unknownJson) {
            fuzz::Fail("a flat line read otherwise than by the full reader", std::string(json));
        }
    }
    if (!first.error.empty()) {
        return 0;
    }
    const std::string written = WriteDealRequestJson(first.request);
    const DealRequestReading again = ReadDealRequestJson(written);
    if (!again.error.empty()) {
        fuzz::Fail("written request not read back", again.error + ": " + written);
    }
    if (again.request.kind != first.request.kind || again.request.values != first.request.values ||
        again.request.unknownJson != first.request.unknownJson) {
        fuzz::Fail("request changed by its round trip", written);
    }
    for (const NumSeparators seps : {NumSeparators{}, NumSeparators{U',', U'.'}}) {
        const DealReading reading = ReadDeal(first.request, {seps});
        if (!reading.read()) {
            continue;
        }
        try {
            (void)CalcDeal(reading);
        } catch (const Exception&) {
            // A refusal or a floating-point fault, as the front ends report them.
        }
    }
    return 0;
}

// Feeds arbitrary bytes to the offer-book reader. It may refuse a file, with a message, but
// must never crash; a book it accepts is written and read back to the same fields, and
// every offer's figures are computed without a fault escaping or a non-finite text.

#include "OfferBookFile.h"
#include "OfferFigures.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvex;
    using namespace quorvex::offers;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const NumSeparators seps[] = {NumSeparators{}, NumSeparators{U',', U'.'}};
    for (const NumSeparators& sep : seps) {
        const BookReading reading = ReadOfferBook(bytes, sep);
        if (!reading.book) {
            if (reading.error.isEmpty()) {
                std::abort();
            }
            continue;
        }
        const BookReading again = ReadOfferBook(WriteOfferBook(*reading.book, sep), sep);
        if (!again.book || again.book->offers.size() != reading.book->offers.size()) {
            std::abort();
        }
        for (qsizetype i = 0; i < reading.book->offers.size(); ++i) {
            const Offer& offer = reading.book->offers.at(i);
            if (again.book->offers.at(i).values != offer.values) {
                std::abort();
            }
            const OfferFigures figures = ComputeFigures(offer, sep);
            for (const Figure& figure : figures.rows) {
                if (figure.text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                    figure.text.contains(QLatin1String("nan"), Qt::CaseInsensitive)) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}

#pragma once
// The offer book on disk: a JSON document (see the manual page, FILE FORMAT), read and
// written as bytes here; OfferBook saves them atomically.

#include "Offer.h"

#include "core/NumText.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace quorvex::offers {

// The schema this program writes; a file with a later one is refused, not half read.
inline constexpr int kBookSchema = 1;
// Far beyond any book of offers: a larger file is refused before it is read.
inline constexpr qint64 kMaxBookBytes = qint64{8} * 1024 * 1024;

struct BookData
{
    QList<Offer> offers;
    QJsonObject extra; // top-level keys this program does not read
};

struct BookReading
{
    std::optional<BookData> book;
    QString error; // why the file is refused, when it is
};

// Numbers in the file are in C conventions; the fields' texts are given the separators.
BookReading ReadOfferBook(const QByteArray& bytes, const NumSeparators& seps);
QByteArray WriteOfferBook(const BookData& book, const NumSeparators& seps);

// A number as a field shows it after loading: plain decimal notation, as few digits as read
// back to the same double, no grouping.
QString PlainNumberText(double value, const NumSeparators& seps);

} // namespace quorvex::offers

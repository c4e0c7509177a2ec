// Each offer is {"dealer", "date", "notes", "deal"}; the deal is one quorvex-cli request,
// {"command": "lease", "msrp": 30000, ...}, its keys the long options without their dashes,
// so that a book's deals can be fed to the command line as they stand.

#include "OfferBookFile.h"

#include "core/Errors.h"
#include "core/ReadNumber.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <string>

namespace quorvex::offers {

namespace {

const QString kSchemaKey = QStringLiteral("schema");
const QString kOffersKey = QStringLiteral("offers");
const QString kDealKey = QStringLiteral("deal");
const QString kYears = QStringLiteral("years");
const QString kMonths = QStringLiteral("months");
const QString kTaxMethod = QStringLiteral("tax-method");
const QString kTaxRate = QStringLiteral("tax-rate");

const QStringList kFlagKeys{QStringLiteral("tax-reduction"),
                            QStringLiteral("payment-includes-tax"),
                            QStringLiteral("capitalize-fees"),
                            QStringLiteral("tax-fees"),
                            QStringLiteral("no-first-payment-at-signing"),
                            QStringLiteral("fees-paid"),
                            QStringLiteral("tax-paid"),
                            QStringLiteral("tax-trade-in-credit")};
// Flags that mean something without a sales tax rate.
const QStringList kUntaxedFlagKeys{
    QStringLiteral("payment-includes-tax"), QStringLiteral("capitalize-fees"),
    QStringLiteral("no-first-payment-at-signing"), QStringLiteral("fees-paid")};

class BookText
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::BookText)
};

// A text in C conventions (as the command line writes numbers) as the field shows it.
QString FieldTextOf(const QString& cText, const NumSeparators& seps)
{
    try {
        return PlainNumberText(ReadWholeNumber(cText.toStdString(), NumSeparators{}), seps);
    } catch (const EConvertError&) {
        return cText; // kept as typed; the field marks it
    }
}

// The file's key for an offer value: the loan's length goes under years or months.
QString FileKey(const Offer& offer, const QString& key)
{
    if (key == kLoanTerm) {
        return offer.value(kLoanTermUnit) == kMonths ? kMonths : kYears;
    }
    return key;
}

// Reads one deal into the offer; the error names what is wrong.
QString ReadDeal(const QJsonObject& deal, const NumSeparators& seps, Offer& offer)
{
    const QJsonValue command = deal.value(kCommand);
    if (!command.isString() ||
        (command.toString() != kLease && command.toString() != kLeaseImplied &&
         command.toString() != kLoanPayment)) {
        return BookText::tr(
            "its deal has no command this program reads (\"lease\", \"lease implied\" or "
            "\"loan payment\")");
    }
    offer.values[kCommand] = command.toString();
    QStringList read;
    for (const QString& key : NumberKeys(command.toString())) {
        QStringList fileKeys{key};
        if (key == kLoanTerm) {
            fileKeys = {kYears, kMonths};
        }
        for (const QString& fileKey : fileKeys) {
            if (!deal.contains(fileKey)) {
                continue;
            }
            if (key == kLoanTerm && read.contains(kLoanTerm)) {
                return BookText::tr("its loan gives both years and months");
            }
            const QJsonValue v = deal.value(fileKey);
            if (v.isDouble()) {
                offer.values[key] = PlainNumberText(v.toDouble(), seps);
            } else if (v.isString()) {
                offer.values[key] = FieldTextOf(v.toString(), seps);
            } else {
                return BookText::tr("\"%1\" is neither a number nor a text").arg(fileKey);
            }
            if (key == kLoanTerm) {
                offer.values[kLoanTermUnit] = fileKey;
            }
            read.push_back(key);
            read.push_back(fileKey);
        }
    }
    if (command.toString() == kLoanPayment && !offer.values.contains(kLoanTermUnit)) {
        offer.values[kLoanTermUnit] = kYears;
    }
    for (const QString& key : ChoiceKeys(command.toString())) {
        if (!deal.contains(key) || key == kLoanTermUnit) {
            continue;
        }
        const QJsonValue v = deal.value(key);
        if (kFlagKeys.contains(key)) {
            if (!v.isBool()) {
                return BookText::tr("\"%1\" is neither true nor false").arg(key);
            }
            offer.values[key] = v.toBool() ? kTrue : QString();
        } else if (key == kTaxMethod) {
            const QString method = v.toString();
            if (method != QLatin1String("monthly") && method != QLatin1String("upfront") &&
                method != QLatin1String("capitalized")) {
                return BookText::tr(
                    "\"tax-method\" is none of \"monthly\", \"upfront\" and \"capitalized\"");
            }
            offer.values[key] = method;
        }
        read.push_back(key);
    }
    if (command.toString() == kLease && !offer.values.contains(kTaxMethod)) {
        offer.values[kTaxMethod] = QStringLiteral("monthly");
    }
    for (auto it = deal.begin(); it != deal.end(); ++it) {
        if (it.key() != kCommand && !read.contains(it.key())) {
            offer.extraDeal.insert(it.key(), it.value());
        }
    }
    return {};
}

QString ReadOffer(const QJsonValue& value, const NumSeparators& seps, Offer& offer)
{
    if (!value.isObject()) {
        return BookText::tr("it is not an object");
    }
    const QJsonObject object = value.toObject();
    for (const QString& key : {kDealer, kNotes, kDate}) {
        if (!object.contains(key)) {
            continue;
        }
        if (!object.value(key).isString()) {
            return BookText::tr("\"%1\" is not a text").arg(key);
        }
        offer.values[key] = object.value(key).toString();
    }
    if (!offer.value(kDate).isEmpty() &&
        !QDate::fromString(offer.value(kDate), Qt::ISODate).isValid()) {
        return BookText::tr("\"date\" is not a date written yyyy-mm-dd");
    }
    if (!object.value(kDealKey).isObject()) {
        return BookText::tr("it has no deal");
    }
    if (QString error = ReadDeal(object.value(kDealKey).toObject(), seps, offer);
        !error.isEmpty()) {
        return error;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != kDealer && it.key() != kNotes && it.key() != kDate &&
            it.key() != kDealKey) {
            offer.extraOffer.insert(it.key(), it.value());
        }
    }
    return {};
}

QJsonValue NumberValue(const QString& text, const NumSeparators& seps)
{
    try {
        return ReadWholeNumber(text.trimmed().toStdString(), seps);
    } catch (const EConvertError&) {
        // Kept as typed, so that nothing typed is lost; read as the command line reads text.
        return text;
    }
}

QJsonObject WriteDeal(const Offer& offer, const NumSeparators& seps)
{
    QJsonObject deal = offer.extraDeal;
    const QString command = offer.command();
    deal.insert(kCommand, command);
    for (const QString& key : NumberKeys(command)) {
        const QString fileKey = FileKey(offer, key);
        deal.remove(fileKey);
        if (!offer.value(key).trimmed().isEmpty()) {
            deal.insert(fileKey, NumberValue(offer.value(key), seps));
        }
    }
    const bool taxed = !offer.value(kTaxRate).trimmed().isEmpty();
    for (const QString& key : ChoiceKeys(command)) {
        if (key == kLoanTermUnit) {
            continue;
        }
        deal.remove(key);
        // The tax's method and the taxed reduction go with a tax rate, as on the command line.
        if (key == kTaxMethod && taxed) {
            deal.insert(key, offer.value(key));
        } else if (kFlagKeys.contains(key) && offer.value(key) == kTrue &&
                   (taxed || kUntaxedFlagKeys.contains(key))) {
            deal.insert(key, true);
        }
    }
    return deal;
}

} // namespace

QString PlainNumberText(double value, const NumSeparators& seps)
{
    if (!std::isfinite(value)) {
        return {};
    }
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) {
        return {};
    }
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, Utf8(seps.decimal));
    }
    return QString::fromStdString(text);
}

BookReading ReadOfferBook(const QByteArray& bytes, const NumSeparators& seps)
{
    BookReading reading;
    if (bytes.size() > kMaxBookBytes) {
        reading.error = BookText::tr("The file is larger than %1 MiB: too large for an offer book.")
                            .arg(kMaxBookBytes / (qint64{1024} * 1024));
        return reading;
    }
    if (bytes.trimmed().isEmpty()) {
        reading.error = BookText::tr("The file is empty.");
        return reading;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        reading.error = BookText::tr("The file is damaged: %1 at byte %2.")
                            .arg(parseError.errorString())
                            .arg(parseError.offset);
        return reading;
    }
    if (!document.isObject()) {
        reading.error = BookText::tr("The file is not an offer book: it holds no JSON object.");
        return reading;
    }
    const QJsonObject root = document.object();
    const QJsonValue schema = root.value(kSchemaKey);
    if (!schema.isDouble() || schema.toDouble() != std::floor(schema.toDouble()) ||
        schema.toDouble() < 1) {
        reading.error = BookText::tr("The file is not an offer book: it has no \"schema\" number.");
        return reading;
    }
    if (schema.toDouble() > kBookSchema) {
        reading.error =
            BookText::tr("The file was written by a newer version of Quorvex Offers "
                         "(schema %1; this version reads schema %2). Nothing was opened.")
                .arg(schema.toDouble())
                .arg(kBookSchema);
        return reading;
    }
    if (!root.value(kOffersKey).isArray()) {
        reading.error = BookText::tr("The file is damaged: it has no list of \"offers\".");
        return reading;
    }
    BookData book;
    const QJsonArray offers = root.value(kOffersKey).toArray();
    for (qsizetype i = 0; i < offers.size(); ++i) {
        Offer offer;
        if (const QString error = ReadOffer(offers.at(i), seps, offer); !error.isEmpty()) {
            reading.error =
                BookText::tr("The file is damaged: offer %1: %2.").arg(i + 1).arg(error);
            return reading;
        }
        book.offers.push_back(std::move(offer));
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != kSchemaKey && it.key() != kOffersKey) {
            book.extra.insert(it.key(), it.value());
        }
    }
    reading.book = std::move(book);
    return reading;
}

QByteArray WriteOfferBook(const BookData& book, const NumSeparators& seps)
{
    QJsonObject root = book.extra;
    root.insert(kSchemaKey, kBookSchema);
    QJsonArray offers;
    for (const Offer& offer : book.offers) {
        QJsonObject object = offer.extraOffer;
        for (const QString& key : {kDealer, kDate, kNotes}) {
            object.remove(key);
            if (!offer.value(key).isEmpty()) {
                object.insert(key, offer.value(key));
            }
        }
        object.insert(kDealKey, WriteDeal(offer, seps));
        offers.push_back(object);
    }
    root.insert(kOffersKey, offers);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace quorvex::offers

// Each offer is {"dealer", "date", "notes", "deal"}; the deal is one deal request,
// {"command": "lease", "msrp": 30000, ...}, read and written by the core as a batch line is,
// so that a book's deals can be fed to quorvex-cli batch as they stand. A lease may hold its
// contract's disclosure lines as "contract": {"grossCapCost": 30000, ...}, the object that
// quorvex-cli lease contract reads.

#include "OfferBookFile.h"

#include "core/ContractLines.h"
#include "core/DealReading.h"
#include "core/DealRequest.h"
#include "core/Errors.h"
#include "core/ReadNumber.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace quorvex::offers {

namespace {

const QString kSchemaKey = QStringLiteral("schema");
const QString kOffersKey = QStringLiteral("offers");
const QString kDealKey = QStringLiteral("deal");
const QString kContractKey = QStringLiteral("contract");
const QString kYears = KeyText(keys::kYears);
const QString kMonths = KeyText(keys::kMonths);
const QString kTaxMethod = KeyText(keys::kTaxMethod);

class BookText
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::BookText)
};

// A number's text with "." for the point, as the file holds it, in the field's conventions.
QString FieldTextOf(const std::string& cText, ValueKind kind, const NumSeparators& seps)
{
    const FieldReading read =
        ReadField(QString::fromStdString(cText).trimmed().toStdString(), kind, NumSeparators{});
    if (!read.refusal.empty() || !read.number->exact) {
        // Kept as typed, as the field reads it (without the spaces around); the field marks it.
        return QString::fromStdString(cText).trimmed();
    }
    std::string text = read.number->exact->Text();
    if (const auto point = text.find('.'); point != std::string::npos) {
        // As the file's JSON number gives it back: 25.50 is 25.5, 0.000 is 0.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        } else {
            text.replace(point, 1, Utf8(seps.decimal));
        }
    }
    return QString::fromStdString(text);
}

// A field's text as the file holds it: the exact decimal typed, with "." for the point; a
// text that cannot be read is kept as typed, so that nothing typed is lost.
std::string FileTextOf(const std::string& typed, ValueKind kind, const NumSeparators& seps)
{
    const FieldReading read = ReadField(typed, kind, seps);
    if (!read.refusal.empty() || !read.number->exact) {
        return typed;
    }
    return read.number->exact->Text();
}

QJsonObject ObjectOfJson(const std::string& json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// Reads one deal into the offer, by the reader every front end shares; the error names what
// is wrong.
QString ReadDeal(const QJsonObject& deal, const NumSeparators& seps, Offer& offer)
{
    if (deal.contains(kYears) && deal.contains(kMonths)) {
        return BookText::tr("its loan gives both years and months");
    }
    const DealRequestReading read =
        ReadDealRequestJson(QJsonDocument(deal).toJson(QJsonDocument::Compact).toStdString());
    if (!read.error.empty()) {
        return BookText::tr("its deal cannot be read: %1").arg(QString::fromStdString(read.error));
    }
    const DealRequest& request = read.request;
    offer.values[kCommand] = QString::fromLatin1(DealCommand(request.kind).data(),
                                                 qsizetype(DealCommand(request.kind).size()));
    for (const DealKey& key : DealKeys()) {
        const std::optional<std::string>& text = request.values[IndexOf(key)];
        // A blank text is a field left empty, as the window writes none.
        if (!text || !Takes(key, request.kind) ||
            QString::fromStdString(*text).trimmed().isEmpty()) {
            continue;
        }
        QString name = QString::fromLatin1(key.name.data(), qsizetype(key.name.size()));
        if (key.kind == ValueKind::Flag) {
            offer.values[name] = kTrue;
        } else if (key.kind == ValueKind::Choice) {
            offer.values[name] = QString::fromStdString(*text);
        } else {
            if (name == kYears || name == kMonths) {
                offer.values[kLoanTermUnit] = name;
                name = kLoanTerm;
            }
            offer.values[name] = FieldTextOf(*text, key.kind, seps);
        }
    }
    if (offer.isLoan() && !offer.values.contains(kLoanTermUnit)) {
        offer.values[kLoanTermUnit] = kMonths;
    }
    if (offer.isLease() && !offer.values.contains(kTaxMethod)) {
        offer.values[kTaxMethod] = QStringLiteral("monthly");
    }
    offer.extraDeal = ObjectOfJson(request.unknownJson);
    return {};
}

QString KeyText(std::string_view key)
{
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// The contract's lines into the offer's fields; members that are no line are kept.
QString ReadContract(const QJsonValue& value, const NumSeparators& seps, Offer& offer)
{
    if (!value.isObject()) {
        return BookText::tr("\"contract\" is not an object");
    }
    QJsonObject rest = value.toObject();
    for (const ContractLineKey& line : ContractLineKeys()) {
        const QString name = KeyText(line.name);
        if (!rest.contains(name)) {
            continue;
        }
        const QJsonValue number = rest.take(name);
        // A text is read as the command line reads it; one that is no number is kept, and
        // the check says so.
        if (!number.isString() && !number.isDouble()) {
            return BookText::tr("the contract's \"%1\" is not a number").arg(name);
        }
        const QString text = number.isString() ? number.toString()
                                               : QString::number(number.toDouble(), 'g',
                                                                 QLocale::FloatingPointShortest);
        offer.values[ContractKey(line.name)] =
            FieldTextOf(text.toStdString(), ValueKind::Money, seps);
    }
    if (!rest.isEmpty()) {
        offer.extraOffer.insert(kContractKey, rest);
    }
    return {};
}

QJsonObject WriteContract(const Offer& offer, const NumSeparators& seps)
{
    QJsonObject contract = offer.extraOffer.value(kContractKey).toObject();
    for (const ContractLineKey& line : ContractLineKeys()) {
        const QString typed = offer.value(ContractKey(line.name)).trimmed();
        if (typed.isEmpty()) {
            continue;
        }
        // A text that cannot be read is kept as typed: the check says so.
        const FieldReading read = ReadField(typed.toStdString(), ValueKind::Money, seps);
        if (!read.refusal.empty() || !read.number->exact) {
            contract.insert(KeyText(line.name), typed);
            continue;
        }
        // A JSON number where its double gives the same digits back, else the exact text.
        const std::string exact = read.number->exact->Text();
        const double value = QString::fromStdString(exact).toDouble();
        const QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
        const bool same = FieldTextOf(shortest.toStdString(), ValueKind::Money, seps) ==
                          FieldTextOf(exact, ValueKind::Money, seps);
        contract.insert(KeyText(line.name),
                        same ? QJsonValue(value) : QJsonValue(QString::fromStdString(exact)));
    }
    return contract;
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
        // An empty text is a field left empty, which the book does not write.
        if (const QString text = object.value(key).toString(); !text.isEmpty()) {
            offer.values[key] = text;
        }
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
    if (object.contains(kContractKey)) {
        if (QString error = ReadContract(object.value(kContractKey), seps, offer);
            !error.isEmpty()) {
            return error;
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != kDealer && it.key() != kNotes && it.key() != kDate &&
            it.key() != kDealKey && it.key() != kContractKey) {
            offer.extraOffer.insert(it.key(), it.value());
        }
    }
    return {};
}

QJsonObject WriteDeal(const Offer& offer, const NumSeparators& seps)
{
    DealRequest request = RequestOf(offer);
    // The usual method goes without saying until there is a tax to pay by it.
    if (!request.given(keys::kTaxRate) && offer.value(kTaxMethod) == QLatin1String("monthly")) {
        request.set(keys::kTaxMethod, std::nullopt);
    }
    for (const DealKey& key : DealKeys()) {
        std::optional<std::string>& text = request.values[IndexOf(key)];
        if (text && key.kind != ValueKind::Flag && key.kind != ValueKind::Choice) {
            *text = FileTextOf(*text, key.kind, seps);
        }
    }
    // Every choice is kept, whatever else is empty: a tax method chosen before its rate is
    // typed is still the one chosen.
    QJsonObject deal = ObjectOfJson(WriteDealRequestJson(request));
    for (auto it = offer.extraDeal.begin(); it != offer.extraDeal.end(); ++it) {
        if (!deal.contains(it.key())) {
            deal.insert(it.key(), it.value());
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
        object.remove(kContractKey);
        if (const QJsonObject contract = WriteContract(offer, seps); !contract.isEmpty()) {
            object.insert(kContractKey, contract);
        }
        offers.push_back(object);
    }
    root.insert(kOffersKey, offers);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace quorvex::offers

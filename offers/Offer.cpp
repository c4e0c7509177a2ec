#include "Offer.h"

#include "core/ContractLines.h"

namespace quorvex::offers {

namespace {

std::optional<DealKind> KindOf(const QString& command)
{
    return DealKindOfCommand(command.toStdString());
}

// The vocabulary's keys of the command's kind, numbers or choices, in its order; the loan's
// years and months are the one length field.
QStringList KeysOf(const QString& command, bool numbers)
{
    const std::optional<DealKind> kind = KindOf(command);
    QStringList keys;
    if (!kind) {
        return keys;
    }
    for (const DealKey& key : DealKeys()) {
        const bool number = key.kind != ValueKind::Flag && key.kind != ValueKind::Choice;
        if (!Takes(key, *kind) || number != numbers) {
            continue;
        }
        const QString name =
            key.name == "years" || key.name == "months" ? kLoanTerm : KeyText(key.name);
        if (!keys.contains(name)) {
            keys.push_back(name);
        }
    }
    return keys;
}

} // namespace

bool IsLeaseOrBuyKey(const QString& key)
{
    return key == kHorizonMonths || key == kResaleValue || key == kLoanRate || key == kLoanMonths ||
           key == kLoanDown || key == kCashRate;
}

QString ContractKey(std::string_view line)
{
    return kContractPrefix + KeyText(line);
}

bool HasContract(const Offer& offer)
{
    for (const ContractLineKey& line : ContractLineKeys()) {
        if (!offer.value(ContractKey(line.name)).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

Offer NewLeaseOffer()
{
    Offer offer;
    offer.values[kCommand] = kLease;
    offer.values[KeyText(keys::kTaxMethod)] = QStringLiteral("monthly");
    return offer;
}

Offer NewLoanOffer()
{
    Offer offer;
    offer.values[kCommand] = kLoanPayment;
    // Dealers quote loans in months (72 months, not 6 years).
    offer.values[kLoanTermUnit] = KeyText(keys::kMonths);
    return offer;
}

QStringList NumberKeys(const QString& command)
{
    return KeysOf(command, true);
}

QStringList ChoiceKeys(const QString& command)
{
    QStringList keys = KeysOf(command, false);
    if (command == kLoanPayment) {
        keys.prepend(kLoanTermUnit);
    }
    return keys;
}

DealRequest RequestOf(const Offer& offer)
{
    DealRequest request;
    request.kind = KindOf(offer.command()).value_or(DealKind::Lease);
    for (const QString& key : NumberKeys(offer.command())) {
        const QString text = offer.value(key).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        const QString requestKey =
            key == kLoanTerm ? offer.value(kLoanTermUnit, KeyText(keys::kMonths)) : key;
        request.set(requestKey.toStdString(), text.toStdString());
    }
    for (const QString& key : ChoiceKeys(offer.command())) {
        const QString value = offer.value(key);
        if (key == kLoanTermUnit || value.isEmpty()) {
            continue;
        }
        request.set(key.toStdString(), value.toStdString());
    }
    return request;
}

} // namespace quorvex::offers

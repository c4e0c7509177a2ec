#include "LeaseOrBuyFigures.h"

#include "CoreTexts.h"
#include "FieldCaptions.h"
#include "OfferBook.h"

#include "core/Cents.h"
#include "core/Errors.h"
#include "core/LeaseOrBuy.h"
#include "core/NumText.h"
#include "core/ReadNumber.h"

#include <QCoreApplication>

#include <cmath>

namespace quorvex::offers {

namespace {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::LeaseOrBuy)
};

QString CentsText(std::int64_t cents, const NumSeparators& seps)
{
    return QString::fromStdString(FormatCents(cents, seps));
}

} // namespace

LeaseOrBuyFigures ComputeLeaseOrBuy(const OfferBook& book, int leaseRow, int loanRow)
{
    LeaseOrBuyFigures r;
    if (leaseRow < 0 || (loanRow < 0 && loanRow != kBuyLeasedVehicle)) {
        r.refusal = Texts::tr("Choose a lease offer and a loan offer to compare.");
        return r;
    }
    const OfferFigures lease = book.figures(leaseRow);
    const OfferFigures loan = loanRow >= 0 ? book.figures(loanRow) : OfferFigures{};
    if (!lease.leaseTerms) {
        r.refusal = Texts::tr("The lease offer has no figures yet: %1")
                        .arg(lease.refusal.isEmpty()
                                 ? Texts::tr("it must be quoted with a money factor or rate.")
                                 : lease.refusal);
        return r;
    }
    if (loanRow != kBuyLeasedVehicle && !loan.loanTerms) {
        r.refusal = Texts::tr("The loan offer has no figures yet: %1").arg(loan.refusal);
        return r;
    }
    const NumSeparators& seps = book.separators();
    // The lease's own fields were read with its figures: an unreadable one refused them.
    const auto number = [&](const QString& key) {
        return ReadWholeNumber(book.value(leaseRow, key).trimmed().toStdString(), seps);
    };
    std::optional<LoanDealTerms> purchase;
    if (loanRow == kBuyLeasedVehicle) {
        const QString monthsText = book.value(leaseRow, kLoanMonths).trimmed();
        if (book.value(leaseRow, kLoanRate).trimmed().isEmpty() || monthsText.isEmpty()) {
            r.refusal = Texts::tr("Enter the loan's annual rate and length to buy the leased "
                                  "vehicle.");
            return r;
        }
        const double months = number(kLoanMonths);
        if (months != std::floor(months) || months < 1 || months > kMaxScheduleMonths) {
            r.refusal =
                Texts::tr("%1: write a whole number of months.").arg(FieldCaption(kLoanMonths));
            return r;
        }
        std::optional<Decimal> down;
        if (!book.value(leaseRow, kLoanDown).trimmed().isEmpty()) {
            down = Decimal::FromDouble(number(kLoanDown));
        }
        purchase = PurchaseOfLease(*lease.leaseTerms, Decimal::FromDouble(number(kLoanRate)),
                                   static_cast<std::int32_t>(months), down);
    }
    std::optional<std::int32_t> horizon;
    std::optional<Decimal> resale;
    CashRate cashRate;
    const QString cashText = book.value(leaseRow, kCashRate).trimmed();
    const QString horizonText = book.value(leaseRow, kHorizonMonths).trimmed();
    const QString resaleText = book.value(leaseRow, kResaleValue).trimmed();
    try {
        if (!horizonText.isEmpty()) {
            const double months = ReadWholeNumber(horizonText.toStdString(), seps);
            if (months != std::floor(months) || months < 1 || months > kMaxScheduleMonths) {
                r.refusal = Texts::tr("%1: write a whole number of months.")
                                .arg(FieldCaption(kHorizonMonths));
                return r;
            }
            horizon = static_cast<std::int32_t>(months);
        }
        if (!resaleText.isEmpty()) {
            resale = Decimal::FromDouble(ReadWholeNumber(resaleText.toStdString(), seps));
        }
        if (!cashText.isEmpty()) {
            cashRate.percent = Decimal::FromDouble(ReadWholeNumber(cashText.toStdString(), seps));
        }
        const LoanDealTerms& loanTerms = purchase ? *purchase : *loan.loanTerms;
        const LeaseOrBuy c =
            CompareLeaseOrBuy(*lease.leaseTerms, loanTerms, horizon, resale, cashRate);
        const TurningLoanRate turning =
            LoanRateWhereVerdictTurns(*lease.leaseTerms, loanTerms, horizon, resale, cashRate);
        const auto add = [&](const QString& key, const QString& caption, std::int64_t cents) {
            r.rows.push_back({key, caption, FromCents(cents), CentsText(cents, seps)});
        };
        r.rows.push_back({QStringLiteral("horizonMonths"), Texts::tr("Compared over (months)"),
                          static_cast<double>(c.horizonMonths), QString::number(c.horizonMonths)});
        add(QStringLiteral("leasingCost"), Texts::tr("Cost of leasing"), c.leasingCost);
        add(QStringLiteral("paymentsToHorizon"), Texts::tr("Loan payments until then"),
            c.paymentsToHorizon);
        add(QStringLiteral("balanceAtHorizon"), Texts::tr("Loan balance then"), c.balanceAtHorizon);
        add(QStringLiteral("resaleValue"), Texts::tr("Resale value then"), c.resaleValue);
        if (cashRate.percent != Decimal()) {
            add(QStringLiteral("leasingCashCost"), Texts::tr("Leasing: what its cash would earn"),
                c.leasingCashCost);
            add(QStringLiteral("buyingCashCost"), Texts::tr("Buying: what its cash would earn"),
                c.buyingCashCost);
        }
        add(QStringLiteral("buyingCost"), Texts::tr("Cost of buying"), c.buyingCost);
        add(QStringLiteral("difference"), Texts::tr("Buying less leasing"), c.difference);
        add(QStringLiteral("breakEvenResale"), Texts::tr("Break-even resale value"),
            c.breakEvenResale);
        switch (c.cheaper) {
        case Cheaper::Leasing:
            r.verdict = Texts::tr("Leasing is cheaper by %1.").arg(CentsText(c.difference, seps));
            break;
        case Cheaper::Buying:
            r.verdict = Texts::tr("Buying is cheaper by %1.").arg(CentsText(-c.difference, seps));
            break;
        case Cheaper::Neither:
            r.verdict = Texts::tr("Both cost the same.");
            break;
        }
        r.verdict +=
            QLatin1Char(' ') + Texts::tr("They cost the same when the vehicle resells for %1.")
                                   .arg(CentsText(c.breakEvenResale, seps));
        const QString rate =
            QString::fromStdString(FormatNumText("#0.00", turning.rate.ToDouble(), seps));
        if (turning.buyingDearerAtZero) {
            r.turning = Texts::tr("Buying costs more at any loan rate, even 0 %.");
        } else if (turning.beyondHighest) {
            r.turning = Texts::tr("Buying costs no more at any loan rate up to %1 %.").arg(rate);
        } else {
            r.turning =
                Texts::tr("Buying costs no more than leasing at a loan rate up to %1 %; above it, "
                          "leasing is cheaper.")
                    .arg(rate);
            r.rows.push_back({QStringLiteral("turningLoanRate"),
                              Texts::tr("Loan rate where the verdict turns (%)"),
                              turning.rate.ToDouble(), rate});
        }
        if (cashRate.percent != Decimal()) {
            r.turning +=
                QLatin1Char(' ') +
                Texts::tr("Money paid earlier counts what it would earn at %1 % a year.")
                    .arg(QString::fromStdString(FormatGeneral(cashRate.percent.ToDouble(), seps)));
        }
        r.breakEvenResale = c.breakEvenResale;
        r.leasing = c.leasingCumulative;
        r.buying = c.buyingCumulative;
    } catch (const EConvertError&) {
        r.refusal = Texts::tr("“%1” is not a number.")
                        .arg(!horizon && !horizonText.isEmpty() ? horizonText
                             : !resale && !resaleText.isEmpty() ? resaleText
                                                                : cashText);
    } catch (const Exception& fault) {
        r.refusal = CoreTexts::dealRefusal(ErrorReportText(fault.what()));
    }
    return r;
}

} // namespace quorvex::offers

#include "DealFigures.h"

#include "FieldCaptions.h"

#include "core/Cents.h"
#include "core/Decimal.h"
#include "core/EffectiveMonthly.h"
#include "core/FloatFaults.h"
#include "core/LeaseDeal.h"
#include "core/LineBreaks.h"
#include "core/Loan.h"
#include "core/LoanCalculators.h"
#include "core/LoanDeal.h"
#include "core/LoanImplied.h"
#include "core/LoanPayoff.h"
#include "core/Masks.h"
#include "core/Notices.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace quorvex::offers {

namespace {

class Deal
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::Figures)

public:
    Deal(const Offer& offer, const FieldNumbers& numbers, const NumSeparators& seps,
         OfferFigures& f)
        : m_offer(offer), m_numbers(numbers), m_seps(seps), m_f(f)
    {}

    void lease(const LeaseBasics& b)
    {
        LeaseDealTerms t;
        t.capCost = Decimal::FromDouble(b.capCost);
        t.cashDown = Decimal::FromDouble(b.cashDown);
        t.rebates = Decimal::FromDouble(b.otherReductions);
        t.tradeInValue = decimal(QStringLiteral("trade-in-value"));
        t.tradeInOwed = decimal(QStringLiteral("trade-in-owed"));
        t.residualValue = Decimal::FromDouble(b.residualValue);
        t.moneyFactor = Decimal::FromDouble(b.moneyFactor);
        t.termMonths = b.termMonths;
        t.fees.acquisition = decimal(QStringLiteral("acquisition-fee"));
        t.fees.doc = decimal(QStringLiteral("doc-fee"));
        t.fees.disposition = decimal(QStringLiteral("disposition-fee"));
        t.fees.capitalize = flag(QStringLiteral("capitalize-fees"));
        t.fees.taxed = flag(QStringLiteral("tax-fees"));
        t.firstPaymentAtSigning = !flag(QStringLiteral("no-first-payment-at-signing"));
        if (given(QStringLiteral("tax-rate"))) {
            t.taxMethod =
                TaxMethodFromName(m_offer.value(QStringLiteral("tax-method")).toStdString())
                    .value_or(TaxMethod::Monthly);
            t.taxRate = decimal(QStringLiteral("tax-rate"));
            t.taxReduction = flag(QStringLiteral("tax-reduction"));
        }
        if (given(QStringLiteral("deposits"))) {
            const std::optional<std::int32_t> count = wholeCount(QStringLiteral("deposits"));
            if (!count) {
                return;
            }
            t.deposits.count = *count;
            if (*count > 0 && !given(QStringLiteral("deposit-reduction"))) {
                m_f.refusal = tr("Enter the money factor reduction per deposit that the lender "
                                 "states.");
                return;
            }
            t.deposits.reductionEach = decimal(QStringLiteral("deposit-reduction"));
            if (given(QStringLiteral("deposit-rounding"))) {
                t.deposits.rounding = decimal(QStringLiteral("deposit-rounding"));
            }
        }
        const QStringList mileageKeys{QStringLiteral("miles-per-year"),
                                      QStringLiteral("allowed-miles-per-year"),
                                      QStringLiteral("excess-rate")};
        const auto givenCount = std::count_if(mileageKeys.begin(), mileageKeys.end(),
                                              [this](const QString& key) { return given(key); });
        if (givenCount == mileageKeys.size()) {
            t.mileage = MileageTerms{decimal(mileageKeys[0]), decimal(mileageKeys[1]),
                                     decimal(mileageKeys[2])};
        } else if (givenCount > 0) {
            m_f.refusal = tr("Enter the expected miles a year, the allowed miles a year and the "
                             "charge per excess mile together.");
            return;
        }

        const LeaseDealFigures d = CalcLeaseDeal(t);
        if (t.tradeInValue != Decimal() || t.tradeInOwed != Decimal()) {
            cents(QStringLiteral("tradeInEquity"), tr("Trade-in equity"), d.tradeIn.equity);
        }
        if (d.capitalizedFees != 0) {
            cents(QStringLiteral("capitalizedFees"), tr("Fees capitalized"), d.capitalizedFees);
        }
        if (d.capitalizedTax != 0) {
            cents(QStringLiteral("taxCapitalized"), tr("Tax capitalized"), d.capitalizedTax);
        }
        cents(QStringLiteral("capCost"), tr("Gross capitalized cost"), d.grossCapCost);
        cents(QStringLiteral("capCostReduction"), tr("Cap cost reduction"), d.capCostReduction);
        cents(QStringLiteral("netCapCost"), tr("Net capitalized cost"), d.netCapCost);
        m_f.rows.push_back({QStringLiteral("termMonths"), tr("Lease term (months)"),
                            static_cast<double>(t.termMonths), QString::number(t.termMonths)});
        cents(QStringLiteral("residualValue"), tr("Residual value"), t.residualValue.Cents());
        add(QStringLiteral("moneyFactor"), tr("Money factor"), d.moneyFactor.ToDouble(),
            masks::kMoneyFactor);
        money(QStringLiteral("depreciationFee"), tr("Depreciation fee"), d.payment.depreciationFee);
        money(QStringLiteral("financeFee"), tr("Finance (lease) fee"), d.payment.financeFee);
        cents(QStringLiteral("leasePayment"), tr("Payment before tax"), d.basePayment);
        if (d.monthlyTax != 0) {
            cents(QStringLiteral("monthlyTax"), tr("Monthly sales tax"), d.monthlyTax);
        }
        if (d.dueAtSigning.upfrontTax != 0) {
            cents(QStringLiteral("taxDueAtSigning"), tr("Tax due at signing"),
                  d.dueAtSigning.upfrontTax);
        }
        cents(QStringLiteral("monthlyPayment"), tr("Monthly payment"), d.monthlyPayment);
        const std::int64_t ofPayments =
            (Decimal::FromCents(d.monthlyPayment) * Decimal::FromInt(t.termMonths)).Cents();
        cents(QStringLiteral("totalOfPayments"), tr("Total of payments"), ofPayments);
        m_f.monthlyPayment = FromCents(d.monthlyPayment);
        m_f.totalOfPayments = FromCents(ofPayments);
        m_f.leasePaymentBeforeTax = d.payment.leasePayment;
        m_f.netCapCost = FromCents(d.netCapCost);
        if (d.deposits) {
            const LeaseDepositsResult& dep = *d.deposits;
            cents(QStringLiteral("depositEach"), tr("Each security deposit"), dep.each);
            cents(QStringLiteral("depositsTotal"), tr("Security deposits (refundable)"), dep.total);
            add(QStringLiteral("moneyFactorDrop"), tr("Money factor drop"),
                dep.moneyFactorDrop.ToDouble(), masks::kMoneyFactor);
            cents(QStringLiteral("monthlySaving"), tr("Deposits' monthly saving"),
                  dep.monthlySaving);
            cents(QStringLiteral("termSaving"), tr("Deposits' saving over the term"),
                  dep.termSaving);
            add(QStringLiteral("depositReturnRate"), tr("Deposits' return (% a year)"),
                dep.returnRate.ToDouble(), masks::kRate);
        }
        if (d.mileage) {
            add(QStringLiteral("excessMiles"), tr("Expected excess miles"),
                d.mileage->excessMiles.ToDouble(), masks::kMiles);
            cents(QStringLiteral("excessMileage"), tr("Expected excess mileage charge"),
                  d.mileage->charge);
        }
        static const QHash<QString, const char*> dueCaptions{
            {QStringLiteral("firstPayment"), QT_TR_NOOP("Due at signing: first payment")},
            {QStringLiteral("firstPaymentTax"), QT_TR_NOOP("Due at signing: its sales tax")},
            {QStringLiteral("cashDown"), QT_TR_NOOP("Due at signing: cash down")},
            {QStringLiteral("acquisitionFee"), QT_TR_NOOP("Due at signing: acquisition fee")},
            {QStringLiteral("docFee"), QT_TR_NOOP("Due at signing: doc fee")},
            {QStringLiteral("feeTax"), QT_TR_NOOP("Due at signing: tax on the fees")},
            {QStringLiteral("upfrontTax"), QT_TR_NOOP("Due at signing: sales tax")},
            {QStringLiteral("deposits"), QT_TR_NOOP("Due at signing: security deposits")},
        };
        for (const MoneyLine& line : DueAtSigningLines(d.dueAtSigning)) {
            const QString key =
                QString::fromLatin1(line.key.data(), static_cast<qsizetype>(line.key.size()));
            if (line.cents != 0) {
                cents(QStringLiteral("dueAtSigning.") + key, tr(dueCaptions.value(key)),
                      line.cents);
            }
        }
        cents(QStringLiteral("dueAtSigning"), tr("Due at signing"), d.dueAtSigning.total);
        if (d.totalCost.dispositionFee != 0) {
            cents(QStringLiteral("dispositionFee"), tr("Disposition fee at the end"),
                  d.totalCost.dispositionFee);
        }
        if (d.totalCost.dispositionFeeTax != 0) {
            cents(QStringLiteral("dispositionFeeTax"), tr("Tax on the disposition fee"),
                  d.totalCost.dispositionFeeTax);
        }
        cents(QStringLiteral("totalCost"), tr("Total cost of the lease"), d.totalCost.total);
        cents(QStringLiteral("effectiveMonthlyCost"), tr("Effective monthly cost"),
              d.effectiveMonthlyCost);
        m_f.dueAtSigning = d.dueAtSigning.total;
        m_f.totalCost = d.totalCost.total;
        m_f.effectiveMonthlyCost = d.effectiveMonthlyCost;
        m_f.leaseTerms = std::make_shared<const LeaseDealTerms>(t);
    }

    void loan(std::int32_t months)
    {
        LoanDealTerms t;
        t.price = decimal(QStringLiteral("price"));
        t.cashDown = decimal(QStringLiteral("down"));
        t.tradeInValue = decimal(QStringLiteral("trade-in-value"));
        t.tradeInOwed = decimal(QStringLiteral("trade-in-owed"));
        t.fees = decimal(QStringLiteral("fees"));
        t.feesPaid = flag(QStringLiteral("fees-paid"));
        t.taxRate = decimal(QStringLiteral("tax-rate"));
        t.taxTradeInCredit = flag(QStringLiteral("tax-trade-in-credit"));
        t.taxPaid = flag(QStringLiteral("tax-paid"));
        t.months = months;
        t.annualRate = decimal(QStringLiteral("rate"));

        std::optional<LoanImplied> implied;
        if (given(QStringLiteral("payment"))) {
            // The amount financed does not depend on the rate: it is read at the rate given,
            // or at 0 % when the quoted payment is to give the rate.
            const LoanDeal financed = CalcLoanDeal(t);
            std::optional<Decimal> buyRate;
            if (given(QStringLiteral("buy-rate"))) {
                buyRate = decimal(QStringLiteral("buy-rate"));
            }
            try {
                implied = CalcLoanImplied(months, financed.amountFinanced,
                                          decimal(QStringLiteral("payment")).Cents(), buyRate);
            } catch (const EPaymentBelowPrincipal& below) {
                m_f.refusal = QString::fromStdString(LoneCrsAsNewlines(below.Text(m_seps)));
                return;
            }
            if (!given(QStringLiteral("rate"))) {
                t.annualRate = implied->apr;
            }
        } else if (const auto missing =
                       MissingPaymentInput(number(QStringLiteral("price")), number(kLoanTerm),
                                           number(QStringLiteral("rate")))) {
            m_f.refusal = QString::fromStdString(LoneCrsAsNewlines(NoticeText(*missing)));
            return;
        }

        const LoanDeal d = CalcLoanDeal(t);
        if (t.tradeInValue != Decimal() || t.tradeInOwed != Decimal()) {
            cents(QStringLiteral("tradeInEquity"), tr("Trade-in equity"), d.tradeIn.equity);
        }
        if (d.salesTax != 0) {
            cents(QStringLiteral("salesTax"), tr("Sales tax"), d.salesTax);
        }
        if (d.feesFinanced != 0) {
            cents(QStringLiteral("feesFinanced"), tr("Fees financed"), d.feesFinanced);
        }
        if (d.taxFinanced != 0) {
            cents(QStringLiteral("taxFinanced"), tr("Sales tax financed"), d.taxFinanced);
        }
        cents(QStringLiteral("amountFinanced"), tr("Amount financed"), d.amountFinanced);
        m_f.rows.push_back({QStringLiteral("months"), tr("Loan term (months)"),
                            static_cast<double>(months), QString::number(months)});
        add(QStringLiteral("annualRate"), tr("Annual rate (%)"), t.annualRate.ToDouble(),
            masks::kRate);
        if (implied) {
            add(QStringLiteral("impliedRate"), tr("APR of the quoted payment (%)"),
                implied->apr.ToDouble(), masks::kRate);
            if (implied->markup) {
                const LoanRateMarkup& m = *implied->markup;
                add(QStringLiteral("markupRate"), tr("Markup over the buy rate (points)"),
                    m.points.ToDouble(), masks::kRate);
                cents(QStringLiteral("buyRatePayment"), tr("Payment at the buy rate"),
                      m.buyRatePayment);
                cents(QStringLiteral("markupCost"), tr("Markup cost over the loan"), m.cost);
                m_f.markupCost = FromCents(m.cost);
            }
        }
        cents(QStringLiteral("monthlyPayment"), tr("Monthly payment"), d.payment);
        cents(QStringLiteral("totalOfPayments"), tr("Total of payments"), d.totalPayments);
        cents(QStringLiteral("totalInterest"), tr("Total interest"), d.totalInterest);
        if (d.paidAtSigning != 0) {
            cents(QStringLiteral("paidAtSigning"), tr("Fees and tax paid at signing"),
                  d.paidAtSigning);
        }
        const std::int64_t due = AddCents(d.cashDown, d.paidAtSigning);
        cents(QStringLiteral("dueAtSigning"), tr("Due at signing"), due);
        cents(QStringLiteral("totalCost"), tr("Total cost with cash down"), d.totalCost);
        const std::int64_t effective = EffectiveMonthlyCost(d.totalCost, months);
        cents(QStringLiteral("effectiveMonthlyCost"), tr("Effective monthly cost"), effective);
        m_f.monthlyPayment = FromCents(d.payment);
        m_f.totalOfPayments = FromCents(d.totalPayments);
        m_f.totalPaid = FromCents(d.totalCost);
        m_f.annualRate = (implied ? implied->apr : t.annualRate).ToDouble();
        m_f.dueAtSigning = due;
        m_f.totalCost = d.totalCost;
        m_f.effectiveMonthlyCost = effective;
        m_f.schedule = d.schedule;
        m_f.loanTerms = std::make_shared<const LoanDealTerms>(t);

        const ExtraPayments extra{
            decimal(QStringLiteral("extra")).Cents(), decimal(QStringLiteral("lump")).Cents(),
            given(QStringLiteral("lump")) ? wholeCount(QStringLiteral("at-month")).value_or(-1)
                                          : 0};
        if (extra.monthly != 0 || extra.lump != 0) {
            if (extra.lumpMonth < 0) {
                return;
            }
            const LoanPayoff payoff = CalcLoanPayoff(months, d.amountFinanced, t.annualRate, extra);
            m_f.rows.push_back({QStringLiteral("payoffMonth"), tr("Paid off in month"),
                                static_cast<double>(payoff.payoffMonth),
                                QString::number(payoff.payoffMonth)});
            m_f.rows.push_back({QStringLiteral("monthsSaved"), tr("Months saved"),
                                static_cast<double>(payoff.monthsSaved),
                                QString::number(payoff.monthsSaved)});
            cents(QStringLiteral("interestSaved"), tr("Interest saved"), payoff.interestSaved);
            m_f.schedule = payoff.withExtras;
        }
    }

private:
    double number(const QString& key) const { return m_numbers.value(key).value; }
    bool given(const QString& key) const { return !m_offer.value(key).trimmed().isEmpty(); }
    bool flag(const QString& key) const { return m_offer.value(key) == kTrue; }
    // The field's exact decimal as typed, for the figures that add up to the cent; its text
    // has been read already, so only a number too long for a decimal is left to refuse.
    Decimal decimal(const QString& key) const
    {
        const auto found = m_numbers.constFind(key);
        if (found == m_numbers.constEnd()) {
            return Decimal();
        }
        if (!found->exact) {
            throw EOverflow();
        }
        return *found->exact;
    }

    // A count the field must hold as a whole number; refused otherwise.
    std::optional<std::int32_t> wholeCount(const QString& key)
    {
        const double value = number(key);
        if (value != std::floor(value) || value < 0 || value > 1200) {
            m_f.refusal = tr("%1: write a whole number from 0 to 1200.").arg(FieldCaption(key));
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }

    void add(const QString& key, const QString& caption, double value, const char* mask)
    {
        m_f.rows.push_back(
            {key, caption, value, QString::fromStdString(FormatNumText(mask, value, m_seps))});
    }
    void money(const QString& key, const QString& caption, double value)
    {
        add(key, caption, value, masks::kMoney);
    }
    void cents(const QString& key, const QString& caption, std::int64_t value)
    {
        m_f.rows.push_back(
            {key, caption, FromCents(value), QString::fromStdString(FormatCents(value, m_seps))});
    }

    const Offer& m_offer;
    const FieldNumbers& m_numbers;
    NumSeparators m_seps;
    OfferFigures& m_f;
};

} // namespace

void AddLeaseDeal(const LeaseBasics& basics, const Offer& offer, const FieldNumbers& numbers,
                  const NumSeparators& seps, OfferFigures& f)
{
    Deal(offer, numbers, seps, f).lease(basics);
}

void AddLoanDeal(std::int32_t months, const Offer& offer, const FieldNumbers& numbers,
                 const NumSeparators& seps, OfferFigures& f)
{
    Deal(offer, numbers, seps, f).loan(months);
}

} // namespace quorvex::offers

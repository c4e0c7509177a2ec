// The offer's figures as the window shows them: its fields read by the core's one reader, its
// figures the core's one figures function, and here only their rows and captions.

#include "OfferFigures.h"

#include "CoreTexts.h"
#include "FieldCaptions.h"

#include "core/Cents.h"
#include "core/ContractLines.h"
#include "core/DealReading.h"
#include "core/DealResult.h"
#include "core/EffectiveMonthly.h"
#include "core/Errors.h"
#include "core/Masks.h"
#include "core/Notices.h"

#include <QCoreApplication>
#include <QHash>

namespace quorvex::offers {

namespace {

class Figures
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::Figures)

public:
    Figures(const Offer& offer, const NumSeparators& seps) : m_offer(offer), m_seps(seps) {}

    OfferFigures compute()
    {
        // The contract is checked on its own lines, whatever the deal's fields say.
        if (m_offer.isLease() && HasContract(m_offer)) {
            m_f.contract = contract();
        }
        const DealRequest request = RequestOf(m_offer);
        const DealReading reading = ReadDeal(request, {m_seps});
        const QStringList fields = NumberKeys(m_offer.command());
        for (const FieldRefusal& refusal : reading.refusals) {
            // A choice the window cannot show (from a file) is the offer's refusal.
            if (refusal.together || !fields.contains(FieldKey(refusal.key))) {
                m_f.refusal = CoreTexts::readingRefusal(refusal.message);
            } else {
                m_f.fieldErrors[FieldKey(refusal.key)] = CoreTexts::readingRefusal(refusal.message);
            }
        }
        if (!m_f.fieldErrors.isEmpty()) {
            m_f.refusal = tr("Some fields cannot be read; their figures wait for a number.");
        }
        if (!m_f.refusal.isEmpty()) {
            return m_f;
        }
        for (const PlausibilityWarning& warning : reading.warnings) {
            const QString text = warningText(warning, request.kind);
            m_f.warnings.push_back(text);
            if (const QString key = keyOf(warning.input, request.kind); !key.isEmpty()) {
                m_f.fieldWarnings[key] = text;
            }
        }
        try {
            const DealResult result = CalcDeal(reading);
            if (result.leaseRefusal) {
                m_f.refusal = CoreTexts::notice(*result.leaseRefusal);
            } else if (result.loanRefusal == LoanNotice::YearsMissing &&
                       m_offer.value(kLoanTermUnit) != KeyText(keys::kYears)) {
                // The calculator's words name years; this field counts months.
                m_f.refusal = tr("You must enter the Length of Loan in months");
            } else if (result.loanRefusal) {
                m_f.refusal = CoreTexts::notice(*result.loanRefusal);
            } else if (result.paymentMissing) {
                m_f.refusal = tr("Enter the monthly payment the dealer quoted.");
            }
            for (const LeaseNotice notice : result.notices) {
                m_f.warnings.push_back(CoreTexts::notice(notice));
            }
            if (result.fault) {
                std::rethrow_exception(result.fault);
            }
            if (result.lease && !result.lease->wholeRefusal.empty()) {
                m_f.refusal = CoreTexts::dealRefusal(result.lease->wholeRefusal);
            } else if (result.lease) {
                lease(*result.lease);
            } else if (result.loan && !result.loan->financed()) {
                m_f.refusal = CoreTexts::dealRefusal(result.loan->financedRefusal);
            } else if (result.loan) {
                loan(*result.loan);
            }
        } catch (const EPaymentBelowDepreciation& refused) {
            m_f.refusal = CoreText(refused.Text(m_seps));
        } catch (const EPaymentBelowPrincipal& refused) {
            m_f.refusal = CoreText(refused.Text(m_seps));
        } catch (const Exception& fault) {
            m_f.refusal = CoreTexts::dealRefusal(ErrorReportText(fault.what()));
        }
        if (!m_f.refusal.isEmpty()) {
            // Nothing but why: no figure is shown from a refused deal.
            OfferFigures refused;
            refused.fieldErrors = m_f.fieldErrors;
            refused.refusal = m_f.refusal;
            refused.warnings = m_f.warnings;
            refused.fieldWarnings = m_f.fieldWarnings;
            refused.contract = std::move(m_f.contract);
            return refused;
        }
        return m_f;
    }

private:
    // The window's field of the key: a loan's length is one field, whichever its unit.
    static QString FieldKey(std::string_view key)
    {
        if (key == "years" || key == "months") {
            return kLoanTerm;
        }
        return KeyText(key);
    }

    // The field of the input, for a deal of this kind.
    static QString keyOf(DealInput input, DealKind kind)
    {
        for (const DealKey& key : DealKeys()) {
            if (key.input == input && Takes(key, kind)) {
                return FieldKey(key.name);
            }
        }
        return {};
    }

    QString warningText(const PlausibilityWarning& warning, DealKind kind) const
    {
        const auto name = [&](DealInput input) {
            return FieldCaption(keyOf(input, kind), m_offer.command());
        };
        const auto number = [&](double value) {
            return QString::fromStdString(FormatGeneral(value, m_seps));
        };
        return CoreTexts::warning(warning, name, number);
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
    void count(const QString& key, const QString& caption, std::int32_t value)
    {
        m_f.rows.push_back({key, caption, static_cast<double>(value), QString::number(value)});
    }

    ContractFigures contract() const
    {
        ContractFigures c;
        QString unreadable;
        const ContractLinesReading reading =
            ReadContractLines([&](std::string_view name) -> std::optional<Decimal> {
                const QString text = m_offer.value(ContractKey(name)).trimmed();
                if (text.isEmpty() || !unreadable.isEmpty()) {
                    return std::nullopt;
                }
                const FieldReading read = ReadField(text.toStdString(), ValueKind::Percent, m_seps);
                if (!read.refusal.empty() || !read.number || !read.number->exact) {
                    unreadable =
                        CaptionAndText(contractCaption(name), QString::fromStdString(read.refusal));
                    return std::nullopt;
                }
                return *read.number->exact;
            });
        if (!unreadable.isEmpty()) {
            c.refusal = unreadable;
            return c;
        }
        if (!reading.lines) {
            c.refusal =
                reading.problem == "is missing"
                    ? tr("The contract's %1 line is missing.").arg(contractCaption(reading.key))
                    : tr("The contract's %1 must be a whole number of months, 1 or more.")
                          .arg(contractCaption(reading.key));
            return c;
        }
        try {
            const LeaseContractCheck check = CheckLeaseContract(*reading.lines);
            for (const ContractLine& line : check.lines) {
                const ContractLineKey* key = FindContractCheckLine(line.key);
                c.lines.push_back({KeyText(key != nullptr ? key->caption : line.key),
                                   QString::fromStdString(ContractGivenText(line, m_seps)),
                                   QString::fromStdString(ContractComputedText(line, m_seps)),
                                   QString::fromStdString(ContractCheckText(line, m_seps)),
                                   line.ok});
            }
            c.impliedMoneyFactor = QString::fromStdString(
                FormatNumText(masks::kMoneyFactor, check.impliedMoneyFactor, m_seps));
            c.summary = QString::fromStdString(ContractSummaryText(check, m_seps)).trimmed();
            c.ok = check.ok;
        } catch (const Exception& fault) {
            c.refusal = CoreTexts::dealRefusal(ErrorReportText(fault.what()));
        }
        return c;
    }

    static QString contractCaption(std::string_view name)
    {
        for (const ContractLineKey& line : ContractLineKeys()) {
            if (line.name == name) {
                return KeyText(line.caption);
            }
        }
        return KeyText(name);
    }

    void lease(const LeaseResult& lease)
    {
        const LeaseDealTerms& t = lease.terms;
        const LeaseDealFigures& d = lease.whole;
        if (!m_offer.value(KeyText(keys::kTradeInValue)).trimmed().isEmpty()) {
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
        count(QStringLiteral("termMonths"), tr("Lease term (months)"), t.termMonths);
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
        m_f.monthlyPayment = FromCents(d.monthlyPayment);
        deposits(d);
        if (d.mileage) {
            add(QStringLiteral("excessMiles"), tr("Expected excess miles"),
                d.mileage->excessMiles.ToDouble(), masks::kMiles);
            cents(QStringLiteral("mileageCharge"), tr("Expected excess mileage charge"),
                  d.mileage->charge);
        }
        dueAtSigning(d);
        if (d.totalCost.dispositionFee != 0) {
            cents(QStringLiteral("dispositionFee"), tr("Disposition fee at the end"),
                  d.totalCost.dispositionFee);
        }
        if (d.totalCost.dispositionFeeTax != 0) {
            cents(QStringLiteral("dispositionFeeTax"), tr("Tax on the disposition fee"),
                  d.totalCost.dispositionFeeTax);
        }
        cents(QStringLiteral("totalLeaseCost"), tr("Total cost of the lease"), d.totalCost.total);
        cents(QStringLiteral("effectiveMonthlyCost"), tr("Effective monthly cost"),
              d.effectiveMonthlyCost);
        m_f.dueAtSigning = d.dueAtSigning.total;
        m_f.totalCost = d.totalCost.total;
        m_f.effectiveMonthlyCost = d.effectiveMonthlyCost;
        m_f.termMonths = t.termMonths;
        m_f.residualValue = t.residualValue.Cents();
        m_f.leaseTerms = std::make_shared<const LeaseDealTerms>(t);
        if (lease.cashDownFromDue) {
            dueQuote(*lease.cashDownFromDue);
        }
        if (lease.implied) {
            implied(lease);
        } else {
            m_f.annualRate = lease.equivalentRate;
            add(QStringLiteral("annualRate"), tr("Equivalent annual rate (%)"),
                lease.equivalentRate, masks::kRate);
        }
    }

    // A lease quoted with its amount due at signing: the cash down that agrees with it.
    void dueQuote(const CashDownFromDue& quote)
    {
        cents(QStringLiteral("quotedDueAtSigning"),
              quote.includesTax ? tr("Quoted due at signing, with its tax")
                                : tr("Quoted due at signing, before tax"),
              quote.quoted);
        cents(QStringLiteral("cashDownFromDue"), tr("Cash down that makes it agree"),
              quote.cashDown);
        if (quote.leftOver != 0) {
            cents(QStringLiteral("dueLeftOver"), tr("Of the quote, met by no cash down"),
                  quote.leftOver);
            m_f.warnings.push_back(
                tr("No cash down gives the quoted amount due at signing to the cent: with %1 "
                   "down, %2 of it is left over.")
                    .arg(QString::fromStdString(FormatCents(quote.cashDown, m_seps)),
                         QString::fromStdString(FormatCents(quote.leftOver, m_seps))));
        }
    }

    void implied(const LeaseResult& lease)
    {
        const LeaseImplied& implied = *lease.implied;
        money(KeyText(keys::kPayment), tr("Quoted payment before tax"), lease.quotedBeforeTax);
        add(QStringLiteral("impliedMoneyFactor"), tr("Implied money factor"), implied.moneyFactor,
            masks::kMoneyFactor);
        add(QStringLiteral("impliedRate"), tr("Implied annual rate (%)"), implied.rate,
            masks::kRate);
        m_f.annualRate = implied.rate;
        if (implied.markup) {
            const MoneyFactorMarkup& m = *implied.markup;
            add(QStringLiteral("markup"), tr("Markup over the buy rate"), m.markup,
                masks::kMoneyFactor);
            add(QStringLiteral("markupRate"), tr("Markup rate (%)"), m.markupRate, masks::kRate);
            money(QStringLiteral("markupCost"), tr("Markup cost over the term"), m.markupCost);
            m_f.markupCost = m.markupCost;
        }
    }

    void deposits(const LeaseDealFigures& d)
    {
        if (!d.deposits) {
            return;
        }
        const LeaseDepositsResult& dep = *d.deposits;
        cents(QStringLiteral("depositEach"), tr("Each security deposit"), dep.each);
        cents(QStringLiteral("depositsTotal"), tr("Security deposits (refundable)"), dep.total);
        add(QStringLiteral("moneyFactorDrop"), tr("Money factor drop"),
            dep.moneyFactorDrop.ToDouble(), masks::kMoneyFactor);
        cents(QStringLiteral("depositMonthlySaving"), tr("Deposits' monthly saving"),
              dep.monthlySaving);
        cents(QStringLiteral("depositTermSaving"), tr("Deposits' saving over the term"),
              dep.termSaving);
        add(QStringLiteral("depositReturnRate"), tr("Deposits' return (% a year)"),
            dep.returnRate.ToDouble(), masks::kRate);
    }

    void dueAtSigning(const LeaseDealFigures& d)
    {
        static const QHash<QString, const char*> captions{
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
            const QString key = KeyText(line.key);
            if (line.cents != 0) {
                cents(QStringLiteral("dueAtSigning.") + key, tr(captions.value(key)), line.cents);
            }
        }
        cents(QStringLiteral("dueAtSigning"), tr("Due at signing"), d.dueAtSigning.total);
    }

    void loan(const LoanResult& loan)
    {
        const LoanDealTerms& t = loan.terms;
        const LoanDeal& d = loan.deal;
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
        count(KeyText(keys::kMonths), tr("Loan term (months)"), loan.months);
        add(QStringLiteral("annualRate"), tr("Annual rate (%)"), t.annualRate.ToDouble(),
            masks::kRate);
        if (loan.implied) {
            add(QStringLiteral("apr"), tr("APR of the quoted payment (%)"),
                loan.implied->apr.ToDouble(), masks::kRate);
            if (loan.implied->markup) {
                const LoanRateMarkup& m = *loan.implied->markup;
                add(QStringLiteral("markupRate"), tr("Markup over the buy rate (points)"),
                    m.points.ToDouble(), masks::kRate);
                cents(QStringLiteral("buyRatePayment"), tr("Payment at the buy rate"),
                      m.buyRatePayment);
                cents(QStringLiteral("markupCost"), tr("Markup cost over the loan"), m.cost);
                m_f.markupCost = FromCents(m.cost);
            }
        }
        cents(QStringLiteral("monthlyPayment"), tr("Monthly payment"), d.payment);
        cents(QStringLiteral("totalPayments"), tr("Total of payments"), d.totalPayments);
        cents(QStringLiteral("financeCharge"), tr("Finance charge (interest)"), d.totalInterest);
        if (d.paidAtSigning != 0) {
            cents(QStringLiteral("paidAtSigning"), tr("Fees and tax paid at signing"),
                  d.paidAtSigning);
        }
        const std::int64_t due = AddCents(d.cashDown, d.paidAtSigning);
        cents(QStringLiteral("dueAtSigning"), tr("Due at signing"), due);
        cents(QStringLiteral("totalSalePrice"), tr("Total cost with cash down"), d.totalCost);
        const std::int64_t effective = EffectiveMonthlyCost(d.totalCost, loan.months);
        cents(QStringLiteral("effectiveMonthlyCost"), tr("Effective monthly cost"), effective);
        m_f.monthlyPayment = FromCents(d.payment);
        m_f.annualRate = (loan.implied ? loan.implied->apr : t.annualRate).ToDouble();
        m_f.dueAtSigning = due;
        m_f.totalCost = d.totalCost;
        m_f.effectiveMonthlyCost = effective;
        m_f.termMonths = loan.months;
        // The deal's schedule, with its extra payments.
        m_f.schedule = d.schedule;
        m_f.loanTerms = std::make_shared<const LoanDealTerms>(t);
        if (loan.payoff) {
            const LoanPayoff& payoff = *loan.payoff;
            count(QStringLiteral("payoffMonth"), tr("Paid off in month"), payoff.payoffMonth);
            count(QStringLiteral("monthsSaved"), tr("Months saved"), payoff.monthsSaved);
            cents(QStringLiteral("interestSaved"), tr("Interest saved"), payoff.interestSaved);
        }
    }

    const Offer& m_offer;
    NumSeparators m_seps;
    OfferFigures m_f;
};

} // namespace

const Figure* OfferFigures::row(const QString& key) const
{
    for (const Figure& figure : rows) {
        if (figure.key == key) {
            return &figure;
        }
    }
    return nullptr;
}

OfferFigures ComputeFigures(const Offer& offer, const NumSeparators& seps)
{
    return Figures(offer, seps).compute();
}

QString MoneyText(double value, const NumSeparators& seps)
{
    return QString::fromStdString(FormatNumText(masks::kMoney, value, seps));
}

} // namespace quorvex::offers

#include "DealResult.h"

#include "Cents.h"
#include "DealRefused.h"
#include "Decimal.h"
#include "IntConv.h"
#include "LoanCalculators.h"

#include <algorithm>
#include <array>
#include <exception>

namespace quorvex {

namespace {

class LeaseFigures
{
public:
    // cashDown: in place of the request's own, for the cash down worked out from a quote.
    LeaseFigures(const DealReading& reading, DealResult& result,
                 std::optional<Decimal> cashDown = std::nullopt,
                 WholeDealFigures whole = WholeDealFigures::Always)
        : m_r(reading), m_result(result), m_cashDown(cashDown), m_whole(whole)
    {}

    void run()
    {
        LeaseResult lease;
        if (!steps(lease)) {
            return;
        }
        double moneyFactor = 0;
        if (m_r.kind == DealKind::Lease) {
            const LeaseStep step = PassMoneyFactor(m_r.number(keys::kMoneyFactor),
                                                   m_r.number(keys::kRate), lease.steps);
            if (!take(step)) {
                return;
            }
            lease.moneyFactor = step.row;
            CalculateLease(lease.steps);
            if (m_r.given(keys::kTaxRate)) {
                const LeaseDeal& d = lease.steps;
                lease.bareTax = CalcLeaseTax(
                    taxMethod(), m_r.number(keys::kTaxRate), m_r.flag(keys::kTaxReduction),
                    d.capCost, d.capCostReduction, d.residualValue, d.moneyFactor, d.termMonths);
            }
            moneyFactor = lease.steps.moneyFactor;
        } else {
            // Zero is "not entered", as for every required value.
            const double quoted = m_r.number(keys::kPayment);
            if (quoted == 0) {
                m_result.paymentMissing = true;
                return;
            }
            lease.quotedBeforeTax = m_r.flag(keys::kPaymentIncludesTax)
                                        ? PaymentBeforeTax(quoted, m_r.number(keys::kTaxRate))
                                        : quoted;
            std::optional<double> buyRate;
            if (m_r.given(keys::kBuyRate)) {
                buyRate = m_r.number(keys::kBuyRate);
            }
            const LeaseDeal& d = lease.steps;
            lease.implied = CalcLeaseImplied(d.capCost, d.capCostReduction, d.residualValue,
                                             d.termMonths, lease.quotedBeforeTax, buyRate);
            moneyFactor = lease.implied->moneyFactor;
        }
        if (m_whole == WholeDealFigures::WhenGiven && !WholeDealGiven(m_r) &&
            !LeaseOrBuyGiven(m_r)) {
            m_result.lease = std::move(lease);
            return;
        }
        lease.terms = wholeTerms(lease.steps, moneyFactor);
        try {
            lease.whole = CalcLeaseDeal(lease.terms);
        } catch (const EDealRefused& refused) {
            // The bare lease stands on its own when nothing of the whole deal was asked for.
            if (WholeDealGiven(m_r)) {
                throw;
            }
            lease.wholeRefusal = refused.what();
            m_result.lease = std::move(lease);
            return;
        }
        // The money factor the payment is worked out with, as the annual rate it stands for.
        lease.equivalentRate =
            CalcLeaseImplied(FromCents(lease.whole.netCapCost), 0.0, lease.steps.residualValue,
                             lease.steps.termMonths, lease.whole.payment.leasePayment, std::nullopt)
                .rate;
        m_result.lease = std::move(lease);
    }

private:
    // A step that moved on passes its notice on; one that stays is the refusal.
    bool take(const LeaseStep& step)
    {
        if (!step.moveOn) {
            m_result.leaseRefusal = step.notice;
            return false;
        }
        if (step.notice) {
            m_result.notices.push_back(*step.notice);
        }
        return true;
    }

    // A trade-in's positive equity is a reduction, as a plain trade-in credit is.
    double tradeInCredit() const
    {
        if (!m_r.given(keys::kTradeInValue)) {
            return m_r.number(keys::kTradeIn);
        }
        const Decimal equity = m_r.decimal(keys::kTradeInValue) - m_r.decimal(keys::kTradeInOwed);
        return equity > Decimal() ? equity.ToDouble() : 0.0;
    }

    // Steps 1 to 5, in the wizard's order.
    bool steps(LeaseResult& lease)
    {
        LeaseDeal& d = lease.steps;
        const double term = m_r.number(keys::kTerm);
        const LeaseStep msrp = PassMsrp(m_r.number(keys::kMsrp), d);
        if (!take(msrp)) {
            return false;
        }
        const LeaseStep capCost = PassCapCost(m_r.number(keys::kCapCost), d);
        if (!take(capCost)) {
            return false;
        }
        const LeaseStep reduction =
            PassReduction(m_cashDown ? m_cashDown->ToDouble() : m_r.number(keys::kDown),
                          tradeInCredit(), m_r.number(keys::kRebates), d);
        if (!take(reduction)) {
            return false;
        }
        const LeaseStep termStep = PassTerm(term, TruncToInt32(term), d);
        if (!take(termStep)) {
            return false;
        }
        const LeaseStep residual =
            PassResidual(m_r.number(keys::kResidual), m_r.number(keys::kResidualPct), d);
        if (!take(residual)) {
            return false;
        }
        lease.msrp = msrp.row;
        lease.capCost = capCost.row;
        lease.capCostReduction = reduction.row;
        lease.termMonths = termStep.row;
        lease.residualValue = residual.row;
        return true;
    }

    TaxMethod taxMethod() const
    {
        return TaxMethodFromName(m_r.choice(keys::kTaxMethod)).value_or(TaxMethod::Monthly);
    }

    LeaseDealTerms wholeTerms(const LeaseDeal& d, double moneyFactor) const
    {
        LeaseDealTerms t;
        t.capCost = Decimal::FromDouble(d.capCost);
        t.cashDown = m_cashDown.value_or(Decimal::FromDouble(m_r.number(keys::kDown)));
        t.rebates = Decimal::FromDouble(m_r.number(keys::kRebates));
        if (m_r.given(keys::kTradeInValue)) {
            t.tradeInValue = m_r.decimal(keys::kTradeInValue);
            t.tradeInOwed = m_r.decimal(keys::kTradeInOwed);
        } else {
            t.tradeInValue = Decimal::FromDouble(m_r.number(keys::kTradeIn));
        }
        t.residualValue = Decimal::FromDouble(d.residualValue);
        t.moneyFactor = Decimal::FromDouble(moneyFactor);
        t.termMonths = d.termMonths;
        t.fees.acquisition = m_r.decimal(keys::kAcquisitionFee);
        t.fees.doc = m_r.decimal(keys::kDocFee);
        t.fees.disposition = m_r.decimal(keys::kDispositionFee);
        t.fees.capitalize = m_r.flag(keys::kCapitalizeFees);
        t.fees.taxed = m_r.flag(keys::kTaxFees);
        t.firstPaymentAtSigning = !m_r.flag(keys::kNoFirstPaymentAtSigning);
        if (m_r.given(keys::kTaxRate)) {
            t.taxMethod = taxMethod();
            t.taxRate = m_r.decimal(keys::kTaxRate);
            t.taxReduction = m_r.flag(keys::kTaxReduction);
        }
        t.deposits.count = m_r.whole(keys::kDeposits);
        t.deposits.reductionEach = m_r.decimal(keys::kDepositReduction);
        if (m_r.given(keys::kDepositRounding)) {
            t.deposits.rounding = m_r.decimal(keys::kDepositRounding);
        }
        if (m_r.given(keys::kMilesPerYear)) {
            t.mileage = MileageTerms{m_r.decimal(keys::kMilesPerYear),
                                     m_r.decimal(keys::kAllowedMilesPerYear),
                                     m_r.decimal(keys::kExcessRate)};
        }
        return t;
    }

    const DealReading& m_r;
    DealResult& m_result;
    std::optional<Decimal> m_cashDown;
    WholeDealFigures m_whole;
};

// What the dealer's "due at signing" counts: every line, or every line but the sales tax.
std::int64_t DueAsQuoted(const DueAtSigning& due, bool includesTax)
{
    if (includesTax) {
        return due.total;
    }
    return SubCents(SubCents(SubCents(due.total, due.firstPaymentTax), due.feeTax), due.upfrontTax);
}

// A lease quoted as a payment and an amount due at signing: the cash down that makes them
// agree. With the payment held, what is due at signing only grows with the cash down (the
// down itself, and the tax on it when the reduction is taxed), so the cash down is the
// largest, to the cent, whose due at signing is not above the quote. Below some cash down the
// payment may not cover the depreciation: such a down is too little as well; one that the
// reduction's check refuses is too much.
void CalcLeaseFromDueAtSigning(const DealReading& r, DealResult& result)
{
    const std::int64_t quoted = r.decimal(keys::kDueAtSigning).Cents();
    if (quoted < 0) {
        throw EDealRefused("The amount due at signing cannot be negative.");
    }
    const bool includesTax = r.flag(keys::kDueAtSigningIncludesTax);
    // The refusals and notices of the steps do not depend on the cash down but through the
    // reduction's own check: those of no cash down are the lease's.
    DealResult atNone;
    atNone.kind = result.kind;
    LeaseFigures(r, atNone, Decimal()).run();
    if (!atNone.lease || !atNone.lease->wholeRefusal.empty()) {
        result = std::move(atNone);
        return;
    }
    const auto notAbove = [&](std::int64_t down) {
        DealResult trial;
        try {
            LeaseFigures(r, trial, Decimal::FromCents(down)).run();
        } catch (const EPaymentBelowDepreciation&) {
            return true;
        }
        // Past no cash down only the reduction's own check refuses: a reduction too large.
        return trial.lease && trial.lease->wholeRefusal.empty() &&
               DueAsQuoted(trial.lease->whole.dueAtSigning, includesTax) <= quoted;
    };
    if (!notAbove(0)) {
        throw EDealRefused("The amount due at signing, " + CentsText(quoted) +
                           ", is less than what is due with no cash down: " +
                           CentsText(DueAsQuoted(atNone.lease->whole.dueAtSigning, includesTax)) +
                           ".");
    }
    std::int64_t low = 0;
    std::int64_t high = quoted; // the cash down is part of what is due
    while (low < high) {
        const std::int64_t mid = low + (high - low + 1) / 2;
        if (notAbove(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    LeaseFigures(r, result, Decimal::FromCents(low)).run();
    if (result.lease && result.lease->wholeRefusal.empty()) {
        const std::int64_t due = DueAsQuoted(result.lease->whole.dueAtSigning, includesTax);
        result.lease->cashDownFromDue = CashDownFromDue{quoted, includesTax, low, quoted - due};
    }
}

// Whether the loan gives an input beyond the calculator's price, down payment, length and rate.
bool LoanDealGiven(const DealReading& r)
{
    static constexpr std::array kDealKeys{
        keys::kFees,         keys::kFeesPaid,    keys::kTaxRate,          keys::kTaxPaid,
        keys::kTradeInValue, keys::kTradeInOwed, keys::kTaxTradeInCredit, keys::kBuyRate,
        keys::kExtra,        keys::kLump,        keys::kAtMonth};
    return std::any_of(kDealKeys.begin(), kDealKeys.end(),
                       [&](std::string_view key) { return r.given(key); });
}

void CalcLoan(const DealReading& r, DealResult& result)
{
    const std::int32_t months = r.loanMonths();
    const bool quoted = r.given(keys::kPayment);
    // The calculator's checks, in its order; a quoted payment stands for the rate, and a rate
    // given as 0 is entered: a 0 % loan, as dealers offer them.
    const double length = r.given(keys::kMonths) ? r.number(keys::kMonths) : r.number(keys::kYears);
    const bool rateEntered = quoted || r.given(keys::kRate);
    if (const auto missing =
            MissingPaymentInput(r.number(keys::kPrice), length, rateEntered ? 1.0 : 0.0)) {
        result.loanRefusal = missing;
        return;
    }
    LoanResult loan;
    loan.months = months;
    LoanDealTerms& t = loan.terms;
    t.price = r.decimal(keys::kPrice);
    t.cashDown = r.decimal(keys::kDown);
    t.tradeInValue = r.decimal(keys::kTradeInValue);
    t.tradeInOwed = r.decimal(keys::kTradeInOwed);
    t.fees = r.decimal(keys::kFees);
    t.feesPaid = r.flag(keys::kFeesPaid);
    t.taxRate = r.decimal(keys::kTaxRate);
    t.taxTradeInCredit = r.flag(keys::kTaxTradeInCredit);
    t.taxPaid = r.flag(keys::kTaxPaid);
    t.months = months;
    t.annualRate = r.decimal(keys::kRate);
    // The extras count in the deal's own totals: what the buyer pays is what it sums.
    t.extra = ExtraPayments{r.decimal(keys::kExtra).Cents(), r.decimal(keys::kLump).Cents(),
                            r.whole(keys::kAtMonth)};
    if (quoted) {
        // The amount financed does not depend on the rate: it is read at the rate given, or
        // at 0 % when the quoted payment is to give the rate.
        const LoanDeal financed = CalcLoanDeal(t);
        std::optional<Decimal> buyRate;
        if (r.given(keys::kBuyRate)) {
            buyRate = r.decimal(keys::kBuyRate);
        }
        loan.implied = CalcLoanImplied(months, financed.amountFinanced,
                                       r.decimal(keys::kPayment).Cents(), buyRate);
        if (!r.given(keys::kRate)) {
            t.annualRate = loan.implied->apr;
        }
    }
    // A loan of the calculator's inputs alone is the calculator's, whatever they are: its
    // schedule is worked out beside it where there can be one (a negative length or amount
    // has none).
    try {
        loan.deal = CalcLoanDeal(t);
    } catch (const EDealRefused& refused) {
        if (quoted || LoanDealGiven(r)) {
            throw;
        }
        loan.financedRefusal = refused.what();
    } catch (const EScheduleRefused& refused) {
        if (quoted || LoanDealGiven(r)) {
            throw;
        }
        loan.financedRefusal = refused.what();
    }
    // The calculator's figures: on the price less the down payment as it computes them, or on
    // the amount the deal finances when fees, tax or a trade-in change it.
    const bool plain =
        !loan.financed() || loan.deal.amountFinanced == (t.price - t.cashDown).Cents();
    const double amount = plain ? AmountFinanced(r.number(keys::kPrice), r.number(keys::kDown))
                                : FromCents(loan.deal.amountFinanced);
    const double rate = r.given(keys::kRate) ? r.number(keys::kRate) : t.annualRate.ToDouble();
    loan.calculatorPayment = MonthlyPayment(months, amount, rate);
    loan.calculatorTotalCost = TotalCost(months, loan.calculatorPayment, r.number(keys::kDown)) +
                               FromCents(loan.deal.paidAtSigning);
    loan.calculatorTotalInterest = TotalInterest(months, loan.calculatorPayment, amount);

    const ExtraPayments& extra = t.extra;
    if (loan.financed() && (extra.monthly != 0 || extra.lump != 0)) {
        loan.payoff = CalcLoanPayoff(months, loan.deal.amountFinanced, t.annualRate, extra);
    }
    result.loan = std::move(loan);
}

// The rows of the whole deal's inputs for each deal kind, found once: every report asks.
const std::vector<std::size_t>& WholeDealRows(DealKind kind)
{
    static const std::array<std::vector<std::size_t>, 3> kRows = [] {
        constexpr std::array kWholeDealKeys{keys::kAcquisitionFee,
                                            keys::kDocFee,
                                            keys::kDispositionFee,
                                            keys::kCapitalizeFees,
                                            keys::kTaxFees,
                                            keys::kNoFirstPaymentAtSigning,
                                            keys::kDeposits,
                                            keys::kDepositReduction,
                                            keys::kDepositRounding,
                                            keys::kMilesPerYear,
                                            keys::kAllowedMilesPerYear,
                                            keys::kExcessRate,
                                            keys::kTradeInValue,
                                            keys::kTradeInOwed,
                                            keys::kDueAtSigning};
        std::array<std::vector<std::size_t>, 3> rows;
        for (const DealKind kind : {DealKind::Lease, DealKind::LeaseImplied, DealKind::Loan}) {
            for (const std::string_view key : kWholeDealKeys) {
                if (const DealKey* row = FindDealKey(key, kind)) {
                    rows[static_cast<std::size_t>(kind)].push_back(IndexOf(*row));
                }
            }
        }
        return rows;
    }();
    return kRows[static_cast<std::size_t>(kind)];
}

} // namespace

bool WholeDealGiven(const DealReading& reading)
{
    const std::vector<std::size_t>& rows = WholeDealRows(reading.kind);
    if (std::any_of(rows.begin(), rows.end(),
                    [&](std::size_t row) { return reading.givenKeys[row]; })) {
        return true;
    }
    // A tax that is not the quoted payment's own is the whole deal's.
    return reading.kind == DealKind::LeaseImplied &&
           (reading.given(keys::kTaxMethod) || reading.given(keys::kTaxReduction) ||
            (reading.given(keys::kTaxRate) && !reading.flag(keys::kPaymentIncludesTax)));
}

bool LeaseOrBuyGiven(const DealReading& reading)
{
    return reading.given(keys::kLoanRate) || reading.given(keys::kLoanMonths);
}

DealResult CalcDeal(const DealReading& reading, WholeDealFigures whole)
{
    DealResult result;
    result.kind = reading.kind;
    try {
        if (reading.kind == DealKind::Loan) {
            CalcLoan(reading, result);
        } else if (reading.kind == DealKind::LeaseImplied && reading.given(keys::kDueAtSigning)) {
            CalcLeaseFromDueAtSigning(reading, result);
        } else {
            LeaseFigures(reading, result, std::nullopt, whole).run();
        }
    } catch (...) {
        // Kept with the notices raised before it, which the front end shows first.
        result.fault = std::current_exception();
    }
    return result;
}

} // namespace quorvex

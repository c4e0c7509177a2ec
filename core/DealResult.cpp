#include "DealResult.h"

#include "Cents.h"
#include "Decimal.h"
#include "IntConv.h"
#include "LoanCalculators.h"

namespace quorvex {

namespace {

class LeaseFigures
{
public:
    LeaseFigures(const DealReading& reading, DealResult& result) : m_r(reading), m_result(result) {}

    void run()
    {
        LeaseResult lease;
        if (!steps(lease)) {
            return;
        }
        double moneyFactor = 0;
        if (m_r.kind == DealKind::Lease) {
            const LeaseStep step =
                PassMoneyFactor(m_r.number("money-factor"), m_r.number("rate"), lease.steps);
            if (!take(step)) {
                return;
            }
            lease.moneyFactor = step.row;
            CalculateLease(lease.steps);
            if (m_r.given("tax-rate")) {
                const LeaseDeal& d = lease.steps;
                lease.bareTax = CalcLeaseTax(
                    taxMethod(), m_r.number("tax-rate"), m_r.flag("tax-reduction"), d.capCost,
                    d.capCostReduction, d.residualValue, d.moneyFactor, d.termMonths);
            }
            moneyFactor = lease.steps.moneyFactor;
        } else {
            // Zero is "not entered", as for every required value.
            const double quoted = m_r.number("payment");
            if (quoted == 0) {
                m_result.paymentMissing = true;
                return;
            }
            lease.quotedBeforeTax = m_r.flag("payment-includes-tax")
                                        ? PaymentBeforeTax(quoted, m_r.number("tax-rate"))
                                        : quoted;
            std::optional<double> buyRate;
            if (m_r.given("buy-rate")) {
                buyRate = m_r.number("buy-rate");
            }
            const LeaseDeal& d = lease.steps;
            lease.implied = CalcLeaseImplied(d.capCost, d.capCostReduction, d.residualValue,
                                             d.termMonths, lease.quotedBeforeTax, buyRate);
            moneyFactor = lease.implied->moneyFactor;
        }
        lease.terms = wholeTerms(lease.steps, moneyFactor);
        lease.whole = CalcLeaseDeal(lease.terms);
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
        if (!m_r.given("trade-in-value")) {
            return m_r.number("trade-in");
        }
        const Decimal equity = m_r.decimal("trade-in-value") - m_r.decimal("trade-in-owed");
        return equity > Decimal() ? equity.ToDouble() : 0.0;
    }

    // Steps 1 to 5, in the wizard's order.
    bool steps(LeaseResult& lease)
    {
        LeaseDeal& d = lease.steps;
        const double term = m_r.number("term");
        const LeaseStep msrp = PassMsrp(m_r.number("msrp"), d);
        if (!take(msrp)) {
            return false;
        }
        const LeaseStep capCost = PassCapCost(m_r.number("cap-cost"), d);
        if (!take(capCost)) {
            return false;
        }
        const LeaseStep reduction =
            PassReduction(m_r.number("down"), tradeInCredit(), m_r.number("rebates"), d);
        if (!take(reduction)) {
            return false;
        }
        const LeaseStep termStep = PassTerm(term, TruncToInt32(term), d);
        if (!take(termStep)) {
            return false;
        }
        const LeaseStep residual =
            PassResidual(m_r.number("residual"), m_r.number("residual-pct"), d);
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
        return TaxMethodFromName(m_r.choice("tax-method")).value_or(TaxMethod::Monthly);
    }

    LeaseDealTerms wholeTerms(const LeaseDeal& d, double moneyFactor) const
    {
        LeaseDealTerms t;
        t.capCost = Decimal::FromDouble(d.capCost);
        t.cashDown = Decimal::FromDouble(m_r.number("down"));
        t.rebates = Decimal::FromDouble(m_r.number("rebates"));
        if (m_r.given("trade-in-value")) {
            t.tradeInValue = m_r.decimal("trade-in-value");
            t.tradeInOwed = m_r.decimal("trade-in-owed");
        } else {
            t.tradeInValue = Decimal::FromDouble(m_r.number("trade-in"));
        }
        t.residualValue = Decimal::FromDouble(d.residualValue);
        t.moneyFactor = Decimal::FromDouble(moneyFactor);
        t.termMonths = d.termMonths;
        t.fees.acquisition = m_r.decimal("acquisition-fee");
        t.fees.doc = m_r.decimal("doc-fee");
        t.fees.disposition = m_r.decimal("disposition-fee");
        t.fees.capitalize = m_r.flag("capitalize-fees");
        t.fees.taxed = m_r.flag("tax-fees");
        t.firstPaymentAtSigning = !m_r.flag("no-first-payment-at-signing");
        if (m_r.given("tax-rate")) {
            t.taxMethod = taxMethod();
            t.taxRate = m_r.decimal("tax-rate");
            t.taxReduction = m_r.flag("tax-reduction");
        }
        t.deposits.count = m_r.whole("deposits");
        t.deposits.reductionEach = m_r.decimal("deposit-reduction");
        if (m_r.given("deposit-rounding")) {
            t.deposits.rounding = m_r.decimal("deposit-rounding");
        }
        if (m_r.given("miles-per-year")) {
            t.mileage =
                MileageTerms{m_r.decimal("miles-per-year"), m_r.decimal("allowed-miles-per-year"),
                             m_r.decimal("excess-rate")};
        }
        return t;
    }

    const DealReading& m_r;
    DealResult& m_result;
};

void CalcLoan(const DealReading& r, DealResult& result)
{
    const std::int32_t months = r.loanMonths();
    const bool quoted = r.given("payment");
    // The calculator's checks, in its order; a quoted payment stands for the rate.
    const double length = r.given("months") ? r.number("months") : r.number("years");
    if (const auto missing =
            MissingPaymentInput(r.number("price"), length, quoted ? 1.0 : r.number("rate"))) {
        result.loanRefusal = missing;
        return;
    }
    LoanResult loan;
    loan.months = months;
    LoanDealTerms& t = loan.terms;
    t.price = r.decimal("price");
    t.cashDown = r.decimal("down");
    t.tradeInValue = r.decimal("trade-in-value");
    t.tradeInOwed = r.decimal("trade-in-owed");
    t.fees = r.decimal("fees");
    t.feesPaid = r.flag("fees-paid");
    t.taxRate = r.decimal("tax-rate");
    t.taxTradeInCredit = r.flag("tax-trade-in-credit");
    t.taxPaid = r.flag("tax-paid");
    t.months = months;
    t.annualRate = r.decimal("rate");
    if (quoted) {
        // The amount financed does not depend on the rate: it is read at the rate given, or
        // at 0 % when the quoted payment is to give the rate.
        const LoanDeal financed = CalcLoanDeal(t);
        std::optional<Decimal> buyRate;
        if (r.given("buy-rate")) {
            buyRate = r.decimal("buy-rate");
        }
        loan.implied =
            CalcLoanImplied(months, financed.amountFinanced, r.decimal("payment").Cents(), buyRate);
        if (!r.given("rate")) {
            t.annualRate = loan.implied->apr;
        }
    }
    loan.deal = CalcLoanDeal(t);
    // The calculator's figures: on the price less the down payment as it computes them, or on
    // the amount the deal finances when fees, tax or a trade-in change it.
    const bool plain = loan.deal.amountFinanced == (t.price - t.cashDown).Cents();
    const double amount = plain ? AmountFinanced(r.number("price"), r.number("down"))
                                : FromCents(loan.deal.amountFinanced);
    const double rate = r.given("rate") ? r.number("rate") : t.annualRate.ToDouble();
    loan.calculatorPayment = MonthlyPayment(months, amount, rate);
    loan.calculatorTotalCost = TotalCost(months, loan.calculatorPayment, r.number("down")) +
                               FromCents(loan.deal.paidAtSigning);
    loan.calculatorTotalInterest = TotalInterest(months, loan.calculatorPayment, amount);

    const ExtraPayments extra{r.decimal("extra").Cents(), r.decimal("lump").Cents(),
                              r.whole("at-month")};
    if (extra.monthly != 0 || extra.lump != 0) {
        loan.payoff = CalcLoanPayoff(months, loan.deal.amountFinanced, t.annualRate, extra);
    }
    result.loan = std::move(loan);
}

} // namespace

DealResult CalcDeal(const DealReading& reading)
{
    DealResult result;
    result.kind = reading.kind;
    if (reading.kind == DealKind::Loan) {
        CalcLoan(reading, result);
    } else {
        LeaseFigures(reading, result).run();
    }
    return result;
}

} // namespace quorvex

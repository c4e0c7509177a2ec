#include "LeaseDeal.h"

#include "Cents.h"
#include "DealRefused.h"
#include "FloatFaults.h"

namespace quorvex {

namespace {

// rate % of an amount in cents, to the cent.
std::int64_t TaxOn(const Decimal& ratePercent, std::int64_t cents)
{
    return (ratePercent * Decimal::FromCents(cents)).Div(Decimal::FromInt(100), 2).Cents();
}

std::int64_t MulCents(std::int64_t cents, std::int64_t times)
{
    std::int64_t out = 0;
    if (__builtin_mul_overflow(cents, times, &out)) {
        throw EOverflow();
    }
    return out;
}

LeasePayment PaymentOf(std::int64_t grossCapCost, std::int64_t reduction, std::int64_t residual,
                       const Decimal& moneyFactor, std::int32_t termMonths)
{
    return CalcLeasePayment(FromCents(grossCapCost), FromCents(reduction), FromCents(residual),
                            moneyFactor.ToDouble(), termMonths);
}

void CheckTerms(const LeaseDealTerms& t)
{
    if (t.termMonths < 1) {
        throw EDealRefused("A lease needs a term of at least one month.");
    }
    if (t.fees.acquisition.IsNegative() || t.fees.doc.IsNegative() ||
        t.fees.disposition.IsNegative()) {
        throw EDealRefused("A fee cannot be negative.");
    }
    if (t.taxRate.IsNegative()) {
        throw EDealRefused("The sales tax rate cannot be negative.");
    }
    if (t.residualValue.IsNegative()) {
        throw EDealRefused("The residual value cannot be negative.");
    }
    if (t.moneyFactor.IsNegative()) {
        throw EDealRefused("The money factor cannot be negative.");
    }
}

// The deal with the money factor the deposits leave; the deposits' own figures are added by
// the caller, which needs this deal twice (with and without them).
LeaseDealFigures CalcWithMoneyFactor(const LeaseDealTerms& t, const Decimal& moneyFactor,
                                     std::int64_t depositsTotal)
{
    LeaseDealFigures d;
    d.tradeIn = CalcTradeInEquity(t.tradeInValue, t.tradeInOwed);
    const std::int64_t acquisition = t.fees.acquisition.Cents();
    const std::int64_t doc = t.fees.doc.Cents();
    const std::int64_t fees = AddCents(acquisition, doc);
    d.capitalizedFees = t.fees.capitalize ? fees : 0;
    d.feesPaid = t.fees.capitalize ? 0 : fees;
    const std::int64_t grossBeforeTax =
        AddCents(AddCents(t.capCost.Cents(), d.capitalizedFees), d.tradeIn.shortfall);
    d.capCostReduction =
        AddCents(AddCents(t.cashDown.Cents(), t.rebates.Cents()), d.tradeIn.credit);
    const std::int64_t residual = t.residualValue.Cents();
    d.moneyFactor = moneyFactor;

    const LeasePayment beforeTax =
        PaymentOf(grossBeforeTax, d.capCostReduction, residual, moneyFactor, t.termMonths);
    const std::int64_t taxedReduction = t.taxReduction ? d.capCostReduction : 0;
    // The upfront and capitalized methods tax the total of the base payments as disclosed:
    // the rounded payment times the term.
    const std::int64_t taxedTotal =
        AddCents(MulCents(ToCents(beforeTax.leasePayment), t.termMonths), taxedReduction);
    std::int64_t upfrontTax = 0;
    d.payment = beforeTax;
    switch (t.taxMethod) {
    case TaxMethod::Monthly:
        upfrontTax = TaxOn(t.taxRate, taxedReduction);
        break;
    case TaxMethod::Upfront:
        upfrontTax = TaxOn(t.taxRate, taxedTotal);
        break;
    case TaxMethod::Capitalized:
        d.capitalizedTax = TaxOn(t.taxRate, taxedTotal);
        d.payment = PaymentOf(AddCents(grossBeforeTax, d.capitalizedTax), d.capCostReduction,
                              residual, moneyFactor, t.termMonths);
        break;
    }
    d.grossCapCost = AddCents(grossBeforeTax, d.capitalizedTax);
    d.netCapCost = SubCents(d.grossCapCost, d.capCostReduction);
    d.basePayment = ToCents(d.payment.leasePayment);
    d.monthlyTax = t.taxMethod == TaxMethod::Monthly ? TaxOn(t.taxRate, d.basePayment) : 0;
    d.monthlyPayment = AddCents(d.basePayment, d.monthlyTax);

    DueAtSigning& due = d.dueAtSigning;
    if (t.firstPaymentAtSigning) {
        due.firstPayment = d.basePayment;
        due.firstPaymentTax = d.monthlyTax;
    }
    due.cashDown = t.cashDown.Cents();
    if (!t.fees.capitalize) {
        due.acquisitionFee = acquisition;
        due.docFee = doc;
    }
    due.feeTax = t.fees.taxed ? TaxOn(t.taxRate, d.feesPaid) : 0;
    due.upfrontTax = upfrontTax;
    due.deposits = depositsTotal;
    for (const MoneyLine& line : DueAtSigningLines(due)) {
        due.total = AddCents(due.total, line.cents);
    }

    if (t.mileage) {
        d.mileage = CalcMileageCharge(*t.mileage, t.termMonths);
    }
    LeaseTotalCost& cost = d.totalCost;
    cost.dueAtSigning = due.total;
    cost.laterPayments =
        MulCents(d.monthlyPayment, t.termMonths - (t.firstPaymentAtSigning ? 1 : 0));
    cost.dispositionFee = t.fees.disposition.Cents();
    cost.dispositionFeeTax = t.fees.taxed ? TaxOn(t.taxRate, cost.dispositionFee) : 0;
    cost.excessMileage = d.mileage ? d.mileage->charge : 0;
    cost.depositsReturned = -depositsTotal;
    for (const MoneyLine& line : TotalCostLines(cost)) {
        cost.total = AddCents(cost.total, line.cents);
    }
    d.effectiveMonthlyCost =
        Decimal::FromCents(cost.total).Div(Decimal::FromInt(t.termMonths), 2).Cents();
    return d;
}

} // namespace

LeaseDealFigures CalcLeaseDeal(const LeaseDealTerms& terms)
{
    CheckTerms(terms);
    if (terms.deposits.count == 0) {
        return CalcWithMoneyFactor(terms, terms.moneyFactor, 0);
    }
    const Decimal reduced = ReducedMoneyFactor(terms.moneyFactor, terms.deposits);
    const LeaseDealFigures without = CalcWithMoneyFactor(terms, terms.moneyFactor, 0);
    // Each deposit is the payment before tax and before the deposits' reduction. Under the
    // capitalized method that is the payment before the tax was added to the cap cost.
    const std::int64_t beforeTax = [&] {
        if (terms.taxMethod != TaxMethod::Capitalized) {
            return without.basePayment;
        }
        return ToCents(PaymentOf(SubCents(without.grossCapCost, without.capitalizedTax),
                                 without.capCostReduction, terms.residualValue.Cents(),
                                 terms.moneyFactor, terms.termMonths)
                           .leasePayment);
    }();
    LeaseDepositsResult r;
    r.count = terms.deposits.count;
    r.each = DepositEach(beforeTax, terms.deposits.rounding);
    r.total = MulCents(r.each, r.count);
    LeaseDealFigures d = CalcWithMoneyFactor(terms, reduced, r.total);
    r.moneyFactorBefore = terms.moneyFactor;
    r.moneyFactorDrop = terms.moneyFactor - reduced;
    r.paymentWithout = without.monthlyPayment;
    r.monthlySaving = SubCents(without.monthlyPayment, d.monthlyPayment);
    r.termSaving = SubCents(without.totalCost.total, d.totalCost.total);
    r.returnRate = DepositReturnRate(r.termSaving, r.total, terms.termMonths);
    d.deposits = r;
    return d;
}

std::array<MoneyLine, 8> DueAtSigningLines(const DueAtSigning& due)
{
    return {{
        {"firstPayment", due.firstPayment},
        {"firstPaymentTax", due.firstPaymentTax},
        {"cashDown", due.cashDown},
        {"acquisitionFee", due.acquisitionFee},
        {"docFee", due.docFee},
        {"feeTax", due.feeTax},
        {"upfrontTax", due.upfrontTax},
        {"deposits", due.deposits},
    }};
}

std::array<MoneyLine, 6> TotalCostLines(const LeaseTotalCost& cost)
{
    return {{
        {"dueAtSigning", cost.dueAtSigning},
        {"laterPayments", cost.laterPayments},
        {"dispositionFee", cost.dispositionFee},
        {"dispositionFeeTax", cost.dispositionFeeTax},
        {"excessMileage", cost.excessMileage},
        {"depositsReturned", cost.depositsReturned},
    }};
}

} // namespace quorvex

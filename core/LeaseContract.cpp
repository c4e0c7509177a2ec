#include "LeaseContract.h"

#include "Cents.h"
#include "FloatFaults.h"

namespace quorvex {

using fp::Extended;

namespace {

class Checker
{
public:
    void Term(std::string_view key, ContractLineKind kind, const Decimal& given)
    {
        const std::int64_t cents = kind == ContractLineKind::Money ? given.Cents() : 0;
        m_check.lines.push_back(ContractLine{key, kind, given, cents, std::nullopt, true, 0});
    }

    // A derived line: the given value at the cent against the computed one, which is
    // returned so that the lines below use it.
    std::int64_t Derived(std::string_view key, const Decimal& given, std::int64_t computedCents)
    {
        const std::int64_t givenCents = given.Cents();
        const std::int64_t difference = SubCents(givenCents, computedCents);
        m_check.lines.push_back(ContractLine{key, ContractLineKind::Money, given, givenCents,
                                             computedCents, difference == 0, difference});
        m_check.ok = m_check.ok && difference == 0;
        return computedCents;
    }

    // given − computed for a derived line; 0 for a term or a line not printed.
    std::int64_t DifferenceOf(std::string_view key) const
    {
        for (const ContractLine& line : m_check.lines) {
            if (line.key == key) {
                return line.differenceCents;
            }
        }
        return 0;
    }

    bool IsChecked(std::string_view key) const
    {
        for (const ContractLine& line : m_check.lines) {
            if (line.key == key) {
                return line.computedCents.has_value();
            }
        }
        return false;
    }

    LeaseContractCheck& Result() { return m_check; }

private:
    LeaseContractCheck m_check;
};

std::int64_t MulCents(std::int64_t cents, std::int32_t times)
{
    std::int64_t out = 0;
    if (__builtin_mul_overflow(cents, std::int64_t{times}, &out)) {
        throw EOverflow();
    }
    return out;
}

} // namespace

LeaseContractCheck CheckLeaseContract(const LeaseContractLines& l, const ContractPromises& p)
{
    const Decimal term = Decimal::FromInt(l.term);
    Checker c;

    // The gross capitalized cost is a term, or the agreed price it is held against.
    Decimal capCost = l.grossCapCost;
    if (p.capCost) {
        capCost = Decimal::FromCents(c.Derived("capCost", l.grossCapCost, p.capCost->Cents()));
    } else {
        c.Term("capCost", ContractLineKind::Money, l.grossCapCost);
    }
    c.Term("capCostReduction", ContractLineKind::Money, l.capCostReduction);
    const Decimal netCapCost = Decimal::FromCents(
        c.Derived("netCapCost", l.adjustedCapCost, (capCost - l.capCostReduction).Cents()));
    c.Term("residualValue", ContractLineKind::Money, l.residualValue);
    const Decimal depreciation = Decimal::FromCents(
        c.Derived("depreciation", l.depreciation, (netCapCost - l.residualValue).Cents()));
    Decimal rentCharge = l.rentCharge;
    if (p.moneyFactor) {
        const Decimal promised = (netCapCost + l.residualValue) * *p.moneyFactor * term;
        rentCharge = Decimal::FromCents(c.Derived("rentCharge", l.rentCharge, promised.Cents()));
    } else {
        c.Term("rentCharge", ContractLineKind::Money, l.rentCharge);
    }
    const Decimal totalOfBasePayments = Decimal::FromCents(c.Derived(
        "totalOfBasePayments", l.totalOfBasePayments, (depreciation + rentCharge).Cents()));
    c.Term("termMonths", ContractLineKind::Months, term);
    const Decimal basePayment = Decimal::FromCents(
        c.Derived("leasePayment", l.basePayment, totalOfBasePayments.Div(term, 2).Cents()));

    // The monthly tax the payment with tax adds: the rate's on the base payment, else the
    // printed one.
    std::optional<Decimal> monthlyTax;
    if (l.taxRate) {
        c.Term("taxRate", ContractLineKind::Percent, *l.taxRate);
        monthlyTax = (basePayment * *l.taxRate).Div(Decimal::FromInt(100), 2);
        if (l.monthlyTax) {
            c.Derived("monthlyTax", *l.monthlyTax, monthlyTax->Cents());
        }
    } else if (l.monthlyTax) {
        c.Term("monthlyTax", ContractLineKind::Money, *l.monthlyTax);
        monthlyTax = *l.monthlyTax;
    }
    if (l.totalMonthlyPayment) {
        if (monthlyTax) {
            c.Derived("paymentWithTax", *l.totalMonthlyPayment,
                      (basePayment + *monthlyTax).Cents());
        } else {
            // With neither the tax nor its rate there is nothing to check the total against.
            c.Term("paymentWithTax", ContractLineKind::Money, *l.totalMonthlyPayment);
        }
    }

    LeaseContractCheck& r = c.Result();
    // A term's difference is 0: a tax printed without its rate adds nothing.
    r.monthlyOverchargeCents =
        c.IsChecked("paymentWithTax")
            ? c.DifferenceOf("paymentWithTax")
            : AddCents(c.DifferenceOf("leasePayment"), c.DifferenceOf("monthlyTax"));
    r.termOverchargeCents = MulCents(r.monthlyOverchargeCents, l.term);
    r.impliedMoneyFactor =
        fp::ToDouble(fp::Div(fp::Div(l.rentCharge.ToDouble(), l.term),
                             Extended{l.grossCapCost.ToDouble()} - l.capCostReduction.ToDouble() +
                                 l.residualValue.ToDouble()));
    return r;
}

} // namespace quorvex

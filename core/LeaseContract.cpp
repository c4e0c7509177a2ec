// Each derived line is computed from the values printed on the contract, not from the other
// lines computed here: a difference then points at the step of the printed arithmetic that
// goes wrong (a wrong line differs, and so does the next line that is worked out from it),
// rather than running on through every line below it.

#include "LeaseContract.h"

#include "Cents.h"
#include "FloatFaults.h"

#include <limits>

namespace quorvex {

using fp::Extended;

namespace {

class Checker
{
public:
    void Input(std::string_view key, ContractLineKind kind, double given)
    {
        m_check.lines.push_back(ContractLine{key, kind, given, std::nullopt, true, 0});
    }

    void Derived(std::string_view key, double given, Extended computed)
    {
        const std::int64_t computedCents = ToCents(fp::ToDouble(computed));
        const std::int64_t difference = SubCents(ToCents(given), computedCents);
        // The magnitude of INT64_MIN does not fit: that difference is an overflow too.
        if (difference == std::numeric_limits<std::int64_t>::min()) {
            throw EOverflow();
        }
        ContractLine line{
            key,           ContractLineKind::Money, given,
            computedCents, difference == 0,         difference < 0 ? -difference : difference};
        m_check.ok = m_check.ok && line.ok;
        m_check.lines.push_back(line);
    }

    LeaseContractCheck& Result() { return m_check; }

private:
    LeaseContractCheck m_check;
};

} // namespace

LeaseContractCheck CheckLeaseContract(const LeaseContractLines& l)
{
    Checker c;
    c.Input("grossCapCost", ContractLineKind::Money, l.grossCapCost);
    c.Input("capCostReduction", ContractLineKind::Money, l.capCostReduction);
    c.Derived("adjustedCapCost", l.adjustedCapCost, Extended{l.grossCapCost} - l.capCostReduction);
    c.Input("residualValue", ContractLineKind::Money, l.residualValue);
    c.Derived("depreciation", l.depreciation, Extended{l.adjustedCapCost} - l.residualValue);
    c.Derived("rentCharge", l.rentCharge, Extended{l.totalOfBasePayments} - l.depreciation);
    c.Input("totalOfBasePayments", ContractLineKind::Money, l.totalOfBasePayments);
    c.Input("term", ContractLineKind::Months, l.term);
    c.Derived("basePayment", l.basePayment, fp::Div(l.totalOfBasePayments, l.term));

    // The monthly tax that the total monthly payment adds: the printed one, else the one
    // the rate gives, rounded to the cent as it would be printed.
    std::optional<Extended> monthlyTax;
    if (l.taxRate) {
        c.Input("taxRate", ContractLineKind::Percent, *l.taxRate);
        const Extended fromRate = Extended{l.basePayment} * *l.taxRate / 100;
        if (l.monthlyTax) {
            c.Derived("monthlyTax", *l.monthlyTax, fromRate);
        }
        monthlyTax = FromCents(ToCents(fp::ToDouble(fromRate)));
    } else if (l.monthlyTax) {
        c.Input("monthlyTax", ContractLineKind::Money, *l.monthlyTax);
    }
    if (l.monthlyTax) {
        monthlyTax = *l.monthlyTax;
    }
    if (l.totalMonthlyPayment) {
        if (monthlyTax) {
            c.Derived("totalMonthlyPayment", *l.totalMonthlyPayment,
                      Extended{l.basePayment} + *monthlyTax);
        } else {
            // With neither the tax nor its rate there is nothing to check the total against.
            c.Input("totalMonthlyPayment", ContractLineKind::Money, *l.totalMonthlyPayment);
        }
    }

    LeaseContractCheck& r = c.Result();
    r.impliedMoneyFactor = fp::ToDouble(
        fp::Div(fp::Div(l.rentCharge, l.term), Extended{l.adjustedCapCost} + l.residualValue));
    return r;
}

} // namespace quorvex

// Writes every figure of a table of seeded deals, one deal a line, for comparison between
// machines: the same seed must give the same bytes on amd64, arm64 and in WebAssembly.
// Usage: quorvex_deal_table [COUNT]   (10000 when not given)

#include "core/Cents.h"
#include "core/Decimal.h"
#include "core/LeaseImplied.h"
#include "core/LeaseOrBuy.h"
#include "core/LeaseTax.h"
#include "core/Loan.h"
#include "core/LoanCalculators.h"
#include "core/LoanImplied.h"
#include "core/LoanPayoff.h"
#include "core/NumText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <random>
#include <string>

namespace quorvex {
namespace {

// memcpy, not std::bit_cast: WebAssembly's libc++ of this generation has no bit_cast.
inline std::uint64_t BitsOf(double d)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// mt19937_64's sequence is fixed by the standard; the library's distributions are not, so
// values are drawn from its raw output alone.
class Draw
{
public:
    explicit Draw(std::uint64_t seed) : m_random(seed) {}

    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        return low +
               static_cast<std::int64_t>(m_random() % static_cast<std::uint64_t>(high - low + 1));
    }
    // A decimal with the given places, low to high in its last place.
    Decimal Amount(std::int64_t low, std::int64_t high, int places)
    {
        Decimal d = Decimal::FromInt(Between(low, high));
        return places == 0 ? d : d.Div(Decimal::FromInt(Pow10(places)), places);
    }
    double Double(std::int64_t low, std::int64_t high, int places)
    {
        return Amount(low, high, places).ToDouble();
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    static std::int64_t Pow10(int n) { return n == 0 ? 1 : 10 * Pow10(n - 1); }

    std::mt19937_64 m_random;
};

class Line
{
public:
    void Double(const char* key, double v)
    {
        char bits[32];
        std::snprintf(bits, sizeof bits, "%016llx", static_cast<unsigned long long>(BitsOf(v)));
        m_text += std::string(" ") + key + "=" + bits;
        // The shown text too: number text out is where machines' libraries differ.
        m_text += "|" + Shown(v);
    }
    void Cents(const char* key, std::int64_t v)
    {
        m_text += std::string(" ") + key + "=" + FormatCents(v, NumSeparators{});
    }
    void Int(const char* key, std::int64_t v)
    {
        m_text += std::string(" ") + key + "=" + std::to_string(v);
    }
    void Text(const char* key, const std::string& v) { m_text += std::string(" ") + key + "=" + v; }
    // A calculator's figures, or the fault it raised in their place.
    void Run(const char* name, const std::function<void()>& figures)
    {
        m_text += std::string(" [") + name;
        try {
            figures();
        } catch (const std::exception& e) {
            m_text += std::string(" fault=") + e.what();
        }
        m_text += "]";
    }
    const std::string& text() const { return m_text; }

private:
    static std::string Shown(double v)
    {
        try {
            return FormatGeneral(v, NumSeparators{}) + "|" + Decimal::FromDouble(v).Text();
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    std::string m_text;
};

void LoanFigures(Draw& d, Line& out)
{
    const double price = d.Double(100, 20000000, 2);
    const double down = d.Chance(70) ? d.Double(0, 1000000, 2) : 0;
    const double rate = d.Chance(90) ? d.Double(0, 250000, 4) : 0;
    const std::int32_t years = static_cast<std::int32_t>(d.Between(1, 10));
    out.Run("loan", [&] {
        const std::int32_t months = LoanMonths(years);
        const double financed = AmountFinanced(price, down);
        out.Double("financed", financed);
        const double payment = MonthlyPayment(months, financed, rate);
        out.Double("payment", payment);
        out.Double("totalCost", TotalCost(months, payment, down));
        out.Double("totalInterest", TotalInterest(months, payment, financed));
        out.Double("afford", AffordablePrice(months, payment, rate, down));
        if (rate != 0) {
            out.Double("calcPayment", CalcPayment(months, 12, financed, rate));
            out.Double("calcPrincipal", CalcPrincipal(months, 12, payment, rate));
        }
    });
    const std::int32_t months = static_cast<std::int32_t>(d.Between(1, 96));
    const std::int64_t amount = d.Between(1, 10000000);
    const std::int64_t quoted = amount / months + d.Between(-500, 50000);
    const Decimal buyRate = d.Amount(0, 150000, 4);
    out.Run("implied", [&] {
        const LoanImplied r = CalcLoanImplied(months, amount, quoted, buyRate);
        out.Text("apr", r.apr.Text());
        if (r.markup) {
            out.Text("points", r.markup->points.Text());
            out.Cents("buyRatePayment", r.markup->buyRatePayment);
            out.Cents("cost", r.markup->cost);
        }
    });
    const ExtraPayments extra{d.Chance(50) ? d.Between(0, 50000) : 0,
                              d.Chance(30) ? d.Between(0, 500000) : 0,
                              static_cast<std::int32_t>(d.Between(1, months))};
    out.Run("payoff", [&] {
        const LoanPayoff p = CalcLoanPayoff(months, amount, buyRate, extra);
        out.Cents("level", p.asAgreed.levelPayment);
        out.Int("payoffMonth", p.payoffMonth);
        out.Cents("interestSaved", p.interestSaved);
        out.Cents("lastBalance", p.withExtras.rows.back().balance);
    });
}

void LeaseFigures(Draw& d, Line& out)
{
    const double capCost = d.Double(500000, 15000000, 2);
    const double reduction = d.Double(0, 1000000, 2);
    const double residual = d.Double(0, 10000000, 2);
    const double mf = d.Double(0, 60, 5) / 10;
    const auto term = static_cast<std::int32_t>(d.Between(0, 72));
    out.Run("lease", [&] {
        const LeasePayment p = CalcLeasePayment(capCost, reduction, residual, mf, term);
        out.Double("net", p.netCapCost);
        out.Double("depreciation", p.depreciationFee);
        out.Double("finance", p.financeFee);
        out.Double("payment", p.leasePayment);
        out.Double("residualEstimate", EstimateResidual(capCost, term));
        const LeaseImplied implied =
            CalcLeaseImplied(capCost, reduction, residual, term, p.leasePayment + 12.34, mf / 2);
        out.Double("impliedMf", implied.moneyFactor);
        out.Double("impliedRate", implied.rate);
        out.Double("markupCost", implied.markup->markupCost);
    });
    const double taxRate = d.Double(0, 1250, 2) / 100;
    const auto method = static_cast<TaxMethod>(d.Between(0, 2));
    const bool taxReduction = d.Chance(30);
    out.Run("tax", [&] {
        const LeaseTax t =
            CalcLeaseTax(method, taxRate, taxReduction, capCost, reduction, residual, mf, term);
        out.Double("monthlyTax", t.monthlyTax.value_or(-1));
        out.Double("withTax", t.paymentWithTax.value_or(-1));
        out.Double("atSigning", t.taxDueAtSigning.value_or(-1));
        out.Double("capitalized", t.taxCapitalized.value_or(-1));
    });
}

LeaseDealTerms DrawLeaseDeal(Draw& d)
{
    LeaseDealTerms t;
    t.capCost = d.Amount(1500000, 15000000, 2);
    t.cashDown = d.Amount(0, 500000, 2);
    t.rebates = d.Chance(30) ? d.Amount(0, 300000, 2) : Decimal();
    t.tradeInValue = d.Chance(40) ? d.Amount(0, 1000000, 2) : Decimal();
    t.tradeInOwed = d.Chance(30) ? d.Amount(0, 1000000, 2) : Decimal();
    t.residualValue = d.Amount(100000, 1000000, 2);
    t.moneyFactor = d.Amount(600, 3500, 6);
    t.taxRate = d.Chance(80) ? d.Amount(0, 1250, 3) : Decimal();
    if (d.Chance(30)) {
        t.deposits.count = static_cast<std::int32_t>(d.Between(1, 10));
        t.deposits.reductionEach = d.Amount(1, 50, 6);
    }
    t.fees.acquisition = d.Amount(0, 120000, 2);
    t.fees.doc = d.Amount(0, 90000, 2);
    t.fees.disposition = d.Amount(0, 50000, 2);
    t.fees.capitalize = d.Chance(50);
    t.fees.taxed = d.Chance(50);
    if (d.Chance(40)) {
        t.mileage =
            MileageTerms{d.Amount(5000, 30000, 0), d.Amount(7500, 15000, 0), d.Amount(5, 40, 2)};
    }
    t.termMonths = static_cast<std::int32_t>(d.Between(12, 60));
    t.taxMethod = static_cast<TaxMethod>(d.Between(0, 2));
    t.firstPaymentAtSigning = d.Chance(80);
    t.taxReduction = d.Chance(30);
    return t;
}

void WholeDeal(Draw& d, Line& out)
{
    const LeaseDealTerms lease = DrawLeaseDeal(d);
    const Decimal loanRate = d.Amount(0, 120000, 4);
    const auto loanMonths = static_cast<std::int32_t>(d.Between(12, 84));
    const std::optional<Decimal> loanDown =
        d.Chance(50) ? std::optional<Decimal>(d.Amount(0, 1000000, 2)) : std::nullopt;
    // The lease term, or earlier with the vehicle's value then.
    const bool earlier = d.Chance(40);
    const std::optional<std::int32_t> horizon =
        earlier ? std::optional<std::int32_t>(d.Between(1, lease.termMonths)) : std::nullopt;
    const std::optional<Decimal> resale =
        earlier ? std::optional<Decimal>(d.Amount(0, 3000000, 2)) : std::nullopt;
    out.Run("deal", [&] {
        const LeaseOrBuy c = CompareLeaseOrBuy(
            lease, PurchaseOfLease(lease, loanRate, loanMonths, loanDown), horizon, resale);
        const LeaseDealFigures& f = c.lease;
        out.Cents("gross", f.grossCapCost);
        out.Cents("net", f.netCapCost);
        out.Text("mf", f.moneyFactor.Text());
        out.Double("payment", f.payment.leasePayment);
        out.Cents("monthly", f.monthlyPayment);
        out.Cents("due", f.dueAtSigning.total);
        out.Cents("total", f.totalCost.total);
        out.Cents("effective", f.effectiveMonthlyCost);
        if (f.deposits) {
            out.Text("depositReturn", f.deposits->returnRate.Text());
        }
        if (f.mileage) {
            out.Cents("mileage", f.mileage->charge);
        }
        out.Cents("loanPayment", c.loan.payment);
        out.Cents("loanInterest", c.loan.totalInterest);
        out.Cents("leasing", c.leasingCost);
        out.Cents("buying", c.buyingCost);
        out.Cents("breakEven", c.breakEvenResale);
        out.Int("cheaper", static_cast<int>(c.cheaper));
    });
}

} // namespace
} // namespace quorvex

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    for (long i = 0; i < count; ++i) {
        quorvex::Draw draw(static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15ULL + 29);
        quorvex::Line line;
        quorvex::LoanFigures(draw, line);
        quorvex::LeaseFigures(draw, line);
        quorvex::WholeDeal(draw, line);
        std::printf("%ld%s\n", i, line.text().c_str());
    }
    return 0;
}

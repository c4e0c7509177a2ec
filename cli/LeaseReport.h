#pragma once
// The reports of quorvex-cli lease and lease implied: views of the core's lease result, with
// the whole deal's rows when any of its inputs is given.

#include "OutputFormat.h"

#include "core/DealResult.h"

namespace quorvex::cli {

// lease: the wizard's rows, its sales tax, the whole deal, and lease or buy.
Report LeaseReport(const DealReading& reading, const LeaseResult& lease);
// lease implied: the quote's rows, the markup, the whole deal at the implied money factor, and
// lease or buy.
Report LeaseImpliedReport(const DealReading& reading, const LeaseResult& lease);

// What the whole deal's rows show besides the deal's figures.
struct WholeDealShown
{
    bool taxGiven = false;
    double taxRate = 0;
    bool tradeInGiven = false; // a trade-in's value (and what is owed), not a plain credit
};

// The rows of a lease report with the whole deal: the figures the deal changes replaced, the
// agreed price, gross and net capitalized cost, trade-in, due at signing, total cost,
// deposits and mileage added.
void AddWholeDealRows(Report& report, const LeaseDealTerms& terms, const LeaseDealFigures& deal,
                      const WholeDealShown& shown);
// The rows of the whole deal that a lease implied report lacks, under keys of their own.
void AddImpliedWholeDealRows(Report& report, const LeaseDealTerms& terms,
                             const LeaseDealFigures& deal, const WholeDealShown& shown);

} // namespace quorvex::cli

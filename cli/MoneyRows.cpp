#include "MoneyRows.h"

#include "core/Cents.h"
#include "core/Masks.h"

namespace quorvex::cli {

Decimal ExactOf(double value)
{
    return Decimal::FromDouble(value);
}

Decimal ExactOf(const FieldValue& field)
{
    return field.decimal();
}

void AddMoney(Report& report, std::string key, std::string caption, std::int64_t cents)
{
    report.add(std::move(key), std::move(caption), FromCents(cents), masks::kMoney);
}

void AddMoneyValue(Report& report, std::string key, std::int64_t cents)
{
    report.addValue(std::move(key), FromCents(cents));
}

void AddMoneyShown(Report& report, std::string key, std::string caption, std::int64_t cents)
{
    report.addShown(std::move(key), std::move(caption),
                    ShownText::masked(masks::kMoney, FromCents(cents)));
}

void AddDecimal(Report& report, std::string key, std::string caption, const Decimal& value,
                const char* mask)
{
    report.add(std::move(key), std::move(caption), value.ToDouble(), mask);
}

} // namespace quorvex::cli

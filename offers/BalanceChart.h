#pragma once
// The loan's balance month by month as a line, and each payment's split into interest and
// principal as stacked bars beneath it, in the palette's colours. The schedule's table beside
// it is its text equivalent; its accessible description sums it up.

#include "ChartWidget.h"
#include "core/LoanSchedule.h"
#include "core/NumText.h"

#include <array>
#include <optional>

namespace quorvex::offers {

class BalanceChart : public ChartWidget
{
    Q_OBJECT

public:
    explicit BalanceChart(QWidget* parent = nullptr);

    void setSchedule(const std::optional<LoanSchedule>& schedule, const NumSeparators& seps);

    // The colours of the balance, the principal and the interest under the palette.
    static std::array<QColor, 3> SeriesColours(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    QString reading(int month) const override;

private:
    std::optional<LoanSchedule> m_schedule;
    NumSeparators m_seps;
};

} // namespace quorvex::offers

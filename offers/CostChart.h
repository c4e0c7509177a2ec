#pragma once
// The cumulative cost of leasing and of buying, month by month, as two lines in the palette's
// colours, on round ticks, with the month where they cross marked as the break-even. The table
// beside it is its text equivalent; its accessible description sums it up.

#include "ChartWidget.h"
#include "core/NumText.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quorvex::offers {

class CostChart : public ChartWidget
{
    Q_OBJECT

public:
    explicit CostChart(QWidget* parent = nullptr);

    // Cumulative cents from month 0; empty series draw nothing.
    void setSeries(const std::vector<std::int64_t>& leasing,
                   const std::vector<std::int64_t>& buying, const NumSeparators& seps);

    // The colours of leasing and buying under the palette.
    static std::pair<QColor, QColor> SeriesColours(const QPalette& palette);
    // The first month where the cheaper way changes, -1 when it never does.
    int breakEvenMonth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QString reading(int month) const override;

private:
    std::vector<std::int64_t> m_leasing;
    std::vector<std::int64_t> m_buying;
    NumSeparators m_seps;
};

} // namespace quorvex::offers

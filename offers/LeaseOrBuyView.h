#pragma once
// The Lease or Buy page: a lease offer and a loan offer chosen from the book, the months
// compared and the resale value then (kept with the lease offer), the costs of both with the
// break-even resale value, and their cumulative cost by month as a chart and as a table.

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorvex::offers {

class CostChart;
class OfferBook;

class LeaseOrBuyView : public QWidget
{
    Q_OBJECT

public:
    explicit LeaseOrBuyView(OfferBook& book, QWidget* parent = nullptr);

    // The offer selected in the book's list: a lease becomes the lease compared, a loan the
    // loan, as the other pages show the selected offer.
    void setSelectedOffer(int row);
    // The two sides compared: offers, the loan possibly kBuyLeasedVehicle; -1 for none.
    int chosenLease();
    int chosenLoan();
    // Sets them for a book just opened, where it holds them; the figures wait for the page.
    void choose(int lease, int loan);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refillChoices();
    void refresh();
    int chosen(const QComboBox* combo) const;

    OfferBook& m_book;
    bool m_stale = true;
    // Selected in the list since the choices were last filled; -1 for none.
    int m_selected = -1;
    QComboBox* m_lease = nullptr;
    QComboBox* m_loan = nullptr;
    QLineEdit* m_horizon = nullptr;
    QLineEdit* m_resale = nullptr;
    QLineEdit* m_cash = nullptr;
    // Buying the leased vehicle: its loan's rate, length and down payment.
    QList<QLineEdit*> m_purchase;
    QFormLayout* m_form = nullptr;
    QLabel* m_verdict = nullptr;
    QTableWidget* m_figures = nullptr;
    CostChart* m_chart = nullptr;
    QTableWidget* m_series = nullptr;
};

} // namespace quorvex::offers

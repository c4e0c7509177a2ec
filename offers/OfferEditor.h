#pragma once
// The selected offer: its fields on the left, its figures on the right, both read from the
// book each time it changes; typing goes to the book as undoable edits.

#include <QMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

namespace quorvex::offers {

class NotesField;
class OfferBook;
struct OfferFigures;

class OfferEditor : public QWidget
{
    Q_OBJECT

public:
    explicit OfferEditor(OfferBook& book, QWidget* parent = nullptr);

    // The offer shown; -1 for none.
    void setRow(int row);
    int row() const { return m_row; }
    // Puts the focus in the dealer's name, where a new offer starts.
    void focusFirstField();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildDeal();
    void refresh();
    void refreshResults();
    void refreshContract(const OfferFigures& figures);
    QGroupBox* makeContractBox(QWidget* parent);
    void makeCheckBox();
    QLineEdit* addNumberField(const QString& key);
    // A choice with its own row, or one to place beside a field.
    QComboBox* makeChoice(const QString& key, const QString& caption,
                          const QList<std::pair<QString, QString>>& items);
    QComboBox* addChoice(const QString& key, const QString& caption,
                         const QList<std::pair<QString, QString>>& items);
    QCheckBox* addFlag(const QString& key, const QString& caption);

    OfferBook& m_book;
    int m_row = -1;
    QString m_shownCommand;

    QLineEdit* m_dealer = nullptr;
    QDateEdit* m_date = nullptr;
    NotesField* m_notes = nullptr;
    QScrollArea* m_inputsScroll = nullptr;
    QGroupBox* m_dealBox = nullptr;
    QFormLayout* m_dealForm = nullptr;
    QComboBox* m_quote = nullptr;
    QLabel* m_quoteLabel = nullptr;
    QMap<QString, QLineEdit*> m_numbers;
    QMap<QString, QComboBox*> m_choices;
    QMap<QString, QCheckBox*> m_flags;
    QLabel* m_fieldErrors = nullptr;
    QLabel* m_status = nullptr;
    // The figures an offer is judged by, by their keys, above the table of all of them.
    QFormLayout* m_keyForm = nullptr;
    QList<std::pair<QString, QLabel*>> m_keyFigures;
    QTableWidget* m_results = nullptr;
    // A lease's contract: its lines as typed, and their check.
    QGroupBox* m_contractBox = nullptr;
    QMap<QString, QLineEdit*> m_contractFields;
    QGroupBox* m_resultsBox = nullptr;
    QGroupBox* m_checkBox = nullptr;
    QTableWidget* m_check = nullptr;
    QLabel* m_checkSummary = nullptr;
};

} // namespace quorvex::offers

// The floor of Quorvex Offers' start-up: a plain Qt Widgets main window of its size holding as
// many ordinary widgets as it does when it starts with no book (menus and their actions, the
// offer list, four tabs with their forms, tables and a chart's empty widget), with nothing of
// the program's own: no book, models of offers, core figures, settings or locale reading.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* Table(int columns, QWidget* parent)
{
    auto* table = new QTableWidget(0, columns, parent);
    QStringList headers;
    for (int i = 0; i < columns; ++i) {
        headers << QStringLiteral("Column %1").arg(i + 1);
    }
    table->setHorizontalHeaderLabels(headers);
    return table;
}

QWidget* OfferPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* outer = new QHBoxLayout(page);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    auto* inputs = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inputs);
    auto* offer = new QGroupBox(QStringLiteral("Offer"), inputs);
    auto* form = new QFormLayout(offer);
    form->addRow(QStringLiteral("Dealer:"), new QLineEdit(offer));
    form->addRow(QStringLiteral("Date:"), new QDateEdit(offer));
    form->addRow(QStringLiteral("Notes:"), new QPlainTextEdit(offer));
    layout->addWidget(offer);
    auto* deal = new QGroupBox(QStringLiteral("Deal"), inputs);
    auto* dealForm = new QFormLayout(deal);
    auto* quote = new QComboBox(deal);
    quote->addItems(
        {QStringLiteral("a money factor or rate"), QStringLiteral("a monthly payment")});
    dealForm->addRow(QStringLiteral("The dealer quoted:"), quote);
    layout->addWidget(deal);
    layout->addWidget(new QLabel(inputs));
    layout->addStretch(1);
    scroll->setWidget(inputs);
    outer->addWidget(scroll, 3);
    auto* figures = new QGroupBox(QStringLiteral("Figures"), page);
    auto* figuresLayout = new QVBoxLayout(figures);
    figuresLayout->addWidget(new QLabel(QStringLiteral("Add an offer."), figures));
    figuresLayout->addWidget(Table(2, figures), 1);
    outer->addWidget(figures, 2);
    return page;
}

QWidget* SchedulePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Select a loan offer."), page));
    auto* split = new QSplitter(page);
    new QTableView(split);
    new QWidget(split);
    layout->addWidget(split, 1);
    return page;
}

QWidget* LeaseOrBuyPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Lease offer:"), new QComboBox(page));
    form->addRow(QStringLiteral("Loan offer:"), new QComboBox(page));
    form->addRow(QStringLiteral("Compared over (months):"), new QLineEdit(page));
    form->addRow(QStringLiteral("Resale value then:"), new QLineEdit(page));
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Choose a lease and a loan."), page));
    auto* split = new QSplitter(page);
    Table(2, split);
    new QWidget(split);
    Table(3, split);
    layout->addWidget(split, 1);
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&Offer", "&View"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 6; ++i) {
            menu->addAction(QStringLiteral("Action %1").arg(i + 1));
        }
    }
    auto* splitter = new QSplitter(&window);
    auto* list = new QListView(splitter);
    list->setModel(new QStringListModel(list));
    auto* tabs = new QTabWidget(splitter);
    tabs->addTab(OfferPage(tabs), QStringLiteral("Offer"));
    tabs->addTab(new QTableView(tabs), QStringLiteral("Compare"));
    tabs->addTab(SchedulePage(tabs), QStringLiteral("Schedule"));
    tabs->addTab(LeaseOrBuyPage(tabs), QStringLiteral("Lease or Buy"));
    splitter->setStretchFactor(1, 1);
    window.setCentralWidget(splitter);
    window.statusBar();
    window.resize(window.fontMetrics().averageCharWidth() * 180,
                  window.fontMetrics().height() * 42);
    window.show();
    return QApplication::exec();
}

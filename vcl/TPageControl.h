#pragma once
// A page control: a row of tabs over a stack of pages, one page shown at a time. The change
// event is raised only when the user switches pages (tab click, arrow keys, access key,
// Ctrl+Tab), never when the program selects a page.

#include "TControl.h"

#include <QWidget>

class QTabBar;

namespace vcl {

class TTabSheet;

class TPageControl : public QWidget, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TPageControl(QWidget* parent = nullptr);

    // Adds a page at the end (the stored layout adds its pages in order).
    void addPage(QWidget* page);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    TTabSheet* Pages(int index) const;
    int IndexOf(const TTabSheet* page) const;

    TTabSheet* ActivePage() const;
    void setActivePage(TTabSheet* page);
    int ActivePageIndex() const { return m_active; }
    void setActivePageIndex(int index);

    bool CanTabFocus() const override;
    QRect ClientRect() const override;

    // Called by a page whose caption or tab visibility changed.
    void PageChanged(TTabSheet* page);

    QTabBar* TabBar() const { return m_tabs; }

Q_SIGNALS:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildTabs();
    // Places the tab row and every page in the control's current size.
    void layoutPages();
    bool anyTabVisible() const;
    void showPage(int index);
    void userSelectedTab(int tab);
    int tabOfPage(int page) const;

    QTabBar* m_tabs;
    QList<TTabSheet*> m_pages;
    QList<int> m_tabPages; // page index of each shown tab
    int m_active = -1;
    bool m_updatingTabs = false;
};

} // namespace vcl

#pragma once
// One page of a page control: a caption with an access key, and whether its tab is shown.

#include "TControl.h"

#include <QWidget>

namespace vcl {

class TPageControl;

class TTabSheet : public QWidget, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TTabSheet(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool TabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible);
    // The page's place in its page control, -1 before it is added.
    int PageIndex() const;
    TPageControl* PageControl() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_caption;
    bool m_tabVisible = true;
};

} // namespace vcl

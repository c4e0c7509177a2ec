#pragma once
// A panel: a container with an outer and an inner bevel, a border between them and a colour.

#include "Bevel.h"
#include "TControl.h"

#include <QWidget>

namespace vcl {

class TPanel : public QWidget, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TPanel(QWidget* parent = nullptr);

    TBevelCut BevelInner() const { return m_bevelInner; }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelInner(TBevelCut cut);
    void setBevelOuter(TBevelCut cut);
    void setBevelWidth(int width);
    void setBorderWidth(int width);
    void setCaption(const QString& caption);

    QRect ClientRect() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QString m_caption;
};

} // namespace vcl

#pragma once
// Every named widget of the stored layout (QuorvexMainUnit.ui), for TForm1 to declare as its
// members: the form's code and the tests reach the widgets by name, while the class uic
// makes from the layout stays inside the ui library. A name missing from the layout, or of
// another type there, fails to compile where the constructor takes the widgets over.

#include "vcl/TBitBtn.h"
#include "vcl/TImage.h"
#include "vcl/TLabel.h"
#include "vcl/TMemo.h"
#include "vcl/TPageControl.h"
#include "vcl/TPanel.h"
#include "vcl/TRichEdit.h"
#include "vcl/TShape.h"
#include "vcl/TTabSheet.h"

// X(type, name) for each widget, in the layout's order.
#define QUORVEX_FORM_WIDGETS(X)                                                                    \
    X(vcl::TPanel, Panel1)                                                                         \
    X(vcl::TLabel, Label42)                                                                        \
    X(vcl::TLabel, Label43)                                                                        \
    X(vcl::TLabel, Label44)                                                                        \
    X(vcl::TPageControl, PageControl1)                                                             \
    X(vcl::TTabSheet, TabSheet1)                                                                   \
    X(vcl::TPanel, Panel2)                                                                         \
    X(vcl::TPanel, Panel4)                                                                         \
    X(vcl::TBitBtn, BtnNext)                                                                       \
    X(vcl::TBitBtn, BtnBack)                                                                       \
    X(vcl::TBitBtn, BtnCalc)                                                                       \
    X(vcl::TBitBtn, BtnClear)                                                                      \
    X(vcl::TPageControl, PageControl2)                                                             \
    X(vcl::TTabSheet, TabSheet_1)                                                                  \
    X(vcl::TPanel, PnlTabSht1_1)                                                                   \
    X(vcl::TImage, Image1)                                                                         \
    X(vcl::TLabel, Label45)                                                                        \
    X(vcl::TPanel, PnlTabSht1_2)                                                                   \
    X(vcl::TMemo, MemoTabSht1_1)                                                                   \
    X(vcl::TTabSheet, TabSheet_2)                                                                  \
    X(vcl::TPanel, PnlTabSht2_1)                                                                   \
    X(vcl::TLabel, LblTabSht2_1)                                                                   \
    X(vcl::TLabel, LblTabSht2_2)                                                                   \
    X(vcl::TPanel, PnlTabSht2_2)                                                                   \
    X(vcl::TLabel, LblTabSht2_3)                                                                   \
    X(vcl::TLabel, LblTabSht2_4)                                                                   \
    X(vcl::TLabel, LblURL_0)                                                                       \
    X(vcl::TLabel, LblURL_3)                                                                       \
    X(vcl::TTabSheet, TabSheet_3)                                                                  \
    X(vcl::TPanel, PnlTabSht3_1)                                                                   \
    X(vcl::TLabel, LblTabSht3_1)                                                                   \
    X(vcl::TLabel, LblTabSht3_2)                                                                   \
    X(vcl::TPanel, PnlTabSht3_2)                                                                   \
    X(vcl::TLabel, LblTabSht3_3)                                                                   \
    X(vcl::TLabel, LblTabSht3_4)                                                                   \
    X(vcl::TLabel, Label15)                                                                        \
    X(vcl::TLabel, LblURL_1)                                                                       \
    X(vcl::TTabSheet, TabSheet_4)                                                                  \
    X(vcl::TPanel, PnlTabSht4_1)                                                                   \
    X(vcl::TLabel, LblTabSht4_1)                                                                   \
    X(vcl::TLabel, Label11)                                                                        \
    X(vcl::TPanel, PnlTabSht4_2)                                                                   \
    X(vcl::TLabel, Label12)                                                                        \
    X(vcl::TLabel, LblTabSht4_4)                                                                   \
    X(vcl::TLabel, LblTabSht4_5)                                                                   \
    X(vcl::TLabel, LblTabSht4_6)                                                                   \
    X(vcl::TLabel, LbeTabSht4_7)                                                                   \
    X(vcl::TTabSheet, TabSheet_5)                                                                  \
    X(vcl::TPanel, PnlTabSht5_1)                                                                   \
    X(vcl::TLabel, LblTabSht5_1)                                                                   \
    X(vcl::TLabel, Label13)                                                                        \
    X(vcl::TPanel, PnlTabSht5_2)                                                                   \
    X(vcl::TLabel, Label14)                                                                        \
    X(vcl::TLabel, Label20)                                                                        \
    X(vcl::TTabSheet, TabSheet_6)                                                                  \
    X(vcl::TPanel, PnlTabSht6_1)                                                                   \
    X(vcl::TLabel, LblTabSht6_1)                                                                   \
    X(vcl::TLabel, LblTabSht6_2)                                                                   \
    X(vcl::TPanel, PnlTabSht6_2)                                                                   \
    X(vcl::TMemo, MemoTabSht6_1)                                                                   \
    X(vcl::TLabel, LblTabSht6_3)                                                                   \
    X(vcl::TLabel, LblTabSht6_5)                                                                   \
    X(vcl::TLabel, LblTabSht6_4)                                                                   \
    X(vcl::TTabSheet, TabSheet_7)                                                                  \
    X(vcl::TPanel, PnlTabSht7_1)                                                                   \
    X(vcl::TLabel, LblTabSht7_1)                                                                   \
    X(vcl::TLabel, LblTabSht7_2)                                                                   \
    X(vcl::TPanel, PnlTabSht7_2)                                                                   \
    X(vcl::TLabel, LblTabSht7_3)                                                                   \
    X(vcl::TLabel, LblTabSht7_5)                                                                   \
    X(vcl::TLabel, LblTabSht7_4)                                                                   \
    X(vcl::TLabel, LblTabSht7_6)                                                                   \
    X(vcl::TLabel, LblURL_2)                                                                       \
    X(vcl::TTabSheet, TabSheet_8)                                                                  \
    X(vcl::TPanel, PnlTabSht8_1)                                                                   \
    X(vcl::TLabel, LblTabSht8_1)                                                                   \
    X(vcl::TLabel, LblTabSht8_2)                                                                   \
    X(vcl::TPanel, PnlTabSht8_2)                                                                   \
    X(vcl::TMemo, MemoTabSht8_1)                                                                   \
    X(vcl::TTabSheet, TabSheet_9)                                                                  \
    X(vcl::TPanel, PnlTabSht9_1)                                                                   \
    X(vcl::TLabel, LblTabSht9_1)                                                                   \
    X(vcl::TLabel, Label16)                                                                        \
    X(vcl::TPanel, PnlTabSht9_2)                                                                   \
    X(vcl::TMemo, MemoTabSht9_1)                                                                   \
    X(vcl::TPanel, Panel3)                                                                         \
    X(vcl::TShape, Shape1)                                                                         \
    X(vcl::TLabel, LblRslt_1)                                                                      \
    X(vcl::TLabel, LblRslt_2)                                                                      \
    X(vcl::TLabel, LblRslt_3)                                                                      \
    X(vcl::TLabel, LblRslt_4)                                                                      \
    X(vcl::TLabel, LblRslt_5)                                                                      \
    X(vcl::TLabel, LblRslt_6)                                                                      \
    X(vcl::TLabel, LblRslt_7)                                                                      \
    X(vcl::TLabel, LblRslt_8)                                                                      \
    X(vcl::TLabel, LblRslt_9)                                                                      \
    X(vcl::TLabel, LblRslt_10)                                                                     \
    X(vcl::TLabel, LblRslt_11)                                                                     \
    X(vcl::TShape, Shape2)                                                                         \
    X(vcl::TLabel, LblVal_1)                                                                       \
    X(vcl::TLabel, LblVal_2)                                                                       \
    X(vcl::TLabel, LblVal_3)                                                                       \
    X(vcl::TLabel, LblVal_4)                                                                       \
    X(vcl::TLabel, LblVal_5)                                                                       \
    X(vcl::TLabel, LblVal_6)                                                                       \
    X(vcl::TLabel, LblVal_7)                                                                       \
    X(vcl::TLabel, LblVal_8)                                                                       \
    X(vcl::TLabel, LblVal_9)                                                                       \
    X(vcl::TLabel, LblVal_10)                                                                      \
    X(vcl::TShape, Shape_1)                                                                        \
    X(vcl::TTabSheet, TabSheet2)                                                                   \
    X(vcl::TPanel, Panel5)                                                                         \
    X(vcl::TPanel, Panel8)                                                                         \
    X(vcl::TImage, Image4)                                                                         \
    X(vcl::TPanel, Panel6)                                                                         \
    X(vcl::TMemo, Memo2)                                                                           \
    X(vcl::TPageControl, PageControl3)                                                             \
    X(vcl::TTabSheet, TabSheet4)                                                                   \
    X(vcl::TPanel, PnlTabSht34_1)                                                                  \
    X(vcl::TPanel, Panel10)                                                                        \
    X(vcl::TLabel, LblTabSht34_1)                                                                  \
    X(vcl::TLabel, LblTabSht34_2)                                                                  \
    X(vcl::TLabel, LblTabSht34_3)                                                                  \
    X(vcl::TLabel, LblTabSht34_4)                                                                  \
    X(vcl::TLabel, LblTabSht34_5)                                                                  \
    X(vcl::TShape, Shape4)                                                                         \
    X(vcl::TLabel, LblTabSht34_6)                                                                  \
    X(vcl::TLabel, LblTabSht34_7)                                                                  \
    X(vcl::TBitBtn, BtnTabSht34_1)                                                                 \
    X(vcl::TBitBtn, BtnTabSht34_2)                                                                 \
    X(vcl::TTabSheet, TabSheet5)                                                                   \
    X(vcl::TPanel, PnlTabSht35_1)                                                                  \
    X(vcl::TPanel, Panel9)                                                                         \
    X(vcl::TLabel, LblTabSht35_1)                                                                  \
    X(vcl::TLabel, LblTabSht35_2)                                                                  \
    X(vcl::TLabel, LblTabSht35_3)                                                                  \
    X(vcl::TLabel, LblTabSht35_4)                                                                  \
    X(vcl::TLabel, LblTabSht35_5)                                                                  \
    X(vcl::TShape, Shape3)                                                                         \
    X(vcl::TLabel, LblTabSht35_6)                                                                  \
    X(vcl::TBitBtn, BtnTabSht35_1)                                                                 \
    X(vcl::TBitBtn, BtnTabSht35_2)                                                                 \
    X(vcl::TTabSheet, TabSheet3)                                                                   \
    X(vcl::TPanel, Panel11)                                                                        \
    X(vcl::TPanel, Panel13)                                                                        \
    X(vcl::TImage, Image2)                                                                         \
    X(vcl::TLabel, Label2)                                                                         \
    X(vcl::TLabel, Label4)                                                                         \
    X(vcl::TLabel, Label5)                                                                         \
    X(vcl::TLabel, LblURL_4)                                                                       \
    X(vcl::TRichEdit, RichEdit1)                                                                   \
    X(vcl::TPanel, Panel12)                                                                        \
    X(vcl::TLabel, Label1)                                                                         \
    X(vcl::TLabel, LblURL_0a)                                                                      \
    X(vcl::TLabel, LblURL_3a)                                                                      \
    X(vcl::TLabel, LblURL_10)                                                                      \
    X(vcl::TLabel, LblURL_11)                                                                      \
    X(vcl::TLabel, LblURL_2a)                                                                      \
    X(vcl::TLabel, LblURL_5)                                                                       \
    X(vcl::TLabel, LblURL_6)                                                                       \
    X(vcl::TLabel, LblURL_7)                                                                       \
    X(vcl::TLabel, LblURL_8)                                                                       \
    X(vcl::TLabel, LblURL_9)                                                                       \
    X(vcl::TLabel, LblURL_12)

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>quorvex::offers::BalanceChart</name>
    <message>
        <source>Chart of the loan&apos;s balance and payments</source>
        <translation>Graphique du solde et des paiements du prêt</translation>
    </message>
    <message>
        <source>The balance falls from %1 to %8 over %2 months. The first payment, %3, is %4 interest and %5 principal; in all, %6 of interest and %7 of principal are paid.</source>
        <translation>Le solde passe de %1 à %8 en %2 mois. Le premier paiement, %3, comprend %4 d’intérêts et %5 de capital&#xa0;; en tout, %6 d’intérêts et %7 de capital sont payés.</translation>
    </message>
    <message>
        <source>No schedule to draw.</source>
        <translation>Aucun échéancier à tracer.</translation>
    </message>
    <message>
        <source>No schedule: choose a loan offer.</source>
        <translation>Aucun échéancier&#xa0;: choisissez une offre de prêt.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Month 0: balance %1</source>
        <translation>Mois 0&#xa0;: solde %1</translation>
    </message>
    <message>
        <source>Month %1: balance %2; payment %3, of it interest %4 and principal %5</source>
        <translation>Mois %1&#xa0;: solde %2; paiement %3, dont %4 d’intérêts et %5 de capital</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::BookText</name>
    <message>
        <source>its loan gives both years and months</source>
        <translation>son prêt donne à la fois des années et des mois</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>ce n’est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un texte</translation>
    </message>
    <message>
        <source>&quot;date&quot; is not a date written yyyy-mm-dd</source>
        <translation>«&#xa0;date&#xa0;» n’est pas une date écrite aaaa-mm-jj</translation>
    </message>
    <message>
        <source>it has no deal</source>
        <translation>il n’a pas de contrat</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB: too large for an offer book.</source>
        <translation>Le fichier dépasse %1 Mio&#xa0;: trop grand pour un carnet d’offres.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at byte %2.</source>
        <translation>Le fichier est endommagé&#xa0;: %1 à l’octet %2.</translation>
    </message>
    <message>
        <source>The file is not an offer book: it holds no JSON object.</source>
        <translation>Le fichier n’est pas un carnet d’offres&#xa0;: il ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>The file is not an offer book: it has no &quot;schema&quot; number.</source>
        <translation>Le fichier n’est pas un carnet d’offres&#xa0;: il n’a pas de numéro «&#xa0;schema&#xa0;».</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Quorvex Offers (schema %1; this version reads schema %2). Nothing was opened.</source>
        <translation>Le fichier a été écrit par une version plus récente de Quorvex Offers (schéma %1&#xa0;; cette version lit le schéma %2). Rien n’a été ouvert.</translation>
    </message>
    <message>
        <source>The file is damaged: it has no list of &quot;offers&quot;.</source>
        <translation>Le fichier est endommagé&#xa0;: il n’a pas de liste «&#xa0;offers&#xa0;».</translation>
    </message>
    <message>
        <source>The file is damaged: offer %1: %2.</source>
        <translation>Le fichier est endommagé&#xa0;: offre %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its deal cannot be read: %1</source>
        <translation>son offre ne peut être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;contract&quot; is not an object</source>
        <translation>«&#xa0;contract&#xa0;» n’est pas un objet</translation>
    </message>
    <message>
        <source>the contract&apos;s &quot;%1&quot; is not a number</source>
        <translation>le «&#xa0;%1&#xa0;» du contrat n’est pas un nombre</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::Captions</name>
    <message>
        <source>MSRP</source>
        <translation>PDSF (prix de détail suggéré)</translation>
    </message>
    <message>
        <source>Capitalized cost (price)</source>
        <translation>Coût capitalisé (prix)</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Mise de fonds</translation>
    </message>
    <message>
        <source>Trade-in credit</source>
        <translation>Crédit de reprise</translation>
    </message>
    <message>
        <source>Rebates</source>
        <translation>Rabais</translation>
    </message>
    <message>
        <source>Lease term (months)</source>
        <translation>Durée de la location (mois)</translation>
    </message>
    <message>
        <source>Residual value</source>
        <translation>Valeur résiduelle</translation>
    </message>
    <message>
        <source>Residual (% of MSRP)</source>
        <translation>Résiduelle (% du PDSF)</translation>
    </message>
    <message>
        <source>Money factor</source>
        <translation>Facteur monétaire</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Taux annuel (%)</translation>
    </message>
    <message>
        <source>Sales tax rate (%)</source>
        <translation>Taux de la taxe de vente (%)</translation>
    </message>
    <message>
        <source>Quoted monthly payment</source>
        <translation>Mensualité proposée</translation>
    </message>
    <message>
        <source>Buy rate (lender&apos;s money factor)</source>
        <translation>Taux d’achat (facteur monétaire du prêteur)</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Length of loan</source>
        <translation>Durée du prêt</translation>
    </message>
    <message>
        <source>Acquisition fee</source>
        <translation>Frais d’acquisition</translation>
    </message>
    <message>
        <source>Documentation fee</source>
        <translation>Frais de dossier</translation>
    </message>
    <message>
        <source>Disposition fee (at the end)</source>
        <translation>Frais de restitution (à la fin)</translation>
    </message>
    <message>
        <source>Trade-in value</source>
        <translation>Valeur de reprise</translation>
    </message>
    <message>
        <source>Still owed on the trade-in</source>
        <translation>Reste dû sur le véhicule repris</translation>
    </message>
    <message>
        <source>Security deposits (count)</source>
        <translation>Dépôts de garantie (nombre)</translation>
    </message>
    <message>
        <source>Money factor reduction per deposit</source>
        <translation>Baisse du facteur monétaire par dépôt</translation>
    </message>
    <message>
        <source>Deposit rounded up to</source>
        <translation>Dépôt arrondi au multiple de</translation>
    </message>
    <message>
        <source>Expected miles a year</source>
        <translation>Milles prévus par an</translation>
    </message>
    <message>
        <source>Allowed miles a year</source>
        <translation>Milles permis par an</translation>
    </message>
    <message>
        <source>Charge per excess mile</source>
        <translation>Frais par mille excédentaire</translation>
    </message>
    <message>
        <source>Fees (doc, title, registration)</source>
        <translation>Frais (dossier, titre, immatriculation)</translation>
    </message>
    <message>
        <source>Extra payment each month</source>
        <translation>Paiement supplémentaire chaque mois</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Somme forfaitaire</translation>
    </message>
    <message>
        <source>Lump sum paid in month</source>
        <translation>Somme forfaitaire payée au mois</translation>
    </message>
    <message>
        <source>The acquisition and doc fees are capitalized</source>
        <translation>Les frais d’acquisition et de dossier sont capitalisés</translation>
    </message>
    <message>
        <source>The fees are taxed</source>
        <translation>Les frais sont taxés</translation>
    </message>
    <message>
        <source>The first payment is not due at signing</source>
        <translation>Le premier paiement n’est pas dû à la signature</translation>
    </message>
    <message>
        <source>The fees are paid at signing</source>
        <translation>Les frais sont payés à la signature</translation>
    </message>
    <message>
        <source>The sales tax is paid at signing</source>
        <translation>La taxe de vente est payée à la signature</translation>
    </message>
    <message>
        <source>Sales tax on the price less the trade-in</source>
        <translation>Taxe de vente sur le prix moins la reprise</translation>
    </message>
    <message>
        <source>Compared over (months)</source>
        <translation>Comparé sur (mois)</translation>
    </message>
    <message>
        <source>Resale value then</source>
        <translation>Valeur de revente alors</translation>
    </message>
    <message>
        <source>Loan&apos;s annual rate (%)</source>
        <translation>Taux annuel du prêt (%)</translation>
    </message>
    <message>
        <source>Loan&apos;s length (months)</source>
        <translation>Durée du prêt (mois)</translation>
    </message>
    <message>
        <source>Loan&apos;s down payment</source>
        <translation>Mise de fonds du prêt</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Concessionnaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Quoted monthly payment (gives the APR)</source>
        <translation>Mensualité proposée (donne le TAP)</translation>
    </message>
    <message>
        <source>Buy rate (lender&apos;s APR, %)</source>
        <translation>Taux d’achat (TAP du prêteur, %)</translation>
    </message>
    <message>
        <source>the lease term when empty</source>
        <translation>la durée de la location si vide</translation>
    </message>
    <message>
        <source>the residual when empty</source>
        <translation>la valeur résiduelle si vide</translation>
    </message>
    <message>
        <source>the lease&apos;s cash down when empty</source>
        <translation>la mise de fonds de la location si vide</translation>
    </message>
    <message>
        <source>50 when empty</source>
        <translation>50 si vide</translation>
    </message>
    <message>
        <source>as the lender states it</source>
        <translation>tel que le prêteur l’indique</translation>
    </message>
    <message>
        <source>estimated from the term when empty</source>
        <translation>estimée d’après la durée si vide</translation>
    </message>
    <message>
        <source>or give the rate</source>
        <translation>ou indiquez le taux</translation>
    </message>
    <message>
        <source>or give the money factor</source>
        <translation>ou indiquez le facteur monétaire</translation>
    </message>
    <message>
        <source>optional: shows the markup</source>
        <translation>facultatif&#xa0;: montre la majoration</translation>
    </message>
    <message>
        <source>empty: no sales tax</source>
        <translation>vide&#xa0;: pas de taxe de vente</translation>
    </message>
    <message>
        <source>The quoted payment includes sales tax</source>
        <translation>La mensualité proposée inclut la taxe de vente</translation>
    </message>
    <message>
        <source>Sales tax paid</source>
        <translation>Taxe de vente payée</translation>
    </message>
    <message>
        <source>The cap cost reduction is taxed too</source>
        <translation>La réduction du coût capitalisé est aussi taxée</translation>
    </message>
    <message>
        <source>on each payment</source>
        <translation>sur chaque paiement</translation>
    </message>
    <message>
        <source>on all payments, at signing</source>
        <translation>sur tous les paiements, à la signature</translation>
    </message>
    <message>
        <source>added to the capitalized cost</source>
        <translation>ajoutée au coût capitalisé</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>or give the quoted payment</source>
        <translation>ou indiquez la mensualité proposée</translation>
    </message>
    <message>
        <source>Quoted due at signing</source>
        <translation>Montant à la signature proposé</translation>
    </message>
    <message>
        <source>The amount due at signing includes its sales tax</source>
        <translation>Le montant à la signature comprend sa taxe de vente</translation>
    </message>
    <message>
        <source>Cash would earn (% a year)</source>
        <translation>L’argent rapporterait (% par an)</translation>
    </message>
    <message>
        <source>0 when empty: cash earns nothing</source>
        <translation>0 si vide&#xa0;: l’argent ne rapporte rien</translation>
    </message>
    <message>
        <source>or give the down payment</source>
        <translation>ou indiquez l’apport</translation>
    </message>
    <message>
        <source>or give the amount due at signing</source>
        <translation>ou indiquez le montant à la signature</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption before its field or figure; French puts a no-break space before the colon.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and what it names; French puts a no-break space before the colon.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CompareModel</name>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Lease</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>cheapest</source>
        <translation>la moins chère</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Concessionnaire</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Effective
monthly</source>
        <translation>Coût mensuel
effectif</translation>
    </message>
    <message>
        <source>Total
cost</source>
        <translation>Coût
total</translation>
    </message>
    <message>
        <source>Due at
signing</source>
        <translation>Dû à la
signature</translation>
    </message>
    <message>
        <source>Monthly
payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Annual
rate (%)</source>
        <translation>Taux
annuel (%)</translation>
    </message>
    <message>
        <source>Markup
cost</source>
        <translation>Coût de la
majoration</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>Moins chère</translation>
    </message>
    <message>
        <source>Leases and loans judged on their cost a month over %1 months, the leases&apos; term: a loan&apos;s cash at signing and payments until then, less what the buyer owns then (the vehicle at the leases&apos; residual, %2, less the balance).</source>
        <translation>Locations et prêts jugés sur leur coût mensuel sur %1 mois, la durée des locations&#xa0;: ce qu’un prêt paie à la signature et ses mensualités jusque-là, moins ce que l’acheteur possède alors (le véhicule à la valeur résiduelle des locations, %2, moins le solde).</translation>
    </message>
    <message numerus="yes">
        <source>Leases judged on their effective monthly cost (total cost ÷ term) over %n months.</source>
        <translation>
            <numerusform>Locations jugées sur leur coût mensuel effectif (coût total ÷ durée) sur %n mois.</numerusform>
            <numerusform>Locations jugées sur leur coût mensuel effectif (coût total ÷ durée) sur %n mois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leases judged on their effective monthly cost (total cost ÷ term) over their own terms: %1 months.</source>
        <translation>Locations jugées sur leur coût mensuel effectif (coût total ÷ durée) sur leurs propres durées&#xa0;: %1 mois.</translation>
    </message>
    <message>
        <source>Cheapest: %1.</source>
        <translation>La moins chère&#xa0;: %1.</translation>
    </message>
    <message>
        <source>there is no lease to set them against</source>
        <translation>il n’y a pas de location à laquelle les comparer</translation>
    </message>
    <message>
        <source>the leases&apos; terms differ, so there is no common horizon</source>
        <translation>les durées des locations diffèrent&#xa0;: il n’y a pas d’horizon commun</translation>
    </message>
    <message>
        <source>the leases&apos; residual values differ, so the vehicle&apos;s value then is not known</source>
        <translation>les valeurs résiduelles des locations diffèrent&#xa0;: la valeur du véhicule alors n’est pas connue</translation>
    </message>
    <message>
        <source>Loans stand apart (%1): judged on their effective monthly cost over %2 months.</source>
        <translation>Les prêts restent à part (%1)&#xa0;: jugés sur leur coût mensuel effectif sur %2 mois.</translation>
    </message>
    <message>
        <source>Loans stand apart (%1), and loans of different lengths (%2 months) are not ranked.</source>
        <translation>Les prêts restent à part (%1), et les prêts de durées différentes (%2 mois) ne sont pas classés.</translation>
    </message>
    <message>
        <source>Cheapest loan: %1.</source>
        <translation>Le prêt le moins cher&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No offer is called cheapest: it takes two that compare fairly.</source>
        <translation>Aucune offre n’est dite la moins chère&#xa0;: il en faut deux qui se comparent équitablement.</translation>
    </message>
    <message>
        <source>the vehicle</source>
        <translation>le véhicule</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>cheapest lease</source>
        <translation>location la moins chère</translation>
    </message>
    <message>
        <source>cheapest loan</source>
        <translation>prêt le moins cher</translation>
    </message>
    <message>
        <source>Term
(months)</source>
        <translation>Durée
(mois)</translation>
    </message>
    <message>
        <source>Left at
the end</source>
        <translation>Reste à
la fin</translation>
    </message>
    <message>
        <source>Judged
a month</source>
        <translation>Jugé
par mois</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CoreTexts</name>
    <message>
        <source>You must enter a value for MSRP</source>
        <translation>Vous devez entrer une valeur pour le PDSF</translation>
    </message>
    <message>
        <source>You must enter the lease price (Cap Cost) for your vehicle.
If you don&apos;t have it yet, you can use True Market value (TMV)
from Edmunds&apos; website</source>
        <translation>Vous devez entrer le prix de location (coût capitalisé) de votre véhicule.
Si vous ne l’avez pas encore, vous pouvez utiliser la valeur marchande réelle (TMV)
du site Web d’Edmunds</translation>
    </message>
    <message>
        <source>Since you have not entered any Capitalized Cost Reductions,
the Net Capitalized Cost will be same as Base Capitalized Cost</source>
        <translation>Comme vous n’avez entré aucune réduction du coût capitalisé,
le coût capitalisé net sera le même que le coût capitalisé de base</translation>
    </message>
    <message>
        <source>You must enter the length of your lease (in months)</source>
        <translation>Vous devez entrer la durée de votre location (en mois)</translation>
    </message>
    <message>
        <source>Since You have not entered a Residual Value or Persentage of MSRP,
the Residual Value will be estimated based on the lease term</source>
        <translation>Comme vous n’avez entré ni valeur résiduelle ni pourcentage du PDSF,
la valeur résiduelle sera estimée selon la durée de la location</translation>
    </message>
    <message>
        <source>Either Money Factor or Interest Rate must be entered.
You can find out the current Car-loan interest rate
from %1 website</source>
        <translation>Vous devez entrer le facteur monétaire ou le taux d’intérêt.
Vous pouvez trouver le taux d’intérêt actuel des prêts auto
sur le site Web&#xa0;%1</translation>
    </message>
    <message>
        <source>You must enter the Price of vehicle.</source>
        <translation>Vous devez entrer le prix du véhicule.</translation>
    </message>
    <message>
        <source>You must enter the Length of Loan in years</source>
        <translation>Vous devez entrer la durée du prêt en années</translation>
    </message>
    <message>
        <source>You must enter the Annual Interest Rate in percent</source>
        <translation>Vous devez entrer le taux d’intérêt annuel en pourcentage</translation>
    </message>
    <message>
        <source>You must enter the amount of your Monthly Payment</source>
        <translation>Vous devez entrer le montant de votre paiement mensuel</translation>
    </message>
    <message>
        <source>You must enter the Length of Loan (in years)</source>
        <translation>Vous devez entrer la durée du prêt (en années)</translation>
    </message>
    <message>
        <source>You must enter the Annual Interest Rate (in percent)</source>
        <translation>Vous devez entrer le taux d’intérêt annuel (en pourcentage)</translation>
    </message>
    <message>
        <source>%1 %2 looks like a rate; did you mean %3 %2?</source>
        <translation>%1&#xa0;%2 ressemble à un taux&#xa0;; vouliez-vous dire&#xa0;%3&#xa0;%2&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2 looks like a rate; the buy rate is a money factor (did you mean %3 %4?)</source>
        <translation>%1&#xa0;%2 ressemble à un taux&#xa0;; le taux d’achat est un facteur monétaire (vouliez-vous dire&#xa0;%3&#xa0;%4&#xa0;?)</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number; its fraction is dropped: %3</source>
        <translation>%1&#xa0;%2 n’est pas un nombre entier&#xa0;; sa fraction est ignorée&#xa0;:&#xa0;%3</translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1&#xa0;%2 est négatif</translation>
    </message>
    <message>
        <source>%1 %2 is at or above %3 %4: nothing is left to finance</source>
        <translation>%1&#xa0;%2 est égal ou supérieur à&#xa0;%3&#xa0;%4&#xa0;: il ne reste rien à financer</translation>
    </message>
    <message>
        <source>%1 %2 puts the residual value above %3 %4</source>
        <translation>%1&#xa0;%2 place la valeur résiduelle au-dessus de&#xa0;%3&#xa0;%4</translation>
    </message>
    <message>
        <source>%1 %2 makes a lease longer than 60 months; the term is in months</source>
        <translation>%1&#xa0;%2 donne une location de plus de 60 mois&#xa0;; la durée est en mois</translation>
    </message>
    <message>
        <source>%1 %2 makes a loan longer than 96 months (%3 months); is the length in the right unit?</source>
        <translation>%1&#xa0;%2 donne un prêt de plus de 96 mois (%3 mois)&#xa0;; la durée est-elle dans la bonne unité&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2 makes a lease shorter than a year; the term is in months</source>
        <translation>%1&#xa0;%2 donne une location de moins d’un an&#xa0;; la durée est en mois</translation>
    </message>
    <message>
        <source>%1 %2 makes a loan shorter than a year; is the length in years?</source>
        <translation>%1&#xa0;%2 donne un prêt de moins d’un an&#xa0;; la durée est-elle en années&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2 is above 30 %; is the decimal point where you meant it?</source>
        <translation>%1&#xa0;%2 dépasse 30&#xa0;%&#xa0;; la virgule décimale est-elle à la bonne place&#xa0;?</translation>
    </message>
    <message>
        <source>Give the length of the loan in years or in months, not both.</source>
        <translation>Indiquez la durée du prêt en années ou en mois, pas les deux.</translation>
    </message>
    <message>
        <source>Enter the lump sum and the month it is paid in together.</source>
        <translation>Entrez ensemble la somme forfaitaire et le mois où elle est payée.</translation>
    </message>
    <message>
        <source>Enter the expected miles a year, the allowed miles a year and the charge per excess mile together.</source>
        <translation>Entrez ensemble les milles prévus par année, les milles permis par année et les frais par mille excédentaire.</translation>
    </message>
    <message>
        <source>Enter the money factor reduction per deposit that the lender states.</source>
        <translation>Entrez la baisse du facteur monétaire par dépôt qu’indique le prêteur.</translation>
    </message>
    <message>
        <source>Give the trade-in as a credit, or as its value and what is owed on it, not both.</source>
        <translation>Indiquez la reprise comme un crédit, ou comme sa valeur et ce qui reste dû, pas les deux.</translation>
    </message>
    <message>
        <source>Give the cash down or the amount due at signing, not both: the cash down is worked out from the amount due.</source>
        <translation>Indiquez le comptant ou le montant dû à la signature, pas les deux&#xa0;: le comptant est calculé à partir du montant dû.</translation>
    </message>
    <message>
        <source>Enter the sales tax rate that the quoted payment includes.</source>
        <translation>Entrez le taux de la taxe de vente qu’inclut la mensualité proposée.</translation>
    </message>
    <message>
        <source>Enter the trade-in&apos;s value with what is still owed on it.</source>
        <translation>Entrez la valeur de la reprise avec ce qui reste dû sur le véhicule.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: use &apos;%2&apos; for the decimal point and &apos;%3&apos; only between groups of three digits: %4</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: utilisez «&#xa0;%2&#xa0;» comme séparateur décimal et «&#xa0;%3&#xa0;» seulement entre les groupes de trois chiffres&#xa0;:&#xa0;%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: use &apos;%2&apos; for the decimal point: %3</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: utilisez «&#xa0;%2&#xa0;» comme séparateur décimal&#xa0;:&#xa0;%3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number: give a count, such as %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier&#xa0;: indiquez un nombre, par exemple&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 %2 is below %4 % and looks like a money factor; did you mean %3 %2?</source>
        <translation>%1&#xa0;%2 est inférieur à&#xa0;%4&#xa0;% et ressemble à un facteur monétaire&#xa0;; vouliez-vous dire&#xa0;%3&#xa0;%2&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %; rates are in percent (%4 for %4 %)</source>
        <translation>%1&#xa0;%2 est inférieur à&#xa0;%3&#xa0;%&#xa0;; les taux sont en pourcentage (%4 pour&#xa0;%4&#xa0;%)</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 %; the sales tax rate is in percent (%3 for %3 %)</source>
        <translation>%1&#xa0;%2 est inférieur à 1&#xa0;%&#xa0;; le taux de la taxe de vente est en pourcentage (%3 pour&#xa0;%3&#xa0;%)</translation>
    </message>
    <message>
        <source>A lease needs a term of at least one month.</source>
        <translation>Un bail exige une durée d’au moins un mois.</translation>
    </message>
    <message>
        <source>A loan needs a term of at least one month.</source>
        <translation>Un prêt exige une durée d’au moins un mois.</translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation>Des frais ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>The sales tax rate cannot be negative.</source>
        <translation>Le taux de la taxe de vente ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The residual value cannot be negative.</source>
        <translation>La valeur résiduelle ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The money factor cannot be negative.</source>
        <translation>Le facteur monétaire ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The price cannot be negative.</source>
        <translation>Le prix ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The cash down cannot be negative.</source>
        <translation>L’apport ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The amount financed must be above zero.</source>
        <translation>Le montant financé doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>The buy rate cannot be negative.</source>
        <translation>Le taux d’achat ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The effective monthly cost needs a term of one month or more.</source>
        <translation>Le coût mensuel effectif exige une durée d’un mois ou plus.</translation>
    </message>
    <message>
        <source>The cash down and trade-in credit (%1) are more than the amount to finance (%2).</source>
        <translation>L’apport et le crédit de reprise (%1) dépassent le montant à financer (%2).</translation>
    </message>
    <message>
        <source>The amount due at signing cannot be negative.</source>
        <translation>Le montant à la signature ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The amount due at signing, %1, is less than what is due with no cash down: %2.</source>
        <translation>Le montant à la signature, %1, est inférieur à ce qui est dû sans apport&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The deposit rounding must be above zero.</source>
        <translation>L’arrondi du dépôt doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Security deposits need a monthly payment above zero.</source>
        <translation>Les dépôts de garantie exigent une mensualité supérieure à zéro.</translation>
    </message>
    <message>
        <source>The number of security deposits cannot be negative.</source>
        <translation>Le nombre de dépôts de garantie ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The money factor reduction per deposit cannot be negative.</source>
        <translation>La réduction du facteur monétaire par dépôt ne peut pas être négative.</translation>
    </message>
    <message>
        <source>%1 deposits of %2 each would lower the money factor %3 below zero.</source>
        <translation>%1 dépôts de %2 chacun feraient passer le facteur monétaire %3 sous zéro.</translation>
    </message>
    <message>
        <source>Miles a year cannot be negative.</source>
        <translation>Les milles par an ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>The charge per excess mile cannot be negative.</source>
        <translation>Les frais par mille excédentaire ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>A comparison covers at most %1 months (%2 years).</source>
        <translation>Une comparaison couvre au plus %1 mois (%2 ans).</translation>
    </message>
    <message>
        <source>The horizon must be between 1 and %1 months, the lease term.</source>
        <translation>L’horizon doit être compris entre 1 et %1 mois, la durée du bail.</translation>
    </message>
    <message>
        <source>A horizon other than the lease term needs the vehicle&apos;s resale value at the horizon.</source>
        <translation>Un horizon autre que la durée du bail exige la valeur de revente du véhicule à l’horizon.</translation>
    </message>
    <message>
        <source>The resale value cannot be negative.</source>
        <translation>La valeur de revente ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The rate that cash would earn cannot be negative.</source>
        <translation>Le taux que rapporterait l’argent ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Un paiement supplémentaire ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The lump sum&apos;s month must be between 1 and %1.</source>
        <translation>Le mois du versement unique doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>Extra payments need an amount financed above zero.</source>
        <translation>Les paiements supplémentaires exigent un montant financé supérieur à zéro.</translation>
    </message>
    <message>
        <source>The trade-in value cannot be negative.</source>
        <translation>La valeur de reprise ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The amount owed on the trade-in cannot be negative.</source>
        <translation>Ce qui reste dû sur le véhicule repris ne peut pas être négatif.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CostChart</name>
    <message>
        <source>Chart of the cumulative cost of leasing and of buying</source>
        <translation>Graphique du coût cumulé de la location et de l’achat</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Rien à comparer.</translation>
    </message>
    <message>
        <source>Leasing costs %1 in all by month %2; buying costs %3 in all by month %4, the sale of the vehicle less the loan&apos;s payoff counted then.</source>
        <translation>Louer coûte %1 en tout jusqu’au mois %2&#xa0;; acheter coûte %3 en tout jusqu’au mois %4, en comptant alors la vente du véhicule moins le solde du prêt.</translation>
    </message>
    <message>
        <source>Choose a lease and a loan offer.</source>
        <translation>Choisissez une offre de location et une offre de prêt.</translation>
    </message>
    <message>
        <source>Leasing</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Buying</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Month %1: leasing %2, buying %3</source>
        <translation>Mois %1&#xa0;: location %2, achat %3</translation>
    </message>
    <message>
        <source> The cheaper way changes at month %1.</source>
        <translation> L’option la moins chère change au mois %1.</translation>
    </message>
    <message>
        <source>break-even, month %1</source>
        <translation>seuil de rentabilité, mois %1</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::DealSheet</name>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Sales tax paid</source>
        <translation>Taxe de vente payée</translation>
    </message>
    <message>
        <source>Cap cost reduction taxed</source>
        <translation>Réduction du coût capitalisé taxée</translation>
    </message>
    <message>
        <source>Quoted payment includes sales tax</source>
        <translation>La mensualité proposée inclut la taxe de vente</translation>
    </message>
    <message>
        <source>Length counted in</source>
        <translation>Durée comptée en</translation>
    </message>
    <message>
        <source>Deal sheet: %1</source>
        <translation>Fiche de l’offre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 offer dated %2; printed %3.</source>
        <translation>Offre de %1 datée du %2&#xa0;; imprimée le %3.</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>Lease</source>
        <translation>location</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sans date)</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Quorvex Offers: estimates for planning, from the figures entered.</source>
        <translation>Quorvex Offers&#xa0;: estimations pour planifier, d’après les chiffres saisis.</translation>
    </message>
    <message>
        <source>The PDF cannot be written: %1.</source>
        <translation>Impossible d’écrire le PDF&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 (figure)</source>
        <translation>%1 (chiffre)</translation>
    </message>
    <message>
        <source>Contract check</source>
        <translation>Vérification du contrat</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Indiqué</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Calculé</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::Figures</name>
    <message>
        <source>Trade-in equity</source>
        <translation>Valeur nette de la reprise</translation>
    </message>
    <message>
        <source>Fees capitalized</source>
        <translation>Frais capitalisés</translation>
    </message>
    <message>
        <source>Tax capitalized</source>
        <translation>Taxe capitalisée</translation>
    </message>
    <message>
        <source>Gross capitalized cost</source>
        <translation>Coût capitalisé brut</translation>
    </message>
    <message>
        <source>Cap cost reduction</source>
        <translation>Réduction du coût capitalisé</translation>
    </message>
    <message>
        <source>Net capitalized cost</source>
        <translation>Coût capitalisé net</translation>
    </message>
    <message>
        <source>Lease term (months)</source>
        <translation>Durée de la location (mois)</translation>
    </message>
    <message>
        <source>Residual value</source>
        <translation>Valeur résiduelle</translation>
    </message>
    <message>
        <source>Money factor</source>
        <translation>Facteur monétaire</translation>
    </message>
    <message>
        <source>Depreciation fee</source>
        <translation>Frais d’amortissement</translation>
    </message>
    <message>
        <source>Finance (lease) fee</source>
        <translation>Frais de financement (de location)</translation>
    </message>
    <message>
        <source>Payment before tax</source>
        <translation>Paiement avant taxe</translation>
    </message>
    <message>
        <source>Monthly sales tax</source>
        <translation>Taxe de vente mensuelle</translation>
    </message>
    <message>
        <source>Tax due at signing</source>
        <translation>Taxe due à la signature</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Each security deposit</source>
        <translation>Chaque dépôt de garantie</translation>
    </message>
    <message>
        <source>Security deposits (refundable)</source>
        <translation>Dépôts de garantie (remboursables)</translation>
    </message>
    <message>
        <source>Money factor drop</source>
        <translation>Baisse du facteur monétaire</translation>
    </message>
    <message>
        <source>Deposits&apos; monthly saving</source>
        <translation>Économie mensuelle des dépôts</translation>
    </message>
    <message>
        <source>Deposits&apos; saving over the term</source>
        <translation>Économie des dépôts sur la durée</translation>
    </message>
    <message>
        <source>Deposits&apos; return (% a year)</source>
        <translation>Rendement des dépôts (% par an)</translation>
    </message>
    <message>
        <source>Expected excess miles</source>
        <translation>Milles excédentaires prévus</translation>
    </message>
    <message>
        <source>Expected excess mileage charge</source>
        <translation>Frais prévus pour milles excédentaires</translation>
    </message>
    <message>
        <source>Due at signing: first payment</source>
        <translation>Dû à la signature&#xa0;: premier paiement</translation>
    </message>
    <message>
        <source>Due at signing: its sales tax</source>
        <translation>Dû à la signature&#xa0;: sa taxe de vente</translation>
    </message>
    <message>
        <source>Due at signing: cash down</source>
        <translation>Dû à la signature&#xa0;: mise de fonds</translation>
    </message>
    <message>
        <source>Due at signing: acquisition fee</source>
        <translation>Dû à la signature&#xa0;: frais d’acquisition</translation>
    </message>
    <message>
        <source>Due at signing: doc fee</source>
        <translation>Dû à la signature&#xa0;: frais de dossier</translation>
    </message>
    <message>
        <source>Due at signing: tax on the fees</source>
        <translation>Dû à la signature&#xa0;: taxe sur les frais</translation>
    </message>
    <message>
        <source>Due at signing: sales tax</source>
        <translation>Dû à la signature&#xa0;: taxe de vente</translation>
    </message>
    <message>
        <source>Due at signing: security deposits</source>
        <translation>Dû à la signature&#xa0;: dépôts de garantie</translation>
    </message>
    <message>
        <source>Due at signing</source>
        <translation>Dû à la signature</translation>
    </message>
    <message>
        <source>Disposition fee at the end</source>
        <translation>Frais de restitution à la fin</translation>
    </message>
    <message>
        <source>Tax on the disposition fee</source>
        <translation>Taxe sur les frais de restitution</translation>
    </message>
    <message>
        <source>Total cost of the lease</source>
        <translation>Coût total de la location</translation>
    </message>
    <message>
        <source>Effective monthly cost</source>
        <translation>Coût mensuel effectif</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Taxe de vente</translation>
    </message>
    <message>
        <source>Fees financed</source>
        <translation>Frais financés</translation>
    </message>
    <message>
        <source>Sales tax financed</source>
        <translation>Taxe de vente financée</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Loan term (months)</source>
        <translation>Durée du prêt (mois)</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Taux annuel (%)</translation>
    </message>
    <message>
        <source>APR of the quoted payment (%)</source>
        <translation>TAP de la mensualité proposée (%)</translation>
    </message>
    <message>
        <source>Markup over the buy rate (points)</source>
        <translation>Majoration sur le taux d’achat (points)</translation>
    </message>
    <message>
        <source>Payment at the buy rate</source>
        <translation>Mensualité au taux d’achat</translation>
    </message>
    <message>
        <source>Markup cost over the loan</source>
        <translation>Coût de la majoration sur le prêt</translation>
    </message>
    <message>
        <source>Fees and tax paid at signing</source>
        <translation>Frais et taxe payés à la signature</translation>
    </message>
    <message>
        <source>Total cost with cash down</source>
        <translation>Coût total avec la mise de fonds</translation>
    </message>
    <message>
        <source>Paid off in month</source>
        <translation>Remboursé au mois</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Mois gagnés</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Some fields cannot be read; their figures wait for a number.</source>
        <translation>Certains champs sont illisibles&#xa0;; leurs chiffres attendent un nombre.</translation>
    </message>
    <message>
        <source>Equivalent annual rate (%)</source>
        <translation>Taux annuel équivalent (%)</translation>
    </message>
    <message>
        <source>Enter the monthly payment the dealer quoted.</source>
        <translation>Saisissez la mensualité proposée par le concessionnaire.</translation>
    </message>
    <message>
        <source>Quoted payment before tax</source>
        <translation>Mensualité proposée avant taxe</translation>
    </message>
    <message>
        <source>Implied money factor</source>
        <translation>Facteur monétaire implicite</translation>
    </message>
    <message>
        <source>Implied annual rate (%)</source>
        <translation>Taux annuel implicite (%)</translation>
    </message>
    <message>
        <source>Markup over the buy rate</source>
        <translation>Majoration sur le taux d’achat</translation>
    </message>
    <message>
        <source>Markup rate (%)</source>
        <translation>Taux de majoration (%)</translation>
    </message>
    <message>
        <source>Markup cost over the term</source>
        <translation>Coût de la majoration sur la durée</translation>
    </message>
    <message>
        <source>You must enter the Length of Loan in months</source>
        <translation>Vous devez entrer la durée du prêt en mois</translation>
    </message>
    <message>
        <source>Finance charge (interest)</source>
        <translation>Frais de financement (intérêts)</translation>
    </message>
    <message>
        <source>The contract&apos;s %1 line is missing.</source>
        <translation>La ligne %1 du contrat manque.</translation>
    </message>
    <message>
        <source>The contract&apos;s %1 must be a whole number of months, 1 or more.</source>
        <translation>La %1 du contrat doit être un nombre entier de mois, 1 ou plus.</translation>
    </message>
    <message>
        <source>Quoted due at signing, with its tax</source>
        <translation>Montant à la signature proposé, taxe comprise</translation>
    </message>
    <message>
        <source>Quoted due at signing, before tax</source>
        <translation>Montant à la signature proposé, hors taxe</translation>
    </message>
    <message>
        <source>Cash down that makes it agree</source>
        <translation>Apport qui le fait concorder</translation>
    </message>
    <message>
        <source>Of the quote, met by no cash down</source>
        <translation>De l’offre, qu’aucun apport ne couvre</translation>
    </message>
    <message>
        <source>No cash down gives the quoted amount due at signing to the cent: with %1 down, %2 of it is left over.</source>
        <translation>Aucun apport ne donne au centime le montant à la signature proposé&#xa0;: avec %1 d’apport, il en reste %2.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::LeaseOrBuy</name>
    <message>
        <source>Choose a lease offer and a loan offer to compare.</source>
        <translation>Choisissez une offre de location et une offre de prêt à comparer.</translation>
    </message>
    <message>
        <source>The lease offer has no figures yet: %1</source>
        <translation>L’offre de location n’a pas encore de chiffres&#xa0;: %1</translation>
    </message>
    <message>
        <source>it must be quoted with a money factor or rate.</source>
        <translation>elle doit être exprimée par un facteur monétaire ou un taux.</translation>
    </message>
    <message>
        <source>The loan offer has no figures yet: %1</source>
        <translation>L’offre de prêt n’a pas encore de chiffres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter the loan&apos;s annual rate and length to buy the leased vehicle.</source>
        <translation>Saisissez le taux annuel et la durée du prêt pour acheter le véhicule loué.</translation>
    </message>
    <message>
        <source>%1: write a whole number of months.</source>
        <translation>%1&#xa0;: écrivez un nombre entier de mois.</translation>
    </message>
    <message>
        <source>Compared over (months)</source>
        <translation>Comparé sur (mois)</translation>
    </message>
    <message>
        <source>Cost of leasing</source>
        <translation>Coût de la location</translation>
    </message>
    <message>
        <source>Loan payments until then</source>
        <translation>Paiements du prêt jusque-là</translation>
    </message>
    <message>
        <source>Loan balance then</source>
        <translation>Solde du prêt alors</translation>
    </message>
    <message>
        <source>Resale value then</source>
        <translation>Valeur de revente alors</translation>
    </message>
    <message>
        <source>Cost of buying</source>
        <translation>Coût de l’achat</translation>
    </message>
    <message>
        <source>Buying less leasing</source>
        <translation>Achat moins location</translation>
    </message>
    <message>
        <source>Break-even resale value</source>
        <translation>Valeur de revente d’équilibre</translation>
    </message>
    <message>
        <source>Leasing is cheaper by %1.</source>
        <translation>Louer est moins cher de %1.</translation>
    </message>
    <message>
        <source>Buying is cheaper by %1.</source>
        <translation>Acheter est moins cher de %1.</translation>
    </message>
    <message>
        <source>Both cost the same.</source>
        <translation>Les deux coûtent autant.</translation>
    </message>
    <message>
        <source>They cost the same when the vehicle resells for %1.</source>
        <translation>Ils coûtent autant si le véhicule se revend %1.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>Leasing: what its cash would earn</source>
        <translation>Louer&#xa0;: ce que son argent rapporterait</translation>
    </message>
    <message>
        <source>Buying: what its cash would earn</source>
        <translation>Acheter&#xa0;: ce que son argent rapporterait</translation>
    </message>
    <message>
        <source>Buying costs more at any loan rate, even 0 %.</source>
        <translation>Acheter coûte plus cher à tout taux de prêt, même 0 %.</translation>
    </message>
    <message>
        <source>Buying costs no more at any loan rate up to %1 %.</source>
        <translation>Acheter ne coûte pas plus cher à tout taux de prêt jusqu’à %1 %.</translation>
    </message>
    <message>
        <source>Buying costs no more than leasing at a loan rate up to %1 %; above it, leasing is cheaper.</source>
        <translation>Acheter ne coûte pas plus que louer à un taux de prêt jusqu’à %1 %&#xa0;; au-delà, louer est moins cher.</translation>
    </message>
    <message>
        <source>Loan rate where the verdict turns (%)</source>
        <translation>Taux de prêt où le verdict bascule (%)</translation>
    </message>
    <message>
        <source>Money paid earlier counts what it would earn at %1 % a year.</source>
        <translation>L’argent payé plus tôt compte ce qu’il rapporterait à %1 % par an.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::LeaseOrBuyView</name>
    <message>
        <source>Lease offer</source>
        <translation>Offre de location</translation>
    </message>
    <message>
        <source>Loan offer</source>
        <translation>Offre de prêt</translation>
    </message>
    <message>
        <source>&amp;Lease offer:</source>
        <translation>Offre de &amp;location&#xa0;:</translation>
    </message>
    <message>
        <source>Lo&amp;an offer:</source>
        <translation>Offre de &amp;prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Compared over (&amp;months):</source>
        <translation>Comparé sur (&amp;mois)&#xa0;:</translation>
    </message>
    <message>
        <source>Resale val&amp;ue then:</source>
        <translation>Valeur de re&amp;vente alors&#xa0;:</translation>
    </message>
    <message>
        <source>Lease or buy</source>
        <translation>Louer ou acheter</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Costs of leasing and buying</source>
        <translation>Coûts de la location et de l’achat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Leasing</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Buying</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Cumulative cost by month</source>
        <translation>Coût cumulé par mois</translation>
    </message>
    <message>
        <source>Buy the leased vehicle with a loan</source>
        <translation>Acheter le véhicule loué avec un prêt</translation>
    </message>
    <message>
        <source>%1, month %2</source>
        <translation>%1, mois %2</translation>
    </message>
    <message>
        <source>Cash would earn (% a &amp;year):</source>
        <translation>L’ar&amp;gent rapporterait (% par an)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::MainWindow</name>
    <message>
        <source>Offer books (*.quorvex);;All files (*)</source>
        <translation>Carnets d’offres (*.quorvex);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Offres</translation>
    </message>
    <message>
        <source>Offe&amp;r</source>
        <translation>Offr&amp;e</translation>
    </message>
    <message>
        <source>Comparison of all offers</source>
        <translation>Comparaison de toutes les offres</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>Schedule of the loan</source>
        <translation>Échéancier du prêt</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>Échéancie&amp;r</translation>
    </message>
    <message>
        <source>Lease or &amp;Buy</source>
        <translation>Louer ou ac&amp;heter</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exporter en &amp;CSV…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>New &amp;Lease Offer</source>
        <translation>Nouvelle offre de &amp;location</translation>
    </message>
    <message>
        <source>New Loa&amp;n Offer</source>
        <translation>Nouvelle offre de &amp;prêt</translation>
    </message>
    <message>
        <source>&amp;Remove Offer</source>
        <translation>&amp;Supprimer l’offre</translation>
    </message>
    <message>
        <source>&amp;Offer</source>
        <translation>&amp;Offre</translation>
    </message>
    <message>
        <source>Offer &amp;List</source>
        <translation>&amp;Liste des offres</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Select a loan offer to see its schedule.</source>
        <translation>Sélectionnez une offre de prêt pour voir son échéancier.</translation>
    </message>
    <message>
        <source>%1: %2 months, total interest %3.</source>
        <translation>%1&#xa0;: %2 mois, intérêts totaux %3.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] — Quorvex Offers</source>
        <translation>%1[*] — Quorvex Offers</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The offer book has changes that are not saved. Save them first?</source>
        <translation>Le carnet d’offres a des modifications non enregistrées. Les enregistrer d’abord&#xa0;?</translation>
    </message>
    <message>
        <source>Open Offer Book</source>
        <translation>Ouvrir un carnet d’offres</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>“%1” cannot be opened.

%2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Save Offer Book</source>
        <translation>Enregistrer le carnet d’offres</translation>
    </message>
    <message>
        <source>Cannot Save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>The offer book was not saved.

%1</source>
        <translation>Le carnet d’offres n’a pas été enregistré.

%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot Export</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>The CSV file was not written: %1.</source>
        <translation>Le fichier CSV n’a pas été écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Print Deal Sheet</source>
        <translation>Imprimer la fiche de l’offre</translation>
    </message>
    <message>
        <source>New Loan Offer</source>
        <translation>Nouvelle offre de prêt</translation>
    </message>
    <message>
        <source>New Lease Offer</source>
        <translation>Nouvelle offre de location</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>How the offers were compared</source>
        <translation>Comment les offres ont été comparées</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::NotesField</name>
    <message>
        <source>This note is %L1 characters long: the first %L2 are shown, read-only, and the whole note is kept.</source>
        <translation>Cette note compte %L1 caractères&#xa0;: les %L2 premiers sont affichés, en lecture seule, et la note entière est conservée.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferBook</name>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Supprimer l’offre</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossible de lire le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Impossible d’écrire le fichier&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferEditor</name>
    <message>
        <source>Offer</source>
        <translation>Offre</translation>
    </message>
    <message>
        <source>who made the offer</source>
        <translation>qui a fait l’offre</translation>
    </message>
    <message>
        <source>&amp;Dealer:</source>
        <translation>Conce&amp;ssionnaire&#xa0;:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>Da&amp;te:</source>
        <translation>Da&amp;te&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>The dealer quoted</source>
        <translation>Le concessionnaire a indiqué</translation>
    </message>
    <message>
        <source>a money factor or rate</source>
        <translation>un facteur monétaire ou un taux</translation>
    </message>
    <message>
        <source>a monthly payment</source>
        <translation>une mensualité</translation>
    </message>
    <message>
        <source>The dealer &amp;quoted:</source>
        <translation>Le concessionnaire a &amp;indiqué&#xa0;:</translation>
    </message>
    <message>
        <source>Change Quote</source>
        <translation>Changer l’indication</translation>
    </message>
    <message>
        <source>Fields that cannot be read</source>
        <translation>Champs illisibles</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Figures of the offer</source>
        <translation>Chiffres de l’offre</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Changer la date</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Changer l’unité</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Changer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Lease</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Add an offer with Offer ▸ New Lease Offer or New Loan Offer.</source>
        <translation>Ajoutez une offre avec Offre ▸ Nouvelle offre de location ou Nouvelle offre de prêt.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Length of loan counted in</source>
        <translation>Durée du prêt comptée en</translation>
    </message>
    <message>
        <source>Contract check</source>
        <translation>Vérification du contrat</translation>
    </message>
    <message>
        <source>The contract&apos;s lines checked</source>
        <translation>Les lignes du contrat vérifiées</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Indiqué</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Calculé</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>What the contract&apos;s differences cost</source>
        <translation>Ce que coûtent les écarts du contrat</translation>
    </message>
    <message>
        <source>Contract (the lease disclosure&apos;s lines, to check)</source>
        <translation>Contrat (les lignes de l’offre de location, à vérifier)</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Contrat&#xa0;: %1</translation>
    </message>
    <message>
        <source>if the contract prints it</source>
        <translation>si le contrat l’imprime</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Implied money factor: %1</source>
        <translation>Facteur monétaire implicite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferListModel</name>
    <message>
        <source>Offer %1</source>
        <translation>Offre %1</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>lease</source>
        <translation>location</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 par mois</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplète</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1
%2 · %3</source>
        <translation>%1
%2 · %3</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::ScheduleModel</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
</context>
</TS>

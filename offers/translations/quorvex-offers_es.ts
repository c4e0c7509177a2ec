<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quorvex::offers::BalanceChart</name>
    <message>
        <source>Chart of the loan&apos;s balance and payments</source>
        <translation>Gráfico del saldo y de los pagos del préstamo</translation>
    </message>
    <message>
        <source>The balance falls from %1 to %8 over %2 months. The first payment, %3, is %4 interest and %5 principal; in all, %6 of interest and %7 of principal are paid.</source>
        <translation>El saldo baja de %1 a %8 en %2 meses. El primer pago, %3, es %4 de intereses y %5 de capital; en total se pagan %6 de intereses y %7 de capital.</translation>
    </message>
    <message>
        <source>No schedule to draw.</source>
        <translation>No hay calendario que dibujar.</translation>
    </message>
    <message>
        <source>No schedule: choose a loan offer.</source>
        <translation>No hay calendario: elija una oferta de préstamo.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Month 0: balance %1</source>
        <translation>Mes 0: saldo %1</translation>
    </message>
    <message>
        <source>Month %1: balance %2; payment %3, of it interest %4 and principal %5</source>
        <translation>Mes %1: saldo %2; pago %3, del cual %4 de intereses y %5 de capital</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::BookText</name>
    <message>
        <source>its loan gives both years and months</source>
        <translation>su préstamo da años y meses a la vez</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; no es un texto</translation>
    </message>
    <message>
        <source>&quot;date&quot; is not a date written yyyy-mm-dd</source>
        <translation>&quot;date&quot; no es una fecha escrita aaaa-mm-dd</translation>
    </message>
    <message>
        <source>it has no deal</source>
        <translation>no tiene trato</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB: too large for an offer book.</source>
        <translation>El archivo ocupa más de %1 MiB: demasiado para un libro de ofertas.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at byte %2.</source>
        <translation>El archivo está dañado: %1 en el byte %2.</translation>
    </message>
    <message>
        <source>The file is not an offer book: it holds no JSON object.</source>
        <translation>El archivo no es un libro de ofertas: no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>The file is not an offer book: it has no &quot;schema&quot; number.</source>
        <translation>El archivo no es un libro de ofertas: no tiene número &quot;schema&quot;.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Quorvex Offers (schema %1; this version reads schema %2). Nothing was opened.</source>
        <translation>El archivo lo escribió una versión más nueva de Quorvex Offers (esquema %1; esta versión lee el esquema %2). No se abrió nada.</translation>
    </message>
    <message>
        <source>The file is damaged: it has no list of &quot;offers&quot;.</source>
        <translation>El archivo está dañado: no tiene lista de &quot;offers&quot;.</translation>
    </message>
    <message>
        <source>The file is damaged: offer %1: %2.</source>
        <translation>El archivo está dañado: oferta %1: %2.</translation>
    </message>
    <message>
        <source>its deal cannot be read: %1</source>
        <translation>su trato no se puede leer: %1</translation>
    </message>
    <message>
        <source>&quot;contract&quot; is not an object</source>
        <translation>«contract» no es un objeto</translation>
    </message>
    <message>
        <source>the contract&apos;s &quot;%1&quot; is not a number</source>
        <translation>el «%1» del contrato no es un número</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::Captions</name>
    <message>
        <source>MSRP</source>
        <translation>Precio de venta sugerido (MSRP)</translation>
    </message>
    <message>
        <source>Capitalized cost (price)</source>
        <translation>Costo capitalizado (precio)</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Pago inicial</translation>
    </message>
    <message>
        <source>Trade-in credit</source>
        <translation>Crédito por el vehículo entregado</translation>
    </message>
    <message>
        <source>Rebates</source>
        <translation>Reembolsos</translation>
    </message>
    <message>
        <source>Lease term (months)</source>
        <translation>Plazo del arrendamiento (meses)</translation>
    </message>
    <message>
        <source>Residual value</source>
        <translation>Valor residual</translation>
    </message>
    <message>
        <source>Residual (% of MSRP)</source>
        <translation>Residual (% del MSRP)</translation>
    </message>
    <message>
        <source>Money factor</source>
        <translation>Factor de dinero</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Tasa anual (%)</translation>
    </message>
    <message>
        <source>Sales tax rate (%)</source>
        <translation>Tasa del impuesto sobre las ventas (%)</translation>
    </message>
    <message>
        <source>Quoted monthly payment</source>
        <translation>Cuota mensual ofrecida</translation>
    </message>
    <message>
        <source>Buy rate (lender&apos;s money factor)</source>
        <translation>Tasa de compra (factor de dinero del prestamista)</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Length of loan</source>
        <translation>Duración del préstamo</translation>
    </message>
    <message>
        <source>Acquisition fee</source>
        <translation>Comisión de adquisición</translation>
    </message>
    <message>
        <source>Documentation fee</source>
        <translation>Gastos de documentación</translation>
    </message>
    <message>
        <source>Disposition fee (at the end)</source>
        <translation>Comisión de devolución (al final)</translation>
    </message>
    <message>
        <source>Trade-in value</source>
        <translation>Valor del vehículo entregado</translation>
    </message>
    <message>
        <source>Still owed on the trade-in</source>
        <translation>Deuda pendiente del vehículo entregado</translation>
    </message>
    <message>
        <source>Security deposits (count)</source>
        <translation>Depósitos de garantía (número)</translation>
    </message>
    <message>
        <source>Money factor reduction per deposit</source>
        <translation>Reducción del factor de dinero por depósito</translation>
    </message>
    <message>
        <source>Deposit rounded up to</source>
        <translation>Depósito redondeado hasta</translation>
    </message>
    <message>
        <source>Expected miles a year</source>
        <translation>Millas previstas al año</translation>
    </message>
    <message>
        <source>Allowed miles a year</source>
        <translation>Millas permitidas al año</translation>
    </message>
    <message>
        <source>Charge per excess mile</source>
        <translation>Cargo por milla excedente</translation>
    </message>
    <message>
        <source>Fees (doc, title, registration)</source>
        <translation>Gastos (documentación, título, matrícula)</translation>
    </message>
    <message>
        <source>Extra payment each month</source>
        <translation>Pago extra cada mes</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Pago único</translation>
    </message>
    <message>
        <source>Lump sum paid in month</source>
        <translation>Pago único en el mes</translation>
    </message>
    <message>
        <source>The acquisition and doc fees are capitalized</source>
        <translation>Las comisiones de adquisición y documentación se capitalizan</translation>
    </message>
    <message>
        <source>The fees are taxed</source>
        <translation>Las comisiones pagan impuesto</translation>
    </message>
    <message>
        <source>The first payment is not due at signing</source>
        <translation>El primer pago no se paga a la firma</translation>
    </message>
    <message>
        <source>The fees are paid at signing</source>
        <translation>Los gastos se pagan a la firma</translation>
    </message>
    <message>
        <source>The sales tax is paid at signing</source>
        <translation>El impuesto sobre las ventas se paga a la firma</translation>
    </message>
    <message>
        <source>Sales tax on the price less the trade-in</source>
        <translation>Impuesto sobre el precio menos el vehículo entregado</translation>
    </message>
    <message>
        <source>Compared over (months)</source>
        <translation>Comparado durante (meses)</translation>
    </message>
    <message>
        <source>Resale value then</source>
        <translation>Valor de reventa entonces</translation>
    </message>
    <message>
        <source>Loan&apos;s annual rate (%)</source>
        <translation>Tasa anual del préstamo (%)</translation>
    </message>
    <message>
        <source>Loan&apos;s length (months)</source>
        <translation>Duración del préstamo (meses)</translation>
    </message>
    <message>
        <source>Loan&apos;s down payment</source>
        <translation>Pago inicial del préstamo</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Concesionario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Quoted monthly payment (gives the APR)</source>
        <translation>Cuota mensual ofrecida (da la TAE)</translation>
    </message>
    <message>
        <source>Buy rate (lender&apos;s APR, %)</source>
        <translation>Tasa de compra (TAE del prestamista, %)</translation>
    </message>
    <message>
        <source>the lease term when empty</source>
        <translation>el plazo del arrendamiento si se deja vacío</translation>
    </message>
    <message>
        <source>the residual when empty</source>
        <translation>el residual si se deja vacío</translation>
    </message>
    <message>
        <source>the lease&apos;s cash down when empty</source>
        <translation>el pago inicial del arrendamiento si se deja vacío</translation>
    </message>
    <message>
        <source>50 when empty</source>
        <translation>50 si se deja vacío</translation>
    </message>
    <message>
        <source>as the lender states it</source>
        <translation>como lo indica el prestamista</translation>
    </message>
    <message>
        <source>estimated from the term when empty</source>
        <translation>estimado a partir del plazo si se deja vacío</translation>
    </message>
    <message>
        <source>or give the rate</source>
        <translation>o indique la tasa</translation>
    </message>
    <message>
        <source>or give the money factor</source>
        <translation>o indique el factor de dinero</translation>
    </message>
    <message>
        <source>optional: shows the markup</source>
        <translation>opcional: muestra el margen</translation>
    </message>
    <message>
        <source>empty: no sales tax</source>
        <translation>vacío: sin impuesto</translation>
    </message>
    <message>
        <source>The quoted payment includes sales tax</source>
        <translation>La cuota ofrecida incluye el impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Sales tax paid</source>
        <translation>Impuesto sobre las ventas pagado</translation>
    </message>
    <message>
        <source>The cap cost reduction is taxed too</source>
        <translation>La reducción del costo capitalizado también paga impuesto</translation>
    </message>
    <message>
        <source>on each payment</source>
        <translation>sobre cada pago</translation>
    </message>
    <message>
        <source>on all payments, at signing</source>
        <translation>sobre todos los pagos, a la firma</translation>
    </message>
    <message>
        <source>added to the capitalized cost</source>
        <translation>sumado al costo capitalizado</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>or give the quoted payment</source>
        <translation>o indique la cuota ofrecida</translation>
    </message>
    <message>
        <source>Quoted due at signing</source>
        <translation>Importe a la firma ofrecido</translation>
    </message>
    <message>
        <source>The amount due at signing includes its sales tax</source>
        <translation>El importe a la firma incluye su impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Cash would earn (% a year)</source>
        <translation>El efectivo rendiría (% al año)</translation>
    </message>
    <message>
        <source>0 when empty: cash earns nothing</source>
        <translation>0 si está vacío: el efectivo no rinde nada</translation>
    </message>
    <message>
        <source>or give the down payment</source>
        <translation>o indique la entrada</translation>
    </message>
    <message>
        <source>or give the amount due at signing</source>
        <translation>o indique el importe a la firma</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption before its field or figure; French puts a no-break space before the colon.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and what it names; French puts a no-break space before the colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CompareModel</name>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Lease</source>
        <translation>Arrendamiento</translation>
    </message>
    <message>
        <source>cheapest</source>
        <translation>más barata</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Concesionario</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Effective
monthly</source>
        <translation>Costo mensual
efectivo</translation>
    </message>
    <message>
        <source>Total
cost</source>
        <translation>Costo
total</translation>
    </message>
    <message>
        <source>Due at
signing</source>
        <translation>A pagar
a la firma</translation>
    </message>
    <message>
        <source>Monthly
payment</source>
        <translation>Cuota
mensual</translation>
    </message>
    <message>
        <source>Annual
rate (%)</source>
        <translation>Tasa
anual (%)</translation>
    </message>
    <message>
        <source>Markup
cost</source>
        <translation>Costo
del margen</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>La más
barata</translation>
    </message>
    <message>
        <source>Leases and loans judged on their cost a month over %1 months, the leases&apos; term: a loan&apos;s cash at signing and payments until then, less what the buyer owns then (the vehicle at the leases&apos; residual, %2, less the balance).</source>
        <translation>Arrendamientos y préstamos juzgados por su coste al mes durante %1 meses, el plazo de los arrendamientos: lo pagado a la firma y las cuotas de un préstamo hasta entonces, menos lo que el comprador posee entonces (el vehículo al valor residual de los arrendamientos, %2, menos el saldo).</translation>
    </message>
    <message numerus="yes">
        <source>Leases judged on their effective monthly cost (total cost ÷ term) over %n months.</source>
        <translation>
            <numerusform>Arrendamientos juzgados por su coste mensual efectivo (coste total ÷ plazo) durante %n mes.</numerusform>
            <numerusform>Arrendamientos juzgados por su coste mensual efectivo (coste total ÷ plazo) durante %n meses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leases judged on their effective monthly cost (total cost ÷ term) over their own terms: %1 months.</source>
        <translation>Arrendamientos juzgados por su coste mensual efectivo (coste total ÷ plazo) durante sus propios plazos: %1 meses.</translation>
    </message>
    <message>
        <source>Cheapest: %1.</source>
        <translation>La más barata: %1.</translation>
    </message>
    <message>
        <source>there is no lease to set them against</source>
        <translation>no hay arrendamiento con el que compararlos</translation>
    </message>
    <message>
        <source>the leases&apos; terms differ, so there is no common horizon</source>
        <translation>los plazos de los arrendamientos difieren, así que no hay horizonte común</translation>
    </message>
    <message>
        <source>the leases&apos; residual values differ, so the vehicle&apos;s value then is not known</source>
        <translation>los valores residuales de los arrendamientos difieren, así que no se sabe el valor del vehículo entonces</translation>
    </message>
    <message>
        <source>Loans stand apart (%1): judged on their effective monthly cost over %2 months.</source>
        <translation>Los préstamos quedan aparte (%1): juzgados por su coste mensual efectivo durante %2 meses.</translation>
    </message>
    <message>
        <source>Loans stand apart (%1), and loans of different lengths (%2 months) are not ranked.</source>
        <translation>Los préstamos quedan aparte (%1), y los préstamos de plazos distintos (%2 meses) no se clasifican.</translation>
    </message>
    <message>
        <source>Cheapest loan: %1.</source>
        <translation>El préstamo más barato: %1.</translation>
    </message>
    <message>
        <source>No offer is called cheapest: it takes two that compare fairly.</source>
        <translation>Ninguna oferta se llama la más barata: hacen falta dos que se comparen con justicia.</translation>
    </message>
    <message>
        <source>the vehicle</source>
        <translation>el vehículo</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>cheapest lease</source>
        <translation>arrendamiento más barato</translation>
    </message>
    <message>
        <source>cheapest loan</source>
        <translation>préstamo más barato</translation>
    </message>
    <message>
        <source>Term
(months)</source>
        <translation>Plazo
(meses)</translation>
    </message>
    <message>
        <source>Left at
the end</source>
        <translation>Queda al
final</translation>
    </message>
    <message>
        <source>Judged
a month</source>
        <translation>Juzgado
al mes</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CoreTexts</name>
    <message>
        <source>You must enter a value for MSRP</source>
        <translation>Debe ingresar un valor para el MSRP</translation>
    </message>
    <message>
        <source>You must enter the lease price (Cap Cost) for your vehicle.
If you don&apos;t have it yet, you can use True Market value (TMV)
from Edmunds&apos; website</source>
        <translation>Debe ingresar el precio del arrendamiento (costo capitalizado) de su vehículo.
Si todavía no lo tiene, puede usar el valor real de mercado (TMV)
del sitio web de Edmunds</translation>
    </message>
    <message>
        <source>Since you have not entered any Capitalized Cost Reductions,
the Net Capitalized Cost will be same as Base Capitalized Cost</source>
        <translation>Como no ingresó ninguna reducción del costo capitalizado,
el costo capitalizado neto será igual al costo capitalizado base</translation>
    </message>
    <message>
        <source>You must enter the length of your lease (in months)</source>
        <translation>Debe ingresar la duración de su arrendamiento (en meses)</translation>
    </message>
    <message>
        <source>Since You have not entered a Residual Value or Persentage of MSRP,
the Residual Value will be estimated based on the lease term</source>
        <translation>Como no ingresó un valor residual ni un porcentaje del MSRP,
el valor residual se estimará según el plazo del arrendamiento</translation>
    </message>
    <message>
        <source>Either Money Factor or Interest Rate must be entered.
You can find out the current Car-loan interest rate
from %1 website</source>
        <translation>Debe ingresar el factor de dinero o la tasa de interés.
Puede consultar la tasa de interés actual de los préstamos para autos
en el sitio web %1</translation>
    </message>
    <message>
        <source>You must enter the Price of vehicle.</source>
        <translation>Debe ingresar el precio del vehículo.</translation>
    </message>
    <message>
        <source>You must enter the Length of Loan in years</source>
        <translation>Debe ingresar la duración del préstamo en años</translation>
    </message>
    <message>
        <source>You must enter the Annual Interest Rate in percent</source>
        <translation>Debe ingresar la tasa de interés anual en porcentaje</translation>
    </message>
    <message>
        <source>You must enter the amount of your Monthly Payment</source>
        <translation>Debe ingresar el monto de su pago mensual</translation>
    </message>
    <message>
        <source>You must enter the Length of Loan (in years)</source>
        <translation>Debe ingresar la duración del préstamo (en años)</translation>
    </message>
    <message>
        <source>You must enter the Annual Interest Rate (in percent)</source>
        <translation>Debe ingresar la tasa de interés anual (en porcentaje)</translation>
    </message>
    <message>
        <source>%1 %2 looks like a rate; did you mean %3 %2?</source>
        <translation>%1 %2 parece una tasa; ¿quiso decir %3 %2?</translation>
    </message>
    <message>
        <source>%1 %2 looks like a rate; the buy rate is a money factor (did you mean %3 %4?)</source>
        <translation>%1 %2 parece una tasa; la tasa de compra es un factor de dinero (¿quiso decir %3 %4?)</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number; its fraction is dropped: %3</source>
        <translation>%1 %2 no es un número entero; se descarta su fracción: %3</translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 es negativo</translation>
    </message>
    <message>
        <source>%1 %2 is at or above %3 %4: nothing is left to finance</source>
        <translation>%1 %2 es igual o mayor que %3 %4: no queda nada por financiar</translation>
    </message>
    <message>
        <source>%1 %2 puts the residual value above %3 %4</source>
        <translation>%1 %2 deja el valor residual por encima de %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 makes a lease longer than 60 months; the term is in months</source>
        <translation>%1 %2 da un arrendamiento de más de 60 meses; el plazo es en meses</translation>
    </message>
    <message>
        <source>%1 %2 makes a loan longer than 96 months (%3 months); is the length in the right unit?</source>
        <translation>%1 %2 da un préstamo de más de 96 meses (%3 meses); ¿la duración está en la unidad correcta?</translation>
    </message>
    <message>
        <source>%1 %2 makes a lease shorter than a year; the term is in months</source>
        <translation>%1 %2 da un arrendamiento de menos de un año; el plazo es en meses</translation>
    </message>
    <message>
        <source>%1 %2 makes a loan shorter than a year; is the length in years?</source>
        <translation>%1 %2 da un préstamo de menos de un año; ¿la duración está en años?</translation>
    </message>
    <message>
        <source>%1 %2 is above 30 %; is the decimal point where you meant it?</source>
        <translation>%1 %2 es mayor que 30 %; ¿el punto decimal está donde quería?</translation>
    </message>
    <message>
        <source>Give the length of the loan in years or in months, not both.</source>
        <translation>Indique la duración del préstamo en años o en meses, no ambas.</translation>
    </message>
    <message>
        <source>Enter the lump sum and the month it is paid in together.</source>
        <translation>Ingrese juntos el pago único y el mes en que se paga.</translation>
    </message>
    <message>
        <source>Enter the expected miles a year, the allowed miles a year and the charge per excess mile together.</source>
        <translation>Ingrese juntos las millas previstas al año, las millas permitidas al año y el cargo por milla excedente.</translation>
    </message>
    <message>
        <source>Enter the money factor reduction per deposit that the lender states.</source>
        <translation>Ingrese la reducción del factor de dinero por depósito que indica el prestamista.</translation>
    </message>
    <message>
        <source>Give the trade-in as a credit, or as its value and what is owed on it, not both.</source>
        <translation>Indique el vehículo entregado como crédito, o como su valor y lo que se debe de él, no ambos.</translation>
    </message>
    <message>
        <source>Give the cash down or the amount due at signing, not both: the cash down is worked out from the amount due.</source>
        <translation>Indique el enganche o el monto a pagar a la firma, no ambos: el enganche se calcula a partir del monto a pagar.</translation>
    </message>
    <message>
        <source>Enter the sales tax rate that the quoted payment includes.</source>
        <translation>Ingrese la tasa del impuesto sobre las ventas que incluye la cuota ofrecida.</translation>
    </message>
    <message>
        <source>Enter the trade-in&apos;s value with what is still owed on it.</source>
        <translation>Ingrese el valor del vehículo entregado junto con lo que aún se debe de él.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: use &apos;%2&apos; for the decimal point and &apos;%3&apos; only between groups of three digits: %4</source>
        <translation>“%1”: use “%2” como separador decimal y “%3” solo entre grupos de tres dígitos: %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: use &apos;%2&apos; for the decimal point: %3</source>
        <translation>“%1”: use “%2” como separador decimal: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>“%1” no es un número válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number: give a count, such as %2</source>
        <translation>“%1” no es un número entero: indique una cantidad, como %2</translation>
    </message>
    <message>
        <source>%1 %2 is below %4 % and looks like a money factor; did you mean %3 %2?</source>
        <translation>%1 %2 es menor que %4 % y parece un factor de dinero; ¿quiso decir %3 %2?</translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %; rates are in percent (%4 for %4 %)</source>
        <translation>%1 %2 es menor que %3 %; las tasas son en porcentaje (%4 para %4 %)</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 %; the sales tax rate is in percent (%3 for %3 %)</source>
        <translation>%1 %2 es menor que 1 %; la tasa del impuesto sobre las ventas es en porcentaje (%3 para %3 %)</translation>
    </message>
    <message>
        <source>A lease needs a term of at least one month.</source>
        <translation>Un arrendamiento necesita un plazo de al menos un mes.</translation>
    </message>
    <message>
        <source>A loan needs a term of at least one month.</source>
        <translation>Un préstamo necesita un plazo de al menos un mes.</translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation>Una comisión no puede ser negativa.</translation>
    </message>
    <message>
        <source>The sales tax rate cannot be negative.</source>
        <translation>La tasa del impuesto sobre las ventas no puede ser negativa.</translation>
    </message>
    <message>
        <source>The residual value cannot be negative.</source>
        <translation>El valor residual no puede ser negativo.</translation>
    </message>
    <message>
        <source>The money factor cannot be negative.</source>
        <translation>El factor de dinero no puede ser negativo.</translation>
    </message>
    <message>
        <source>The price cannot be negative.</source>
        <translation>El precio no puede ser negativo.</translation>
    </message>
    <message>
        <source>The cash down cannot be negative.</source>
        <translation>El pago inicial no puede ser negativo.</translation>
    </message>
    <message>
        <source>The amount financed must be above zero.</source>
        <translation>El importe financiado debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>The buy rate cannot be negative.</source>
        <translation>La tasa de compra no puede ser negativa.</translation>
    </message>
    <message>
        <source>The effective monthly cost needs a term of one month or more.</source>
        <translation>El coste mensual efectivo necesita un plazo de un mes o más.</translation>
    </message>
    <message>
        <source>The cash down and trade-in credit (%1) are more than the amount to finance (%2).</source>
        <translation>El pago inicial y el crédito por el vehículo entregado (%1) superan el importe a financiar (%2).</translation>
    </message>
    <message>
        <source>The amount due at signing cannot be negative.</source>
        <translation>El importe a la firma no puede ser negativo.</translation>
    </message>
    <message>
        <source>The amount due at signing, %1, is less than what is due with no cash down: %2.</source>
        <translation>El importe a la firma, %1, es menor que lo que se paga sin pago inicial: %2.</translation>
    </message>
    <message>
        <source>The deposit rounding must be above zero.</source>
        <translation>El redondeo del depósito debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Security deposits need a monthly payment above zero.</source>
        <translation>Los depósitos de garantía necesitan un pago mensual mayor que cero.</translation>
    </message>
    <message>
        <source>The number of security deposits cannot be negative.</source>
        <translation>El número de depósitos de garantía no puede ser negativo.</translation>
    </message>
    <message>
        <source>The money factor reduction per deposit cannot be negative.</source>
        <translation>La reducción del factor de dinero por depósito no puede ser negativa.</translation>
    </message>
    <message>
        <source>%1 deposits of %2 each would lower the money factor %3 below zero.</source>
        <translation>%1 depósitos de %2 cada uno bajarían el factor de dinero %3 por debajo de cero.</translation>
    </message>
    <message>
        <source>Miles a year cannot be negative.</source>
        <translation>Las millas al año no pueden ser negativas.</translation>
    </message>
    <message>
        <source>The charge per excess mile cannot be negative.</source>
        <translation>El cargo por milla excedente no puede ser negativo.</translation>
    </message>
    <message>
        <source>A comparison covers at most %1 months (%2 years).</source>
        <translation>Una comparación abarca como máximo %1 meses (%2 años).</translation>
    </message>
    <message>
        <source>The horizon must be between 1 and %1 months, the lease term.</source>
        <translation>El horizonte debe estar entre 1 y %1 meses, el plazo del arrendamiento.</translation>
    </message>
    <message>
        <source>A horizon other than the lease term needs the vehicle&apos;s resale value at the horizon.</source>
        <translation>Un horizonte distinto del plazo del arrendamiento necesita el valor de reventa del vehículo en el horizonte.</translation>
    </message>
    <message>
        <source>The resale value cannot be negative.</source>
        <translation>El valor de reventa no puede ser negativo.</translation>
    </message>
    <message>
        <source>The rate that cash would earn cannot be negative.</source>
        <translation>La tasa que rendiría el efectivo no puede ser negativa.</translation>
    </message>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Un pago adicional no puede ser negativo.</translation>
    </message>
    <message>
        <source>The lump sum&apos;s month must be between 1 and %1.</source>
        <translation>El mes del pago único debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>Extra payments need an amount financed above zero.</source>
        <translation>Los pagos adicionales necesitan un importe financiado mayor que cero.</translation>
    </message>
    <message>
        <source>The trade-in value cannot be negative.</source>
        <translation>El valor del vehículo entregado no puede ser negativo.</translation>
    </message>
    <message>
        <source>The amount owed on the trade-in cannot be negative.</source>
        <translation>La deuda pendiente del vehículo entregado no puede ser negativa.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CostChart</name>
    <message>
        <source>Chart of the cumulative cost of leasing and of buying</source>
        <translation>Gráfico del costo acumulado de arrendar y de comprar</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Nada que comparar.</translation>
    </message>
    <message>
        <source>Leasing costs %1 in all by month %2; buying costs %3 in all by month %4, the sale of the vehicle less the loan&apos;s payoff counted then.</source>
        <translation>Arrendar cuesta %1 en total hasta el mes %2; comprar cuesta %3 en total hasta el mes %4, contando entonces la venta del vehículo menos la cancelación del préstamo.</translation>
    </message>
    <message>
        <source>Choose a lease and a loan offer.</source>
        <translation>Elija una oferta de arrendamiento y una de préstamo.</translation>
    </message>
    <message>
        <source>Leasing</source>
        <translation>Arrendar</translation>
    </message>
    <message>
        <source>Buying</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Month %1: leasing %2, buying %3</source>
        <translation>Mes %1: arrendar %2, comprar %3</translation>
    </message>
    <message>
        <source> The cheaper way changes at month %1.</source>
        <translation> La opción más barata cambia en el mes %1.</translation>
    </message>
    <message>
        <source>break-even, month %1</source>
        <translation>punto de equilibrio, mes %1</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::DealSheet</name>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Sales tax paid</source>
        <translation>Impuesto sobre las ventas pagado</translation>
    </message>
    <message>
        <source>Cap cost reduction taxed</source>
        <translation>Reducción del costo capitalizado gravada</translation>
    </message>
    <message>
        <source>Quoted payment includes sales tax</source>
        <translation>La cuota ofrecida incluye el impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Length counted in</source>
        <translation>Duración contada en</translation>
    </message>
    <message>
        <source>Deal sheet: %1</source>
        <translation>Hoja del trato: %1</translation>
    </message>
    <message>
        <source>%1 offer dated %2; printed %3.</source>
        <translation>Oferta de %1 con fecha %2; impresa el %3.</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>préstamo</translation>
    </message>
    <message>
        <source>Lease</source>
        <translation>arrendamiento</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sin fecha)</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Quorvex Offers: estimates for planning, from the figures entered.</source>
        <translation>Quorvex Offers: estimaciones para planificar, a partir de las cifras introducidas.</translation>
    </message>
    <message>
        <source>The PDF cannot be written: %1.</source>
        <translation>No se puede escribir el PDF: %1.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>%1 (figure)</source>
        <translation>%1 (cifra)</translation>
    </message>
    <message>
        <source>Contract check</source>
        <translation>Comprobación del contrato</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Indicado</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::Figures</name>
    <message>
        <source>Trade-in equity</source>
        <translation>Valor neto del vehículo entregado</translation>
    </message>
    <message>
        <source>Fees capitalized</source>
        <translation>Comisiones capitalizadas</translation>
    </message>
    <message>
        <source>Tax capitalized</source>
        <translation>Impuesto capitalizado</translation>
    </message>
    <message>
        <source>Gross capitalized cost</source>
        <translation>Costo capitalizado bruto</translation>
    </message>
    <message>
        <source>Cap cost reduction</source>
        <translation>Reducción del costo capitalizado</translation>
    </message>
    <message>
        <source>Net capitalized cost</source>
        <translation>Costo capitalizado neto</translation>
    </message>
    <message>
        <source>Lease term (months)</source>
        <translation>Plazo del arrendamiento (meses)</translation>
    </message>
    <message>
        <source>Residual value</source>
        <translation>Valor residual</translation>
    </message>
    <message>
        <source>Money factor</source>
        <translation>Factor de dinero</translation>
    </message>
    <message>
        <source>Depreciation fee</source>
        <translation>Cargo por depreciación</translation>
    </message>
    <message>
        <source>Finance (lease) fee</source>
        <translation>Cargo financiero (del arrendamiento)</translation>
    </message>
    <message>
        <source>Payment before tax</source>
        <translation>Cuota antes de impuestos</translation>
    </message>
    <message>
        <source>Monthly sales tax</source>
        <translation>Impuesto mensual sobre las ventas</translation>
    </message>
    <message>
        <source>Tax due at signing</source>
        <translation>Impuesto a pagar a la firma</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total de las cuotas</translation>
    </message>
    <message>
        <source>Each security deposit</source>
        <translation>Cada depósito de garantía</translation>
    </message>
    <message>
        <source>Security deposits (refundable)</source>
        <translation>Depósitos de garantía (reembolsables)</translation>
    </message>
    <message>
        <source>Money factor drop</source>
        <translation>Bajada del factor de dinero</translation>
    </message>
    <message>
        <source>Deposits&apos; monthly saving</source>
        <translation>Ahorro mensual de los depósitos</translation>
    </message>
    <message>
        <source>Deposits&apos; saving over the term</source>
        <translation>Ahorro de los depósitos durante el plazo</translation>
    </message>
    <message>
        <source>Deposits&apos; return (% a year)</source>
        <translation>Rendimiento de los depósitos (% anual)</translation>
    </message>
    <message>
        <source>Expected excess miles</source>
        <translation>Millas excedentes previstas</translation>
    </message>
    <message>
        <source>Expected excess mileage charge</source>
        <translation>Cargo previsto por millas excedentes</translation>
    </message>
    <message>
        <source>Due at signing: first payment</source>
        <translation>A pagar a la firma: primera cuota</translation>
    </message>
    <message>
        <source>Due at signing: its sales tax</source>
        <translation>A pagar a la firma: su impuesto</translation>
    </message>
    <message>
        <source>Due at signing: cash down</source>
        <translation>A pagar a la firma: pago inicial</translation>
    </message>
    <message>
        <source>Due at signing: acquisition fee</source>
        <translation>A pagar a la firma: comisión de adquisición</translation>
    </message>
    <message>
        <source>Due at signing: doc fee</source>
        <translation>A pagar a la firma: gastos de documentación</translation>
    </message>
    <message>
        <source>Due at signing: tax on the fees</source>
        <translation>A pagar a la firma: impuesto sobre las comisiones</translation>
    </message>
    <message>
        <source>Due at signing: sales tax</source>
        <translation>A pagar a la firma: impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Due at signing: security deposits</source>
        <translation>A pagar a la firma: depósitos de garantía</translation>
    </message>
    <message>
        <source>Due at signing</source>
        <translation>A pagar a la firma</translation>
    </message>
    <message>
        <source>Disposition fee at the end</source>
        <translation>Comisión de devolución al final</translation>
    </message>
    <message>
        <source>Tax on the disposition fee</source>
        <translation>Impuesto sobre la comisión de devolución</translation>
    </message>
    <message>
        <source>Total cost of the lease</source>
        <translation>Costo total del arrendamiento</translation>
    </message>
    <message>
        <source>Effective monthly cost</source>
        <translation>Costo mensual efectivo</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Fees financed</source>
        <translation>Gastos financiados</translation>
    </message>
    <message>
        <source>Sales tax financed</source>
        <translation>Impuesto sobre las ventas financiado</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Importe financiado</translation>
    </message>
    <message>
        <source>Loan term (months)</source>
        <translation>Plazo del préstamo (meses)</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Tasa anual (%)</translation>
    </message>
    <message>
        <source>APR of the quoted payment (%)</source>
        <translation>TAE de la cuota ofrecida (%)</translation>
    </message>
    <message>
        <source>Markup over the buy rate (points)</source>
        <translation>Margen sobre la tasa de compra (puntos)</translation>
    </message>
    <message>
        <source>Payment at the buy rate</source>
        <translation>Cuota a la tasa de compra</translation>
    </message>
    <message>
        <source>Markup cost over the loan</source>
        <translation>Costo del margen durante el préstamo</translation>
    </message>
    <message>
        <source>Fees and tax paid at signing</source>
        <translation>Gastos e impuesto pagados a la firma</translation>
    </message>
    <message>
        <source>Total cost with cash down</source>
        <translation>Costo total con el pago inicial</translation>
    </message>
    <message>
        <source>Paid off in month</source>
        <translation>Cancelado en el mes</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Meses ahorrados</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>Some fields cannot be read; their figures wait for a number.</source>
        <translation>Algunos campos no se pueden leer; sus cifras esperan un número.</translation>
    </message>
    <message>
        <source>Equivalent annual rate (%)</source>
        <translation>Tasa anual equivalente (%)</translation>
    </message>
    <message>
        <source>Enter the monthly payment the dealer quoted.</source>
        <translation>Introduzca la cuota mensual que ofreció el concesionario.</translation>
    </message>
    <message>
        <source>Quoted payment before tax</source>
        <translation>Cuota ofrecida antes de impuestos</translation>
    </message>
    <message>
        <source>Implied money factor</source>
        <translation>Factor de dinero implícito</translation>
    </message>
    <message>
        <source>Implied annual rate (%)</source>
        <translation>Tasa anual implícita (%)</translation>
    </message>
    <message>
        <source>Markup over the buy rate</source>
        <translation>Margen sobre la tasa de compra</translation>
    </message>
    <message>
        <source>Markup rate (%)</source>
        <translation>Tasa del margen (%)</translation>
    </message>
    <message>
        <source>Markup cost over the term</source>
        <translation>Costo del margen durante el plazo</translation>
    </message>
    <message>
        <source>You must enter the Length of Loan in months</source>
        <translation>Debe ingresar la duración del préstamo en meses</translation>
    </message>
    <message>
        <source>Finance charge (interest)</source>
        <translation>Cargo financiero (intereses)</translation>
    </message>
    <message>
        <source>The contract&apos;s %1 line is missing.</source>
        <translation>Falta la línea %1 del contrato.</translation>
    </message>
    <message>
        <source>The contract&apos;s %1 must be a whole number of months, 1 or more.</source>
        <translation>El %1 del contrato debe ser un número entero de meses, 1 o más.</translation>
    </message>
    <message>
        <source>Quoted due at signing, with its tax</source>
        <translation>Importe a la firma ofrecido, con su impuesto</translation>
    </message>
    <message>
        <source>Quoted due at signing, before tax</source>
        <translation>Importe a la firma ofrecido, antes de impuestos</translation>
    </message>
    <message>
        <source>Cash down that makes it agree</source>
        <translation>Entrada que lo hace cuadrar</translation>
    </message>
    <message>
        <source>Of the quote, met by no cash down</source>
        <translation>De la oferta, sin entrada que lo cubra</translation>
    </message>
    <message>
        <source>No cash down gives the quoted amount due at signing to the cent: with %1 down, %2 of it is left over.</source>
        <translation>Ninguna entrada da al céntimo el importe a la firma ofrecido: con %1 de entrada, sobran %2.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::LeaseOrBuy</name>
    <message>
        <source>Choose a lease offer and a loan offer to compare.</source>
        <translation>Elija una oferta de arrendamiento y una de préstamo para compararlas.</translation>
    </message>
    <message>
        <source>The lease offer has no figures yet: %1</source>
        <translation>La oferta de arrendamiento aún no tiene cifras: %1</translation>
    </message>
    <message>
        <source>it must be quoted with a money factor or rate.</source>
        <translation>debe indicarse con un factor de dinero o una tasa.</translation>
    </message>
    <message>
        <source>The loan offer has no figures yet: %1</source>
        <translation>La oferta de préstamo aún no tiene cifras: %1</translation>
    </message>
    <message>
        <source>Enter the loan&apos;s annual rate and length to buy the leased vehicle.</source>
        <translation>Introduzca la tasa anual y la duración del préstamo para comprar el vehículo arrendado.</translation>
    </message>
    <message>
        <source>%1: write a whole number of months.</source>
        <translation>%1: escriba un número entero de meses.</translation>
    </message>
    <message>
        <source>Compared over (months)</source>
        <translation>Comparado durante (meses)</translation>
    </message>
    <message>
        <source>Cost of leasing</source>
        <translation>Costo de arrendar</translation>
    </message>
    <message>
        <source>Loan payments until then</source>
        <translation>Cuotas del préstamo hasta entonces</translation>
    </message>
    <message>
        <source>Loan balance then</source>
        <translation>Saldo del préstamo entonces</translation>
    </message>
    <message>
        <source>Resale value then</source>
        <translation>Valor de reventa entonces</translation>
    </message>
    <message>
        <source>Cost of buying</source>
        <translation>Costo de comprar</translation>
    </message>
    <message>
        <source>Buying less leasing</source>
        <translation>Comprar menos arrendar</translation>
    </message>
    <message>
        <source>Break-even resale value</source>
        <translation>Valor de reventa de equilibrio</translation>
    </message>
    <message>
        <source>Leasing is cheaper by %1.</source>
        <translation>Arrendar es más barato por %1.</translation>
    </message>
    <message>
        <source>Buying is cheaper by %1.</source>
        <translation>Comprar es más barato por %1.</translation>
    </message>
    <message>
        <source>Both cost the same.</source>
        <translation>Ambos cuestan lo mismo.</translation>
    </message>
    <message>
        <source>They cost the same when the vehicle resells for %1.</source>
        <translation>Cuestan lo mismo si el vehículo se revende por %1.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>“%1” no es un número.</translation>
    </message>
    <message>
        <source>Leasing: what its cash would earn</source>
        <translation>Arrendar: lo que rendiría su efectivo</translation>
    </message>
    <message>
        <source>Buying: what its cash would earn</source>
        <translation>Comprar: lo que rendiría su efectivo</translation>
    </message>
    <message>
        <source>Buying costs more at any loan rate, even 0 %.</source>
        <translation>Comprar cuesta más a cualquier tipo del préstamo, incluso al 0 %.</translation>
    </message>
    <message>
        <source>Buying costs no more at any loan rate up to %1 %.</source>
        <translation>Comprar no cuesta más a ningún tipo del préstamo hasta el %1 %.</translation>
    </message>
    <message>
        <source>Buying costs no more than leasing at a loan rate up to %1 %; above it, leasing is cheaper.</source>
        <translation>Comprar no cuesta más que arrendar con un tipo del préstamo de hasta el %1 %; por encima, arrendar es más barato.</translation>
    </message>
    <message>
        <source>Loan rate where the verdict turns (%)</source>
        <translation>Tipo del préstamo en que cambia el veredicto (%)</translation>
    </message>
    <message>
        <source>Money paid earlier counts what it would earn at %1 % a year.</source>
        <translation>El dinero pagado antes cuenta lo que rendiría al %1 % al año.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::LeaseOrBuyView</name>
    <message>
        <source>Lease offer</source>
        <translation>Oferta de arrendamiento</translation>
    </message>
    <message>
        <source>Loan offer</source>
        <translation>Oferta de préstamo</translation>
    </message>
    <message>
        <source>&amp;Lease offer:</source>
        <translation>Oferta de arren&amp;damiento:</translation>
    </message>
    <message>
        <source>Lo&amp;an offer:</source>
        <translation>Oferta de présta&amp;mo:</translation>
    </message>
    <message>
        <source>Compared over (&amp;months):</source>
        <translation>Comparado d&amp;urante (meses):</translation>
    </message>
    <message>
        <source>Resale val&amp;ue then:</source>
        <translation>Va&amp;lor de reventa entonces:</translation>
    </message>
    <message>
        <source>Lease or buy</source>
        <translation>Arrendar o comprar</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Costs of leasing and buying</source>
        <translation>Costos de arrendar y de comprar</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Leasing</source>
        <translation>Arrendar</translation>
    </message>
    <message>
        <source>Buying</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Cumulative cost by month</source>
        <translation>Costo acumulado por mes</translation>
    </message>
    <message>
        <source>Buy the leased vehicle with a loan</source>
        <translation>Comprar el vehículo arrendado con un préstamo</translation>
    </message>
    <message>
        <source>%1, month %2</source>
        <translation>%1, mes %2</translation>
    </message>
    <message>
        <source>Cash would earn (% a &amp;year):</source>
        <translation>El efectivo rendiría (% al a&amp;ño):</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::MainWindow</name>
    <message>
        <source>Offer books (*.quorvex);;All files (*)</source>
        <translation>Libros de ofertas (*.quorvex);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Ofertas</translation>
    </message>
    <message>
        <source>Offe&amp;r</source>
        <translation>Ofe&amp;rta</translation>
    </message>
    <message>
        <source>Comparison of all offers</source>
        <translation>Comparación de todas las ofertas</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>Schedule of the loan</source>
        <translation>Calendario del préstamo</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Plan de pagos</translation>
    </message>
    <message>
        <source>Lease or &amp;Buy</source>
        <translation>Arre&amp;ndar o comprar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exportar CS&amp;V…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>New &amp;Lease Offer</source>
        <translation>Nueva oferta de &amp;arrendamiento</translation>
    </message>
    <message>
        <source>New Loa&amp;n Offer</source>
        <translation>Nueva oferta de &amp;préstamo</translation>
    </message>
    <message>
        <source>&amp;Remove Offer</source>
        <translation>&amp;Eliminar oferta</translation>
    </message>
    <message>
        <source>&amp;Offer</source>
        <translation>&amp;Oferta</translation>
    </message>
    <message>
        <source>Offer &amp;List</source>
        <translation>&amp;Lista de ofertas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Select a loan offer to see its schedule.</source>
        <translation>Seleccione una oferta de préstamo para ver su calendario.</translation>
    </message>
    <message>
        <source>%1: %2 months, total interest %3.</source>
        <translation>%1: %2 meses, intereses totales %3.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] — Quorvex Offers</source>
        <translation>%1[*] — Quorvex Offers</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The offer book has changes that are not saved. Save them first?</source>
        <translation>El libro de ofertas tiene cambios sin guardar. ¿Guardarlos antes?</translation>
    </message>
    <message>
        <source>Open Offer Book</source>
        <translation>Abrir libro de ofertas</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>“%1” cannot be opened.

%2</source>
        <translation>No se puede abrir “%1”.

%2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>Save Offer Book</source>
        <translation>Guardar libro de ofertas</translation>
    </message>
    <message>
        <source>Cannot Save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>The offer book was not saved.

%1</source>
        <translation>El libro de ofertas no se guardó.

%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot Export</source>
        <translation>No se puede exportar</translation>
    </message>
    <message>
        <source>The CSV file was not written: %1.</source>
        <translation>No se escribió el archivo CSV: %1.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Print Deal Sheet</source>
        <translation>Imprimir hoja del trato</translation>
    </message>
    <message>
        <source>New Loan Offer</source>
        <translation>Nueva oferta de préstamo</translation>
    </message>
    <message>
        <source>New Lease Offer</source>
        <translation>Nueva oferta de arrendamiento</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>How the offers were compared</source>
        <translation>Cómo se compararon las ofertas</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::NotesField</name>
    <message>
        <source>This note is %L1 characters long: the first %L2 are shown, read-only, and the whole note is kept.</source>
        <translation>Esta nota tiene %L1 caracteres: se muestran los primeros %L2, solo para lectura, y se conserva la nota completa.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferBook</name>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Eliminar oferta</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>No se puede abrir el archivo: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>No se puede escribir el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferEditor</name>
    <message>
        <source>Offer</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>who made the offer</source>
        <translation>quién hizo la oferta</translation>
    </message>
    <message>
        <source>&amp;Dealer:</source>
        <translation>Conce&amp;sionario:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>Da&amp;te:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>No&amp;tas:</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Trato</translation>
    </message>
    <message>
        <source>The dealer quoted</source>
        <translation>El concesionario indicó</translation>
    </message>
    <message>
        <source>a money factor or rate</source>
        <translation>un factor de dinero o una tasa</translation>
    </message>
    <message>
        <source>a monthly payment</source>
        <translation>una cuota mensual</translation>
    </message>
    <message>
        <source>The dealer &amp;quoted:</source>
        <translation>El concesionario &amp;indicó:</translation>
    </message>
    <message>
        <source>Change Quote</source>
        <translation>Cambiar lo indicado</translation>
    </message>
    <message>
        <source>Fields that cannot be read</source>
        <translation>Campos que no se pueden leer</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Figures of the offer</source>
        <translation>Cifras de la oferta</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Cambiar fecha</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Cambiar unidad</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Lease</source>
        <translation>Arrendamiento</translation>
    </message>
    <message>
        <source>Add an offer with Offer ▸ New Lease Offer or New Loan Offer.</source>
        <translation>Añada una oferta con Oferta ▸ Nueva oferta de arrendamiento o Nueva oferta de préstamo.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Length of loan counted in</source>
        <translation>Duración del préstamo contada en</translation>
    </message>
    <message>
        <source>Contract check</source>
        <translation>Comprobación del contrato</translation>
    </message>
    <message>
        <source>The contract&apos;s lines checked</source>
        <translation>Las líneas del contrato comprobadas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Indicado</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>What the contract&apos;s differences cost</source>
        <translation>Lo que cuestan las diferencias del contrato</translation>
    </message>
    <message>
        <source>Contract (the lease disclosure&apos;s lines, to check)</source>
        <translation>Contrato (las líneas de la hoja de arrendamiento, para comprobar)</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Contrato: %1</translation>
    </message>
    <message>
        <source>if the contract prints it</source>
        <translation>si el contrato la imprime</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Implied money factor: %1</source>
        <translation>Factor monetario implícito: %1</translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferListModel</name>
    <message>
        <source>Offer %1</source>
        <translation>Oferta %1</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>préstamo</translation>
    </message>
    <message>
        <source>lease</source>
        <translation>arrendamiento</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleta</translation>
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
        <translation>Mes</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
</TS>

#pragma once
// Provision data of one employee and its apportionment shares, as the
// classic provision accumulates and records them. The concrete provisions
// derive their own records (vacation, 13th salary) and fill the structure
// lists that sort the events into the month's categories.
#include <string>

// Substituto: the provision data record of the suite's base library — only the members the classic provision
// reads and writes.
class TDadosProvisao {
 public:
  TDadosProvisao() = default;
  virtual ~TDadosProvisao() = default;
  TDadosProvisao(const TDadosProvisao&) = delete;
  TDadosProvisao& operator=(const TDadosProvisao&) = delete;

  // Amounts paid: a record of a concrete provision may adjust what it is
  // given (e.g. while ProporcPagoINSSRat is on).
  virtual void SetPago(double v) { Pago = v; }
  virtual void SetPagoINSS(double v) { PagoINSS = v; }
  virtual void SetPagoFGTS(double v) { PagoFGTS = v; }
  virtual void SetPagoPIS(double v) { PagoPIS = v; }

  // Month's totals of the event categories.
  double SalBase = 0, Adicional = 0, MediaHoraExtra = 0, MediaValorVar = 0;
  // Provision of the month: remuneration, employer INSS, FGTS, PIS.
  double Mes = 0, MesINSS = 0, MesFGTS = 0, MesPIS = 0;
  double Ajuste = 0, AjusteINSS = 0, AjusteFGTS = 0, AjustePIS = 0;
  double Pago = 0, PagoINSS = 0, PagoFGTS = 0, PagoPIS = 0;
  // Paid in the earlier months of the year.
  double PagoDifMes12 = 0, PagoINSSDifMes12 = 0, PagoFGTSDifMes12 = 0, PagoPISDifMes12 = 0;
  // Paid minus provisioned.
  double DiferPgto = 0, DiferPgtoINSS = 0, DiferPgtoFGTS = 0, DiferPgtoPIS = 0;
  // Balances; FGTS and PIS also gather the month's FGTS and PIS events, INSS
  // the accumulated employer INSS.
  double Saldo = 0, SaldoINSS = 0, SaldoFGTS = 0, SaldoPIS = 0;
  double SaldoRemuneracao = 0;

  // Structure-code prefixes of each category, separated by ";".
  std::string EstrutsSalBase, EstrutsAdicional, EstrutsMediaHoraExtra, EstrutsMediaValVar;
  std::string EstrutsFGTS, EstrutsPIS;
  std::string EstrutsSalarioNormal, EstrutsSalarioResc;
  std::string EstrutsUmTerc, EstrutsUmTercResc;
  std::string EstrutsBaseINSSEmpFerias, EstrutsBaseINSSEmpFeriasProcesso;

  // The month's vacation values come from the vacation-receipt events.
  bool TemIntegracaoValorMensalPelaFeriasEvDcto = false;
  // On only while the employer INSS paid of an apportionment entry is added.
  bool ProporcPagoINSSRat = false;
};

// Substituto: the apportionment share of a provision of the suite's base library — one per pair of cost
// centre and other company.
class TDadosProvisaoRateada {
 public:
  TDadosProvisaoRateada() = default;
  virtual ~TDadosProvisaoRateada() = default;
  TDadosProvisaoRateada(const TDadosProvisaoRateada&) = delete;
  TDadosProvisaoRateada& operator=(const TDadosProvisaoRateada&) = delete;

  double CodigoCentroCusto = 0;  // 0 = none
  int CodigoOutEmp = 0;          // 0 = none
  double Mes = 0, MesINSS = 0, MesFGTS = 0, MesPIS = 0;
  double Ajuste = 0, AjusteINSS = 0, AjusteFGTS = 0, AjustePIS = 0;
  double Pago = 0, PagoINSS = 0, PagoFGTS = 0, PagoPIS = 0;
  double DiferPgto = 0, DiferPgtoINSS = 0, DiferPgtoFGTS = 0, DiferPgtoPIS = 0;
  double PagoDifMes12 = 0, PagoINSSDifMes12 = 0, PagoFGTSDifMes12 = 0, PagoPISDifMes12 = 0;
};

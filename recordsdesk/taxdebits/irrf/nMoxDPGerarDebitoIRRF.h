#pragma once
// IRRF debits (DARF) of the payroll: the withheld income tax of IRRFFOLHA
// summed into totals by payment period and grouping, turned into federal
// debits. A total below the minimum DARF value stays open (form 1) and is
// gathered later into a debit that reaches it (form 2), whose key the
// gathered debits keep in CHAVEACUM (company + "|" + key).
//
// TnMoxDPGerarDebitoIRRF holds what every IRRF generation shares;
// TnMoxDPGerarDebitoIRRFFunc loads the totals by employee and grouping.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "recordsdesk/taxdebits/frames/nMoxDPGerarDebitoFed.h"

namespace pl {
class TnClientDataSet;
}

// The payment period (start, end) of a payment date in the generation of
// the debits: the ten-day periods of December 2007, else the month of the
// date (never before the run's start).
std::pair<pl::TDateTime, pl::TDateTime> PeriodoPagamentoIRRF(pl::TDateTime pagamento, pl::TDateTime inicioRodada);
// The period of an IRRF row in the loading: the ten-day periods of December
// 2006 and 2007, the week (Monday to Sunday) before 31/12/2005, else the month.
std::pair<pl::TDateTime, pl::TDateTime> PeriodoTotalIRRF(pl::TDateTime pagamento);
// "Tipo IRRF: ..." of an IRRF type; "" for an unknown one.
std::string TextoTipoIRRF(int tipo);

class TnMoxDPGerarDebitoIRRF : public TnMoxDPGerarDebitoFed {
 public:
  TnMoxDPGerarDebitoIRRF();
  ~TnMoxDPGerarDebitoIRRF() override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;

  // Totals of the run and its payment periods.
  std::unique_ptr<pl::TnClientDataSet> cdsTotal;
  std::unique_ptr<pl::TnClientDataSet> cdsData;

  int GetFormaGeracaoDarf() const { return FFormaGeracaoDarf; }
  int GetTipoGeracao() const { return FTipoGeracao; }
  const std::string& GetOrigemIRRF() const { return FOrigemIRRF; }
  double GetValorMinimoRecolhimento() const { return FValorMinimoRecolhimento; }

 protected:
  void AntesGeracao() override;
  void CarregarPagoDebito() override;
  void ValidarCTR() override {}
  void GerarDebito() override;
  void ExcluirDebito() override;
  void GravarDebito() override;
  void GravarOutros() override;

  // The due date recorded with the debits of a total (company, establishment,
  // tax, variation, period start); the loading fills it.
  std::map<std::tuple<int, int, int, int, double>, pl::TDateTime> FVencimentos;
  // The IRRF rows (contract, origin, sequence) summed into each total (by
  // the total's IdTotal), for the relation of the rows with their debit.
  std::map<int, std::vector<std::tuple<int, int, int>>> FLinhasTotal;

  std::unique_ptr<pl::TnClientDataSet> curRelac;
  std::unique_ptr<pl::TnClientDataSet> curDebitoAcum;
  int FFiltrarData = 0;
  int FFormaGeracaoDarf = 1;
  int FTipoGeracao = 0;
  std::string FIRRFGerado;
  std::string FGerado = "Todos";
  std::string FOrigemIRRF;
  std::string FTipoIRRF;
  std::string FCodigoFuncContr;
  std::string FDarfAcumular;
  double FValorMinimoRecolhimento = 0;

 private:
  std::string ParamTexto(const char* alias) const;
  void AbrirDebitoAcum();
  // The debits of the run's range that are no longer open, read once per
  // GerarDebito for the paid values of every total.
  struct TPago {
    int Estab, Imposto, Variacao;
    double Lcto;
    std::string Chave;
    double Valor, Base;
  };
  std::vector<TPago> FPagos;
  bool FPagosCarregados = false;
  // Debit rows inserted by GerarDebito: their temporary key and their total.
  std::map<int, int> FTotalDoDebito;
  int FProximaChaveTemp = 0;
};

class TnMoxDPGerarDebitoIRRFFunc : public TnMoxDPGerarDebitoIRRF {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  std::string GetChaveOrigemCtr() override;

 protected:
  void AntesGeracao() override;
  void CarregarDados() override;
  std::string GetNomeTabelaValidar() override { return "IRRFFOLHA"; }

 private:
  static const pl::ParamItemDef Form[];
};

// The IRRF withheld from payments to third parties (TERCEIROPGTO, service
// 9051, pTipo 1) or to other companies (OUTRAEMPPGTO.IRRETIDO, pTipo 2) of a
// company, summed by payment month and DARF code of the payment into
// company debits of origin "MOX-IRRF(TERC)" or "MOX-IRRF(OUTEMP)".
class TnMoxDPGerarDebitoIRRFTerc : public TnMoxDPGerarDebitoIRRF {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetChaveOrigemCtr() override;
  // The payments left out for want of a DARF code, in the last run.
  int GetSemCodigo() const { return FSemCodigo; }

 protected:
  void AntesGeracao() override;
  void CarregarDados() override;
  std::string GetNomeTabelaValidar() override { return FTipo == 2 ? "OUTRAEMPPGTO" : "TERCEIROPGTO"; }

 private:
  // The payments of the run with IRRF withheld, one row each.
  std::unique_ptr<pl::TnClientDataSet> Pagamentos() const;
  int FTipo = 1;
  int FSemCodigo = 0;
  static const pl::ParamItemDef Form[];
};

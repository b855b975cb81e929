#pragma once
// The vacation events query: for the employees of one company, the events a
// vacation starting on a given date would pay and how its averages were
// obtained. The receipts are assumed and the vacation calculated in
// simulation inside a transaction that is always undone; only the three
// result tables keep what it found.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/vacation/nMoxFrmConsultaEventoFerias.h"
#include "wagecore/averages/nmoxOConsMedResult.h"

class TmoxOMascEvento;

namespace staffdesk {

class TnMoxDPConsultaEventoFerias : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPConsultaEventoFerias();
  ~TnMoxDPConsultaEventoFerias() override;

  bool PegarEhShowModal() const override { return true; }
  bool PegarOcultarParametros() const override { return true; }
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  void ConsultarEventosFerias();
  void ImprimirRelatorio();
  TnMoxFrmConsultaEventoFerias& Frame() { return *FnFrmConsEv; }

 private:
  int CalcularDiasDireito(pl::TnClientDataSet& pa);
  void CriarParametrosRecibo();
  void PreencherParametrosRecibo(pl::TnClientDataSet& pa, int dias);
  void SimularCalculoFerias(int empresa);
  void CarregarDetalheMedia(int contrato, int evento, pl::TnClientDataSet& ev);
  std::string PegarDescricaoEvento(int evento);
  std::string SQLPeriodosAquisitivos() const;
  void ContratoAlterado();

  std::unique_ptr<pl::TnAviso> FnAviso;
  std::string FHoraCent;
  std::unique_ptr<pl::TnClientDataSet> FCurDescrEvento;
  std::unique_ptr<pl::TParams> FParamsReciboFerias;
  std::unique_ptr<TnMoxFrmConsultaEventoFerias> FnFrmConsEv;
  std::unique_ptr<TmoxOMascEvento> FMascara;
  pl::TDateTime FDataPgtoFerias = 0;
  pl::TDateTime FDataInicialFerias = 0;
  pl::TDateTime FDataInicialPeriodoAquis = 0;
  pl::TDateTime FDataFinalPeriodoAquis = 0;
  bool FPeriodoSimulado = false;
  int FDiasFerias = 0;
  int FPaginaAtiva = 0;
  bool FAlterando = false;
  TnEventoMediaCalculada FEventoMediaCalculada;
  // What CarregarDetalheMedia found for the event row being written.
  int FMeses = 0, FMaior = 0, FDivisor = 0;
  std::string FTipoHoraExtra;
  pl::TDateTime FCompetIni = 0, FCompetFin = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk

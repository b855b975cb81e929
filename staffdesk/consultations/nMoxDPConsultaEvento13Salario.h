#pragma once
// The 13th-salary events query: what an advance or full 13th-salary
// calculation of a competence would pay a company's employees and how its
// averages were obtained. A temporary calculation period is created and
// calculated in simulation inside a transaction that is always undone; only
// the three result tables keep what it found.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/consultations/nMoxFrmConsultaEvento13.h"
#include "wagecore/averages/nmoxOConsMedResult.h"

class TmoxOMascEvento;

namespace staffdesk {

class TnMoxDPConsultaEvento13Salario : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPConsultaEvento13Salario();
  ~TnMoxDPConsultaEvento13Salario() override;

  bool PegarEhShowModal() const override { return false; }
  bool PegarOcultarParametros() const override { return true; }
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  void ConsultarEventos13();
  void ImprimirEventos13();
  // The next-step handler of the pages: parameters, calculation, report.
  void AvancarPagina();
  TnMoxFrmConsultaEvento13& Frame() { return *FnFrmConsEv; }
  int PaginaAtiva() const { return FPaginaAtiva; }

 private:
  void CarregarParametros();
  void CriarPeriodoTemporario(int empresa);
  void CalcularEventos13();
  std::string DescricaoEventoUtil(int evento);

  std::unique_ptr<pl::TnAviso> FnAviso;
  std::unique_ptr<TnMoxFrmConsultaEvento13> FnFrmConsEv;
  std::unique_ptr<TmoxOMascEvento> FMascara;
  pl::TDateTime FCompet = 0;
  int FCodigoPerCalculo = 0;
  int FCodigoTipoCalc = 0;
  std::string FHoraCent;
  std::unique_ptr<pl::TnClientDataSet> FCurDescrEvento;
  std::unique_ptr<pl::TnClientDataSet> FCurEvento;
  TnEventoMediaCalculada FEventoMediaCalculada;
  int FPaginaAtiva = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk

#pragma once
// Batch of the payment-event identifiers (ideDmDev) of a calculation
// period's employees: suggested from masks of the company, contract and
// eSocial registration tokens, shown in a grid for review and saved per
// company, contract and period (the monthly and the termination one).
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

struct TnMoxConstSqlIdeDmDevS1210 {
  // %0:d company, %1:d period; accepts " AND FPC.CODIGOFUNCCONTR ..." appended.
  static std::string PegarSqlGeracaoLoteIdeDmDev();
  // :CODIGOEMPRESA, :CODIGOFUNCCONTR, :CODIGOPERCALCULO bound.
  static std::string PegarSqlDeletarIdeDmDev();
  // The same and :IDEDMDEVMENSAL, :IDEDMDEVRESCISAO bound.
  static std::string PegarSqlInserirIdeDmDev();
};

// The mask with its @CODIGOEMPRESA(n), @CODIGOFUNCCONTR(n) and
// @MATRICULAESOCIAL tokens replaced (the mask upper-cased first).
std::string AplicarMascaraIdeDmDev(const std::string& mascara, int empresa, int contrato,
                                   const std::string& matricula);

// The load and save both forms of the batch share: the grid dataset, the
// parameters read from the panel, the suggestion from the masks and the
// save as one block of statements.
class TnLoteIdeDmDevS1210 {
 public:
  TnLoteIdeDmDevS1210();
  ~TnLoteIdeDmDevS1210();
  // Reads the panel's values (by alias); raises EnParam for a period that
  // is not the company's.
  void LerParametros(const std::function<std::string(const char*)>& param);
  // Fills the grid; false (with the error, the grid emptied when
  // `esvaziarSeRecusado`) when the competence already has S-1200 events.
  bool Carregar(pl::TnAviso& avisos, bool esvaziarSeRecusado);
  // Stores every grid row in one transaction; raises (rolled back) on failure.
  void Salvar(pl::TnAviso& avisos);
  pl::TnClientDataSet& Dados() { return FDados; }
  bool Carregando() const { return FCarregandoDados; }

 private:
  pl::TnClientDataSet FDados;
  std::unique_ptr<pl::TBlockCommand> FBlock;
  bool FCarregandoDados = false;
  int FCodigoEmpresa = 0;
  int FCodigoPerCalculo = 0;
  pl::TDateTime FCompet = 0;
  pl::TDateTime FCompetPgto = 0;
  std::string FCodigoFuncContr;
  std::string FIdeDmDevMensal;
  std::string FIdeDmDevRescisao;
  bool FSubstituirValor = true;
};

// The panel of the batch (both forms).
std::span<const pl::ParamItemDef> ParametrosIdeDmDevS1210();

class TnMoxDPGerareSocialIdeDmDevS1210Cloud : public pl::TnDMDovodOrozacxGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ConfigurarCxGrid() override;
  void ValidarDado() override;
  void Executar() override;

  void ActSalvarProcessoExecute();
  void ActSalvarCloudExecute() { ActSalvarProcessoExecute(); }
  // Discards the pending changes and loads the grid again.
  void ActCancelarExecute();
  pl::TnClientDataSet& nClientDataSet() { return lote_.Dados(); }

 private:
  TnLoteIdeDmDevS1210 lote_;
  std::unique_ptr<pl::TnAviso> FAvisos;
};

}  // namespace staffdesk

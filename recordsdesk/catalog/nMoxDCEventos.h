#pragma once
// Look-ups of the payroll events and event structures: the events, those a
// vacation movement may carry (also filled page by page into a table of
// their own), and the structures shown with their account kind.
#include <memory>
#include <string>
#include <string_view>

#include "recordsdesk/catalog/nMoxCatalogo.h"

namespace recordsdesk {

// The condition of the events a vacation movement may carry (alias t_t).
const std::string& CondicaoEventosFeriasMovim();

class TnMoxDCEvento : public pl::TnDMClientDataSetBasePesqVrozWeb {
 public:
  TnMoxDCEvento() : TnDMClientDataSetBasePesqVrozWeb(MembroCatalogo("TnMoxDCEvento")) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  // The per-company companion of a table: its name and "EMP".
  std::string MontarNomeTabelaVinculadaComEmpresa(std::string_view tabela) const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // Makes the look-up know an event written elsewhere (code, description...).
  void SincroCopiarDados(pl::TnClientDataSet& origem);
};

class TnMoxDCEventoFeriasMovim : public TnMoxDCEvento {
 public:
  // The vacation-movement events, whatever the selection.
  void PrepararSQL() override;
};

// The vacation-movement events, one page at a time, in a table of its own.
class TnMoxDCOFEventoFeriasMovim : public pl::TnDMClientDataSetCadastro {
 public:
  TnMoxDCOFEventoFeriasMovim();
  ~TnMoxDCOFEventoFeriasMovim() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  void DataModuleCreate() override;
  int ChecarPerfCadNaoTrazNada() const { return 2; }
  // Rows ASkip + 1 to ASkip + AFirst (AFirst 0 or less: all after ASkip) of
  // the events that satisfy `AFiltro` (conditions joined by "and"), by code.
  void FetchRegistros(const std::string& AFiltro, const std::string& AOrderBy, const std::string& ATabMaster,
                      const std::string& AMasterFields, const std::string& AIndexFieldNames,
                      const std::string& AAliasMaster, const std::string& AAlias, int AFirst, int ASkip);
  pl::TnClientDataSet& Tabela() { return *tabela_; }
  // The text of the last page's query.
  const std::string& SQLPagina() const { return sqlPagina_; }

 private:
  std::unique_ptr<pl::TnClientDataSet> tabela_;
  std::string sqlPagina_;
};

class TnMoxDCEstrutura : public pl::TnDMClientDataSetCadastro {
 public:
  TnMoxDCEstrutura() : TnDMClientDataSetCadastro(MembroCatalogo("TnMoxDCEstrutura")) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarPrincActionCatalogo(c, l, e);
  }
  // Takes the row of a structure written elsewhere, its description in the
  // look-up's combined form.
  void SincroCopiarDados(pl::TnClientDataSet& origem);
  // "code  . description" for account kind 2, a blank in place of the full
  // stop for the others.
  static std::string TextoEstrutura(std::string_view codigo, int tipoConta, std::string_view descricao);
};

}  // namespace recordsdesk

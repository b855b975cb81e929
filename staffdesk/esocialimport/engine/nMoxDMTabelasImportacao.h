#pragma once
// Substituto: the data modules the import writes the payroll jobs and reads the payroll events through
// (TnMoxDMCargo, TnMoxDMEventoHistorico), and the modules of the staged jobs, provisional jobs and staged
// rubrics (TnmoxDMImpXmlCargoRelac, TnMoxDMImpCargoRascunho, TnmoxDMImpXMLRubricaRelac) — registered by class
// name; each holds the rows of one table in its main dataset, in key order; appended, edited and deleted rows
// reach the table when the updates are applied, in the caller's transaction.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnMoxDMTabelaImportacao : public pl::TnComponent {
 public:
  ~TnMoxDMTabelaImportacao() override;

  // Import mode: the rows come from an import (no questions to the user).
  void SetImportacao(bool v) { importacao_ = v; }
  bool GetImportacao() const { return importacao_; }

  // Opens the rows meeting `filtro` (a condition with :parameters over the
  // table's columns; empty: every row), ordered by the key.
  void Abrir(const std::string& filtro = {}, const pl::Variant& valores = pl::Variant());
  // Opens without reading, when the caller knows the table holds no row of
  // the filter it would give: an empty copy of `modelo`, a dataset this
  // module's Abrir gave. Opened so from the same model before, the module
  // empties its dataset instead of copying the model again.
  void AbrirVazio(pl::TnClientDataSet& modelo);
  bool AbertoVazio() const { return vazio_; }
  // The main dataset; raises while the module is not open.
  pl::TnClientDataSet& cdsPrincipal();

  void Append() { cdsPrincipal().Append(); }
  void Edit() { cdsPrincipal().Edit(); }
  void Delete() { cdsPrincipal().Delete(); }
  // Posts the current row; a new row gets the module's own defaults first.
  void Post();

  // Writes the logged changes, each row by itself: a row that fails is
  // undone alone, counted and its message kept in UltimoErro. Stops with
  // the error once more than `maxErros` rows failed (-1: no limit). The
  // number of rows that failed; with none the change log is cleared.
  int ApplyUpdates(int maxErros = -1);
  // All or nothing: inside a transaction of the caller, which undoes its
  // work (its save point or rollback) when a row fails, the rows are
  // written without a save point each and the first failure raises as the
  // database gave it.
  void SetTudoOuNada(bool v) { tudoOuNada_ = v; }
  const std::string& UltimoErro() const { return ultimoErro_; }

  const std::string& Tabela() const { return tabela_; }

 protected:
  // `colunas`: the columns held (empty: every column of the table);
  // `chave`: the key columns, separated by ";".
  TnMoxDMTabelaImportacao(std::string tabela, std::vector<std::string> colunas, std::string chave);
  // Defaults of a new row, run on its post.
  virtual void PreencherNovaLinha(pl::TnClientDataSet& ds) {}
  // Each open (Abrir, AbrirVazio) starts over: what a module keeps of the
  // rows it gave is cleared here.
  virtual void AoAbrir() {}

 private:
  std::string tabela_;
  std::vector<std::string> colunas_;
  std::string chave_;
  std::unique_ptr<pl::TnClientDataSet> ds_;
  std::string ultimoErro_;
  bool importacao_ = false;
  bool vazio_ = false;
  const pl::TnClientDataSet* modeloVazio_ = nullptr;  // the model of the empty open
  bool tudoOuNada_ = false;
};

// Payroll jobs (CARGO). A new job without code gets the next free
// CODIGOCARGO on post.
class TnMoxDMCargo : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMCargo();

 protected:
  void PreencherNovaLinha(pl::TnClientDataSet& ds) override;
};

// Payroll events (EVENTO) with the fields the automatic rubric relation
// compares, in code order.
class TnMoxDMEventoHistorico : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMEventoHistorico();
};

// Staged jobs (IMPXMLCARGORELAC), key CODIGOEMPRESA;SEQ.
class TnmoxDMImpXmlCargoRelac : public TnMoxDMTabelaImportacao {
 public:
  TnmoxDMImpXmlCargoRelac();
};

// Provisional jobs of the admission import (IMPCARGORASCUNHO).
class TnMoxDMImpCargoRascunho : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMImpCargoRascunho();
};

// Staged rubrics (IMPXMLRUBRICARELAC), key CODIGOEMPRESA;CODRUBR.
class TnmoxDMImpXMLRubricaRelac : public TnMoxDMTabelaImportacao {
 public:
  TnmoxDMImpXMLRubricaRelac();
};

// A module of the table created by class name (a new instance each call);
// freed when the holder goes.
struct TnDMImportacaoCriado {
  explicit TnDMImportacaoCriado(std::string_view classe);
  ~TnDMImportacaoCriado();
  TnDMImportacaoCriado(const TnDMImportacaoCriado&) = delete;
  TnDMImportacaoCriado& operator=(const TnDMImportacaoCriado&) = delete;
  TnMoxDMTabelaImportacao* operator->() const { return dm; }
  TnMoxDMTabelaImportacao& operator*() const { return *dm; }
  TnMoxDMTabelaImportacao* dm = nullptr;

 private:
  pl::TnComponent* componente_ = nullptr;
};

}  // namespace staffdesk

#pragma once
// Data modules of the accounting tables and of their account settings:
// the accounting tables of a group (read only) and the settings stored per
// company (TABCTBEMP) and per company and accounting location
// (TABCTBLOCALCTB). The settings modules keep the rows in a dataset that
// records its changes; ApplyUpdates writes them in one transaction.
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/PrepararDM.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

// TABELACONTABIL rows; prepared with a condition on its columns (the
// screens pass "CodigoGrupoTabelaContabil = N"), ordered by group and table.
class TnMoxDMTabelaContabil : public pl::TnComponent, public pl::TnDMPreparavel {
 public:
  void Preparar(std::string_view modo, std::string_view filtro) override;
  pl::TnClientDataSet& Dados() { return dados_; }
  void Atualizar(std::string_view contexto, int empresa) override;

 private:
  pl::TnClientDataSet dados_{"TabelaContabil"};
  std::string filtro_;
};

// Settings rows of one table, keyed by its key columns.
class TnMoxDMTabCtbBase : public pl::TnComponent {
 public:
  void AfterConstruction() override;
  // Reads the rows again (pending changes are dropped).
  void Abrir();
  bool Aberto() const { return dados_.Active(); }
  pl::TnClientDataSet& Dados() { return dados_; }
  // Writes the changes since the last read or apply; returns the number of
  // errors (the changes are kept when there is any, and nothing is written).
  // More errors than `maxErros` raise the first one.
  int ApplyUpdates(int maxErros = -1);
  const std::string& UltimoErro() const { return ultimoErro_; }
  void Atualizar(std::string_view contexto, int empresa) override;

 protected:
  virtual const char* Tabela() const = 0;
  virtual const char* Chave() const = 0;  // "A;B;C"

 private:
  pl::TnClientDataSet dados_{"TabCtb"};
  std::string ultimoErro_;
};

class TnMoxDMTabCtbEmp : public TnMoxDMTabCtbBase {
 protected:
  const char* Tabela() const override { return "TABCTBEMP"; }
  const char* Chave() const override { return "CODIGOEMPRESA;CODIGOGRUPOTABELACONTABIL;CODIGOTABCTB"; }
};

class TnMoxDMTabCtbLocalCtb : public TnMoxDMTabCtbBase {
 protected:
  const char* Tabela() const override { return "TABCTBLOCALCTB"; }
  const char* Chave() const override {
    return "CODIGOEMPRESA;CODIGOLOCALCTB;CODIGOGRUPOTABELACONTABIL;CODIGOTABCTB";
  }
};

}  // namespace staffdesk

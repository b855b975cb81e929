#pragma once
// "Duplicar Configurações da Empresa": copies the payroll configuration of
// an origin company and branch to a destination company and branch, table
// by table (company, size and tax regime, GPS tables, GPS, branch with its
// employer unions, organograms, accounting locations), inserting the rows
// the destination lacks and, when asked, overwriting those it has. Each
// table is copied in a transaction of its own: a table that fails is left as
// it was and reported, and the next one runs.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

class TnMoxDPDuplicarConfiguracoesEmpresa : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  void DuplicarTabela(int opcao);

 private:
  // Column values of a row to write, by upper-case column name.
  using Valores = std::map<std::string, pl::Variant>;

  void LerParametros();
  void DuplicarEmpresa();
  void DuplicarPorteEmpresa();
  void DuplicarTabelasGPS();
  void DuplicarGPS();
  void DuplicarFilial();
  void DuplicarSindicatosPatronais();
  void DuplicarOrganogramas();
  void DuplicarLocalContabil();

  std::unique_ptr<pl::TnClientDataSet> Abrir(const std::string& tabela, const std::string& condicao);
  // The origin's current row with the replacements, the destination company set.
  Valores ValoresOrigem(const pl::TnClientDataSet& origem, const Valores& trocas) const;
  Valores ValoresGPS(const pl::TnClientDataSet& origem, bool comData) const;
  void Inserir(const std::string& tabela, const Valores& valores);
  // Updates the destination row found by the key columns (`chave`, the
  // values of `destino`'s current row) with the other columns of `valores`.
  void Alterar(const std::string& tabela, const std::vector<std::string>& chave,
               const pl::TnClientDataSet& destino, const Valores& valores);
  // The destination company must hold the GPS table the row refers to.
  void ConferirTabelaGPS(const Valores& valores) const;
  void Notificar(int tipo, const std::string& texto);
  // One table step in a transaction of its own; a failure undoes its rows.
  template <class F>
  void Passo(const char* prefixo, bool regraChaveEstrangeira, F&& passo);

  int FCodigoEmpresaOrigem = 0, FCodigoEstabOrigem = 0, FCodigoEmpresaDestino = 0, FCodigoEstabDestino = 0;
  bool FSobscreverCasoExista = false;
  pl::TDateTime FDataOpcao = 0, FDataInicialGPS = 0;
  std::vector<std::string> FTabelas;
  std::unique_ptr<pl::TnAviso> FAviso;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk

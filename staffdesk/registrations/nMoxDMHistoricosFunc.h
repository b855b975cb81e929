#pragma once
// The registration modules of the contract's leaves and job, schedule and
// place histories in import mode: each reads its fixed-width file
// ("Afastamento.txt", "FuncCargo.txt", "FuncEscala.txt", "FuncLocal.txt")
// through the import manager and stores its rows after the table's checks
// (the contract and the referenced registration exist).
#include <string>
#include <vector>

#include "platform/screens/GerenteImportacao.h"

namespace staffdesk {

class TnMoxDMHistoricoFuncBase : public pl::TnDMImportacaoCadastro {
 public:
  void ValidarLinha(pl::TnValoresLinha& valores) override;

 protected:
  // The referenced registration of a column: table and key, its message.
  struct TnReferencia {
    const char* Coluna;
    const char* Tabela;
    const char* Chave;
    const char* Nome;
    bool PorEmpresa = false;
  };
  virtual std::vector<TnReferencia> Referencias() const { return {}; }
};

class TnMoxDMAfastamento : public TnMoxDMHistoricoFuncBase {
 public:
  std::string Tabela() const override { return "AFASTAMENTO"; }
  std::string ArquivoImportacao() const override { return "Afastamento.txt"; }
  std::vector<pl::TnCampoFixo> CamposImportacao() const override;
  std::vector<std::string> IndiceImportacao() const override;
  void ValidarLinha(pl::TnValoresLinha& valores) override;

 protected:
  std::vector<TnReferencia> Referencias() const override;
};

class TnMoxDMFuncCargo : public TnMoxDMHistoricoFuncBase {
 public:
  std::string Tabela() const override { return "FUNCCARGO"; }
  std::string ArquivoImportacao() const override { return "FuncCargo.txt"; }
  std::vector<pl::TnCampoFixo> CamposImportacao() const override;
  std::vector<std::string> IndiceImportacao() const override;

 protected:
  std::vector<TnReferencia> Referencias() const override;
};

class TnMoxDMFuncEscala : public TnMoxDMHistoricoFuncBase {
 public:
  std::string Tabela() const override { return "FUNCESCALA"; }
  std::string ArquivoImportacao() const override { return "FuncEscala.txt"; }
  std::vector<pl::TnCampoFixo> CamposImportacao() const override;
  std::vector<std::string> IndiceImportacao() const override;

 protected:
  std::vector<TnReferencia> Referencias() const override;
};

class TnMoxDMFuncLocal : public TnMoxDMHistoricoFuncBase {
 public:
  std::string Tabela() const override { return "FUNCLOCAL"; }
  std::string ArquivoImportacao() const override { return "FuncLocal.txt"; }
  std::vector<pl::TnCampoFixo> CamposImportacao() const override;
  std::vector<std::string> IndiceImportacao() const override;

 protected:
  std::vector<TnReferencia> Referencias() const override;
};

}  // namespace staffdesk

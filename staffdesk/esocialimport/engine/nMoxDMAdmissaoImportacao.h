#pragma once
// Substituto: the data modules of the payroll's admission screens that the admission import writes through
// (TnMoxDMFuncContratoPre, TnMoxDMDependenteRascunho, TnMoxDMDadosObrigatoriosAdmissao,
// TnMoxDMDadosNaoObrigatoriosAdmissao, TnMoxDMDadosXMLAdmissao, TnMoxDMeSocialPortabilidade) — registered by
// class name over their tables.
#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"

namespace staffdesk {

class TnMoxDMFuncContratoPre : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMFuncContratoPre();
};

// Provisional dependants; a new row gets the next SEQDEPENDENTE of its contract.
class TnMoxDMDependenteRascunho : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMDependenteRascunho();

 protected:
  void PreencherNovaLinha(pl::TnClientDataSet& ds) override;
  void AoAbrir() override { maiorSeq_ = 0; }

 private:
  int maiorSeq_ = 0;  // opened empty: the greatest SEQDEPENDENTE this module gave
};

class TnMoxDMDadosObrigatoriosAdmissao : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMDadosObrigatoriosAdmissao();
};

class TnMoxDMDadosNaoObrigatoriosAdmissao : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMDadosNaoObrigatoriosAdmissao();
};

class TnMoxDMDadosXMLAdmissao : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMDadosXMLAdmissao();
};

class TnMoxDMeSocialPortabilidade : public TnMoxDMTabelaImportacao {
 public:
  TnMoxDMeSocialPortabilidade();
};

}  // namespace staffdesk

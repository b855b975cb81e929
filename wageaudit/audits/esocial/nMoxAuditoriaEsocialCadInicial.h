#pragma once
// Initial-registration audit of one table under eSocial change control.
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

class TnMoxAuditoriaEsocialCadInicial : public TnMoxAuditoriaBase {
 public:
  explicit TnMoxAuditoriaEsocialCadInicial(std::string tabela) : FTabela(std::move(tabela)) {}
  std::string Descricao() const override { return FTabela; }
  std::string Cadastro() const override { return {}; }
  // Seam: the table audits come with the change-control table list.
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return FTabela; }

 private:
  std::string FTabela;
};

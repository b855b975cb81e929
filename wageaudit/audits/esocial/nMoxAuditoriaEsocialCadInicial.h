#pragma once
// 810: the rows of one table under eSocial change control whose verified
// columns hold a null, one finding per row, with the null columns named by
// their captions and the filter rules the row satisfied.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ledger/ControleFiltro.h"
#include "wageaudit/framework/nMoxAuditoria.h"

class TnMoxAuditoriaEsocialCadInicial : public TnMoxAuditoriaBase {
 public:
  explicit TnMoxAuditoriaEsocialCadInicial(std::string ATabelaAuditoria);
  // The table's caption in the data model; the table name when the model
  // does not know it.
  std::string Descricao() const override;
  // "T" + the table's module prefix + "DM" + the table name.
  std::string Cadastro() const override;
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return FTabelaAuditar; }
  const std::string& TabelaAuditar() const { return FTabelaAuditar; }
  void SetTabelaAuditar(std::string t) { FTabelaAuditar = std::move(t); }
  const std::vector<pl::TnCampoFiltrar>& CamposFiltrar() const { return FCamposFiltrar; }

  // "nKiv", "nArq", "nZor" or "nMox".
  static std::string PegarModulo(std::string_view tabela);
  // True for a scheduling or associative table of the eSocial machinery.
  static bool VerificarTabelaExcecao(std::string_view tabela);
  // The column's caption in the data model; "" when the model lacks it.
  static std::string PegarDescricaoCampo(std::string_view tabela, std::string_view campo);

 private:
  struct TLinha;
  std::vector<std::string> ConfigurarListaCampos() const;
  std::string MontarSQL(const std::vector<std::string>& verificar, const std::vector<std::string>& chave,
                        const pl::TParams& AParams) const;

  std::vector<pl::TnCampoFiltrar> FCamposFiltrar;
  std::string FTabelaAuditar;
};

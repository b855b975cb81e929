#pragma once
// The tax-debit consultation: one tab per kind of debit (federal, state,
// municipal, union, GPS, GPS of outside parties, FGTS, payroll), each over a
// dataset of the opener. From a row the clerk opens the debit's registration
// screen or the credit (payment) screen of its kind, created by class name;
// the row is brought up to date when the screen closes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridpanes/GerenteGrade.h"
#include "platform/core/Variant.h"

namespace gridpanes {

struct TnTipoDebitoConsulta {
  int Codigo;
  const char* Visao;      // view name
  const char* Caption;    // tab caption (the view name with its blanks)
  const char* DataSet;    // opener dataset
  const char* Credito;    // credit screen class
  const char* Tabela;     // table suffix
  const char* Chave;      // key suffix
};
// Codes 1 to 8, in order.
const TnTipoDebitoConsulta* TiposDebitoConsulta();
inline constexpr int kTiposDebitoConsulta = 8;
// The registration class of a row of the kind ("" when none).
std::string ClasseCadastroDebito(int codigo, int tipoDebito);

class TnCtrFMConsultaDebito : public TnFrmDovodOrozaCxGrid {
 public:
  void FormShow();
  void nActCadastroBemExecute() { ExibirCadastroDebito(nullptr); }
  // Rebuilds the tabs from the opener's datasets and its filter "pTipoDebitoFiltro".
  void actConfigurarCxGridExecute();
  void ExibirCadastroDebito(void* sender);
  void ExibirCadastroCredito(void* sender);

  // The focused view (by name), as the clerk left it.
  void SetVisaoFocada(std::string_view nome) { visaoFocada_ = std::string(nome); }
  // The installation's personalisation reports its establishment option.
  static bool& PersonalizacaoPorEstabelecimento();
  // "SituacaoDebito" of table "Debito" + suffix for the company and the key
  // column = key (Null when none); the database by default.
  using TnLerSituacao = std::function<pl::Variant(const std::string& tabela, const std::string& colunaChave,
                                                  int empresa, std::int64_t chave)>;
  static TnLerSituacao& LerSituacaoDebito();

 protected:
  bool DataSetPrincipalObrigatorio() const override { return false; }
  void Configurar() override;
  void ConfigurarGerente() override;

 private:
  // The kind (1 to 8) of the focused view; 0 when none.
  int TipoFocado() const;
  std::string visaoFocada_;
};

}  // namespace gridpanes

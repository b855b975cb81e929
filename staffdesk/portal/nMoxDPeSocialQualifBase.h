#pragma once
// Base of the cadastral qualification screens: the person cursor over
// employees and third parties, the rule that decides whether a person can be
// qualified, the page form of its values and the storage of a result in
// ESOCIALQUALIF / ESOCIALQUALIFTERC (the person's row of the day and any
// pending row are dropped first).
#include <array>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace staffdesk {

inline constexpr const char* kContratoFuncionario = "Contrato de Funcionário";
inline constexpr const char* kContratoTerceiro = "Contrato de Terceiro";

// Result status of a qualification row.
enum TnStatusQualif { sqSemDivergencia = 1, sqDivergencia = 2, sqPendente = 3 };

// One row of the person cursor, in its column order.
struct TnPessoaQualifCur {
  std::string Cpf;
  std::string Pis;
  std::string Nome;
  pl::TDateTime DataNasc = 0;  // 0: none
  bool CpfNulo = true, PisNulo = true, NomeNulo = true;
  int CodigoPessoa = 0;
  std::string TipoContrato;
  bool EhFuncionario() const { return TipoContrato == kContratoFuncionario; }
};

// The 17 return codes in the statements' order (positions 2 to 18).
using TnCodigosQualif = std::array<int, 17>;

class TnMoxDPeSocialQualifBase : public pl::TnDMDovodOroza {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

  // The where-clauses of the parameter selection.
  std::string PegarParamFuncPessoa() const;
  std::string PegarParamTerceiro() const;
  static std::string PegarSqlFuncPessoa();
  static std::string PegarSqlTerceiro();

  // Builds and reads the person cursor of the selection ("pCadastros").
  virtual void PreparaCursor();
  virtual bool PodeQualificar(const TnPessoaQualifCur& p) const;
  // The page form of the cursor column `coluna` (0 CPF .. 5 contract kind).
  virtual std::string ProcessarValor(const TnPessoaQualifCur& p, int coluna) const;

  const std::vector<TnPessoaQualifCur>& Pessoas() const { return FPessoas; }

 protected:
  // Adds the delete and insert of one person's row to the batch written by
  // GravarQualificacoes; `data` 0 takes FDataArquivo, or today.
  void AdicionarQualificacao(const TnPessoaQualifCur& p, const TnCodigosQualif& codigos,
                             const std::string& obs, int status, pl::TDateTime data = 0);
  // Runs the collected deletes, then the inserts, in the open transaction.
  void GravarQualificacoes();
  void DescartarQualificacoes();
  pl::TDateTime DataGravacao(pl::TDateTime data) const;
  bool ParamExiste(std::string_view alias) const;
  bool Importacao() const;

  pl::TDateTime FDataArquivo = 0;
  std::vector<TnPessoaQualifCur> FPessoas;

 private:
  std::vector<std::vector<pl::Variant>> FDelFunc, FDelTerc, FInsFunc, FInsTerc;
};

// The qualification status of a set of return codes: 1 all zero, else 2.
int StatusDosCodigos(const TnCodigosQualif& codigos);

}  // namespace staffdesk

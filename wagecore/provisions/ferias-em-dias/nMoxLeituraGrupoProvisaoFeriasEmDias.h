#pragma once
// The vacation provision in days calculates its employees in groups, each
// under its own CLCFOLHA rows, and reads a cursor of the employee's own rows
// (receipts, terminations, apportionment, earlier balances…) for every
// acquisition period. While a group is in hand such a statement is read once
// for all the group's contracts; each acquisition period then takes the rows
// of its contract and key values, in the order the statement gives them.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace pl {
class TParams;
}
class TCalculoContainer;

class TnMoxLeituraGrupoProvisaoFeriasEmDias {
 public:
  // A key column of the group's reading: the column compared with the
  // parameter (`coluna = :parametro`, or >= or <=, and only there; the column
  // never null), each contract's rows then chosen by the comparison.
  enum class TComparacao { Igual, MaiorOuIgual, MenorOuIgual };
  struct TChave {
    std::string coluna;
    std::string parametro;
    TComparacao comparacao = TComparacao::Igual;
  };
  // How a statement is read for the group: the alias of the first table of
  // its FROM, whose CODIGOEMPRESA and CODIGOFUNCCONTR are compared with the
  // two parameters (in the AND chain of its WHERE), and the other key
  // columns. A statement of one SELECT, whose ORDER BY, if any, decides the
  // order of each contract's rows.
  struct TLeituraGrupo {
    std::string alias;
    std::string parametroEmpresa;
    std::string parametroContrato;
    std::vector<TChave> chaves;
    // The statement takes its first row ({LIMIT(1)}, its order deciding
    // among the contract's rows): the first of the rows chosen.
    bool primeira = false;
    // Parameters replaced in the group's text by an expression (the
    // statement then reads, for each contract, a superset of the rows any
    // value of theirs gives), and the reading then only tells which
    // contracts have no row: those get the empty cursor, the others read the
    // database.
    std::vector<std::pair<std::string, std::string>> trocas{};
    bool soVazio = false;
    // With soVazio, for a statement TextoDoGrupo cannot rewrite (its
    // contract compared inside a derived table): the group's text, written
    // as TextoDoGrupo would give it (GRUPO_EMPRESA and GRUPO_CONTRATO, then
    // the statement's own columns; :GRUPO_IDCALCULO and the statement's
    // other parameters).
    std::string textoDoGrupo{};
  };

  // One reader per group of a run, for the employees of `container`: the
  // readings are kept until it goes. The group's readers reach it through
  // Ativa while it lasts.
  explicit TnMoxLeituraGrupoProvisaoFeriasEmDias(const TCalculoContainer& container);
  ~TnMoxLeituraGrupoProvisaoFeriasEmDias();
  TnMoxLeituraGrupoProvisaoFeriasEmDias(const TnMoxLeituraGrupoProvisaoFeriasEmDias&) = delete;
  TnMoxLeituraGrupoProvisaoFeriasEmDias& operator=(const TnMoxLeituraGrupoProvisaoFeriasEmDias&) = delete;
  // The reader of `container`'s group, or null.
  static TnMoxLeituraGrupoProvisaoFeriasEmDias* Ativa(const TCalculoContainer& container);

  // The group's IDCALCULO in CLCFOLHA while a group is in hand, else 0.
  void SetIdGrupo(std::function<int()> idGrupo) { FIdGrupo = std::move(idGrupo); }

  // Opens or refreshes `cursor` with `sql` and `params`, as
  // RefreshSQL/ExecutarSQL would: with a group in hand from the group's one
  // reading of the statement, else from the database.
  void Carregar(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql, const pl::TParams& params,
                const TLeituraGrupo& grupo);

  // The text that reads `sql` for every contract of a group: the company, the
  // contract and the key columns first (in that order, also first in its
  // order), then the statement's own columns; the parameters of the company,
  // contract and keys taken from CLCFOLHA and the rows, the rest kept, and
  // :GRUPO_IDCALCULO the group's id.
  static std::string TextoDoGrupo(const std::string& sql, const TLeituraGrupo& grupo);
  // A new cursor of `sql` with `params`: from the reader of `container`'s
  // group when there is one, else from the database.
  static std::unique_ptr<pl::TnClientDataSet> Abrir(const TCalculoContainer& container, const std::string& sql,
                                                    const pl::TParams& params, const TLeituraGrupo& grupo);

 private:
  struct TLeitura {
    std::string texto;                 // the group's text
    std::vector<pl::Variant> valores;  // the parameters left in it
    std::vector<pl::TFieldDef> colunas;
    // Each row's key values and the statement's own columns, by contract.
    std::map<std::pair<int, int>, std::vector<std::pair<std::vector<pl::Variant>, std::vector<pl::Variant>>>> linhas;
  };
  // The group's reading of `sql` with the values of its first use; null for
  // other values.
  const TLeitura* Ler(const std::string& sql, const pl::TParams& params, const TLeituraGrupo& grupo, int idGrupo);

  // Whether the contract is one of the group's (read once per group).
  bool NoGrupo(int idGrupo, int empresa, int contrato);

  std::function<int()> FIdGrupo;
  int FIdContratos = 0;
  std::set<std::pair<int, int>> FContratos;
  int FIdLido = 0;                          // the group the readings below belong to
  const TCalculoContainer& FContainer;
  TnMoxLeituraGrupoProvisaoFeriasEmDias* FAnterior = nullptr;  // the next reader of the thread's chain
  std::map<std::string, TLeitura> FLidas;  // by the statement's text
};

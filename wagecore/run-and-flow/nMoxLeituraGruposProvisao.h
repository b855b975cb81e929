#pragma once
// The vacation provision in days calculates its employees in groups, each
// under its own CLCFOLHA rows. A cursor of the employees' registers (scale,
// salary, post, place, union…) read per group reads its whole table each
// time on Firebird, whose plans walk the register and look the contract up
// in CLCFOLHA. While the run lasts, such a cursor is read once for all the
// run's contracts and each group takes its own contracts' rows from it: the
// same rows, in the same order, as the group's own reading.
// A cursor whose rows name no contract but are reached from the contracts
// through a key (schedules, working hours, branches) is read once too, with
// what ties each contract to its keys; the group takes the rows of its own
// contracts' keys. A statement that names no group (the company's unions)
// is read once and each group takes a copy of its rows.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pl {
class TnClientDataSet;
class TParams;
class Variant;
}
class TmoxOCalculo;

class TnLeituraGruposProvisao {
 public:
  using TAbrir = std::function<std::unique_ptr<pl::TnClientDataSet>(const std::string& texto)>;

  // Active for `calculo` until destroyed (one provision run at a time).
  explicit TnLeituraGruposProvisao(const TmoxOCalculo& calculo);
  ~TnLeituraGruposProvisao();
  TnLeituraGruposProvisao(const TnLeituraGruposProvisao&) = delete;
  TnLeituraGruposProvisao& operator=(const TnLeituraGruposProvisao&) = delete;

  // The one of `calculo`'s run, or null.
  static TnLeituraGruposProvisao* Ativa(const TmoxOCalculo& calculo);

  // The group in hand: its id in CLCFOLHA, the run's id and its contracts
  // (company, contract). 0 as the group's id: no group in hand.
  void DefinirGrupo(int idGrupo, int idRun, std::set<std::pair<int, int>> contratos);

  // The group's rows of the cursor `nomeCursor` whose final text is
  // `texto`, read with `valores`: from the run's reading of the same text
  // and values when the cursor is one of the registers' ones; otherwise
  // `abrir(texto)`.
  std::unique_ptr<pl::TnClientDataSet> Abrir(const std::string& texto, const std::string& nomeCursor,
                                             const std::vector<pl::Variant>& valores, const TAbrir& abrir);

  // A step from the group's contracts to the keys of a cursor's rows: the
  // first step's rows name their contract (CODIGOEMPRESA, CODIGOFUNCCONTR)
  // and give the keys in the fields `para`; a later step's row whose fields
  // `de` hold a key of the step before gives the keys in its fields `para`.
  // Field lists as "A;B".
  struct TPasso {
    std::string texto;
    std::string de, para;
  };
  // Each opening of `texto` in a group takes the run's rows whose fields
  // `campos` hold a key the group's contracts reach through `passos` (the
  // texts with the group's id, as `texto`). For cursors whose rows are the
  // same whichever contract reaches their key, in an order that the key
  // fields and the rows' own decide.
  void Vincular(const std::string& texto, const std::string& campos, std::vector<TPasso> passos);
  // The rows of `texto` with `valores`, a statement that does not depend on
  // the group and reads tables the run does not write: read once, each
  // opening a copy.
  std::unique_ptr<pl::TnClientDataSet> AbrirMesmasLinhas(const std::string& texto,
                                                         const std::vector<pl::Variant>& valores, const TAbrir& abrir);

  // The text read for the whole run in place of the group's one, or empty
  // when the group's id is not where the text compares IDCALCULO.
  static std::string TextoDoRun(const std::string& texto, int idGrupo, int idRun);
  // The cursors read once per run: registers the calculation never writes,
  // each row of one contract with its CODIGOEMPRESA and CODIGOFUNCCONTR.
  static bool CursorDoRun(const std::string& nomeCursor);
  // The cursors whose rows of a group are among those of the run: the
  // group's CLCFOLHA rows joined to tables the run does not write, with no
  // aggregate over them and no NOT EXISTS of them. The run's text is read
  // once: when it has no rows, no group has any and each takes an empty
  // cursor; otherwise each group reads its own.
  static bool CursorContidoNoRun(const std::string& nomeCursor);

 private:
  struct TLeitura {
    std::vector<pl::Variant> valores;
    std::unique_ptr<pl::TnClientDataSet> linhas;
    std::vector<std::pair<int, int>> contratos;  // each row's, in the rows' order
    std::map<std::pair<int, int>, std::vector<int>> linhasDoContrato;  // each contract's rows' positions
    std::string indice;                          // the reading's index fields
    bool registrarAlteracoes = false;
    bool porContrato = false;  // read as rows naming their contract
    bool comLinhas = false;    // of a cursor contained in the run's: its rows were let go
  };
  struct TVinculo {
    std::string campos;
    std::vector<TPasso> passos;
  };
  // The run's reading, or one without rows when they do not name their contract.
  static TLeitura Ler(std::unique_ptr<pl::TnClientDataSet> ds);
  // The run's reading of `textoRun` with `valores`, read on first use;
  // `porContrato`: one whose rows name their contract.
  TLeitura& LeituraDoRun(const std::string& textoRun, const std::vector<pl::Variant>& valores, bool porContrato,
                         const TAbrir& abrir);
  // A cursor contained in the run's: an empty one when the run's reading has
  // no rows, otherwise null (the group reads its own).
  std::unique_ptr<pl::TnClientDataSet> VazioDoRun(const std::string& textoRun, const std::vector<pl::Variant>& valores,
                                                  const TAbrir& abrir);
  // The group's rows of a reading whose rows name their contract.
  std::unique_ptr<pl::TnClientDataSet> DoGrupo(const TLeitura& leitura) const;
  // Through the group's contracts and `vinculo`, the group's rows of the
  // run's reading of `texto`; null when a text cannot be read for the run.
  std::unique_ptr<pl::TnClientDataSet> PorVinculo(const std::string& texto, const std::vector<pl::Variant>& valores,
                                                  const TVinculo& vinculo, const TAbrir& abrir);
  const TmoxOCalculo& FCalculo;
  int FIdGrupo = 0;
  int FIdRun = 0;
  std::set<std::pair<int, int>> FContratos;
  std::map<std::string, std::vector<TLeitura>> FLeituras;  // by the run's text
  std::map<std::string, TVinculo> FVinculos;               // by the group's text
};

// `abrir(texto)`, or the group's rows of the run's reading while `calculo`
// runs a group of the vacation provision in days.
// The values a cursor is read with, as a list (a parameter's name before its value).
std::vector<pl::Variant> ValoresDaLeitura(const pl::Variant& valores);
std::vector<pl::Variant> ValoresDaLeitura(const pl::TParams* params);
std::unique_ptr<pl::TnClientDataSet> AbrirNoGrupo(const TmoxOCalculo& calculo, const std::string& texto,
                                                  const std::string& nomeCursor,
                                                  const std::vector<pl::Variant>& valores,
                                                  const TnLeituraGruposProvisao::TAbrir& abrir);

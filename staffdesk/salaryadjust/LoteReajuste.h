#pragma once
// A draft batch of salary adjustments (REAJUSTESALCONF) in a screen's grid,
// shared by the agreement and the percentage adjustment screens: the rows of
// one batch with their next salary sequence, the clerk's edits, the three
// tool buttons "Atualizar Rascunho", "Efetivar Reajustes" and "Excluir
// Rascunho", the per-company counts in the screen's notices and the question
// before leaving a batch not yet made effective.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Aviso.h"

namespace pl {
class TnDMDovodOroza;
class TnFrmVisual;
}  // namespace pl

namespace staffdesk {

// Makes a teacher's class-type row of a draft grid effective (the grid's
// current row): the contract's salary row of the date keeps the salary in
// force, written when the contract has none there yet (`temSalario` false,
// with `descricao`), and the class type takes the adjusted value
// (SalarioAtual). Runs at once, in the caller's transaction.
void EfetivarTipoAulaRascunho(const pl::TnClientDataSet& g, bool temSalario, std::string_view descricao);
// The words of a draft row that replaces the salary its contract already had
// at the row's date (`anterior`, written before this effectuation).
std::string SalarioDaDataSubstituido(const pl::TnClientDataSet& g, double anterior);

class TnLoteReajuste {
 public:
  TnLoteReajuste(pl::TnDMDovodOroza& tela, pl::TnAviso& aviso);
  TnLoteReajuste(const TnLoteReajuste&) = delete;
  TnLoteReajuste& operator=(const TnLoteReajuste&) = delete;

  // --- what differs between the screens -------------------------------------------
  bool AdmissaoNoEfeito = false;      // an effect date before admission becomes the admission (new batch)
  bool EditaParcelas = false;         // advance and complement are typed too
  bool PermiteExcluirLinha = false;   // a row may be deleted from the batch
  bool LimpaEfeitoSemMotivo = false;  // a typed effect date is cleared for motives that take none
  pl::TDateTime DataDescricao = 0;    // date of the salary description of new rows
  std::function<void()> Recarregar;               // the screen's load of its batch
  std::function<void()> AposExcluirLote;          // after the batch was deleted
  std::function<void(bool)> AoAlterar;            // the screen's pending-changes flag

  pl::TnClientDataSet& Dados() { return dados_; }
  void CriarCampos();
  void ConfigurarGrade(pl::TnFrmVisual& form);
  void CriarBotoes(pl::TnFrmVisual& form);

  // The rows of batch `lote` of agreement `dissidio` (0: a percentage batch)
  // for the selected companies ("" all); `efeito` the panel's effect date (0
  // none); `loteEscolhido` when the batch was chosen on the panel.
  void Carregar(int dissidio, int lote, std::string_view empresas, pl::TDateTime efeito, bool loteEscolhido);
  // The next salary sequences (TnUtilSalario::ListaProximaSeq) of every
  // contract the next Carregar shows, read by the caller with nothing written
  // to FUNCSALARIO since: that load reads none of its own.
  void UsarSequencias(std::unique_ptr<pl::TnClientDataSet> lista) { sequencias_ = std::move(lista); }
  // The rows the next Carregar shows instead of reading the batch (with the
  // columns of the batch query, as it would read them), and the
  // descriptions of the salaries in force at DataDescricao of their
  // contracts (company -> contract -> text), which the first Efetivar of that
  // load uses instead of reading them: a generation hands over the rows it
  // has just written and what it read with them.
  void UsarRascunho(std::unique_ptr<pl::TnClientDataSet> linhas, std::map<int, std::map<int, std::string>> descricoes) {
    rascunho_ = std::move(linhas);
    descricoesRascunho_ = std::move(descricoes);
  }
  void Gravar(bool efetivacao);
  void Efetivar();
  void Excluir();
  bool PossuiAlteracao();
  void AtualizarActions();
  bool ConfirmaAlteracoes();
  bool MotivoUsaDataEfeito(int motivo);

 private:
  void BeforePost(pl::TnClientDataSet& ds);
  void ExcluirLinha(pl::TnClientDataSet& ds);
  void IniciarAviso(std::string_view titulo, int tipo);
  void ContarRegistro(int operacao, bool final);
  // The edited rows' updates, inside the caller's transaction; true when
  // there was nothing to save (asked only outside an effectuation).
  bool GravarEdicoes(bool efetivacao);
  // The grid and the notices after the edits' commit.
  void AposGravar(bool efetivacao, bool vazio);
  int ContarFiltro(std::string_view filtro);
  void Alterado(bool v) {
    if (AoAlterar) AoAlterar(v);
  }
  pl::TBlockCommand& Block();

  pl::TnDMDovodOroza& tela_;
  pl::TnAviso& aviso_;
  pl::TnClientDataSet dados_{"cdsResultado"};
  std::unique_ptr<pl::TBlockCommand> block_;
  std::unique_ptr<pl::TnClientDataSet> sequencias_;  // for the next Carregar only
  std::unique_ptr<pl::TnClientDataSet> rascunho_;    // for the next Carregar only
  std::map<int, std::map<int, std::string>> descricoesRascunho_;  // for the next Carregar only
  std::map<int, std::map<int, std::string>> descricoesCarga_;     // of the rows loaded, until an Efetivar
  std::map<int, int> tipoAlteracao_;
  bool valorAlterado_ = false;  // an amount of the row in hand changed
  int FQtdRegistro = 0;
  int FCodigoEmpresaReajuste = 0;
};

}  // namespace staffdesk

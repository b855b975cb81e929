#pragma once
// The common ground of the screens that persist staged eSocial import rows
// into the payroll: an in-memory grid with a status and a tick column, the
// tick rules by status, one database transaction for the picked items on
// the shared connection (each item under a save point of its own), the error line of a failed item, the closing line of
// the run and a reload; the eSocial transaction of an item, found by its
// receipt or recorded anew.
//
// A screen derives from TnMoxDPPersistenciaImpXMLBase, names its dataset,
// adds its columns (CriarCampos), fills the grid (CarregarLinhas, setting
// STATUS of each row before it is posted) and writes one item
// (PersistirItem, under the item's save point; raise to fail the item).
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/esocialimport/persistence/nMoxGerenciadorSelecionador.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace pl {
class TBlocoSequencia;
class TnDMConexao;
class TnGradeTela;
class TTransacao;
}

namespace staffdesk {

// What a save run tells the grouped write of its rows (GravarItensEmGrupo).
struct TAcoesGravacaoEmGrupo {
  // The current row is to be written.
  std::function<bool()> tomar;
  // The row's company and contract, and its receipt when it has one (else
  // empty): a row of either still waiting sends the group first, so it
  // reads what the earlier one left.
  std::function<std::pair<int, int>()> contrato;
  std::function<std::string()> recibo;
  // Optional: false skips the row; raising keeps the rows written so far
  // (the group is sent and the transaction committed) and raises on.
  std::function<bool()> podeGravar;
  // Writes the row; false undoes it silently. Raises on failure.
  std::function<bool()> gravar;
  // Optional: the row's writes went well (they may still fail in the group).
  std::function<void()> gravado;
  // The row's writes failed at once, its save point undone; the cursor on it.
  std::function<void(const std::exception&)> falhou;
  // A kept row undone when its group was sent, with its contract; the cursor
  // on it.
  std::function<void(const std::string& mensagem, const std::pair<int, int>& contrato)> desfeito;
};

// Writes the rows `acoes.tomar` takes, each under a save point of its own
// inside `t` (a failing row is undone alone); with `emGrupo` their writes
// go to the server many rows at a time (pl::TGrupoGravacao). The receipts'
// transactions recorded by a row are kept with it and forgotten when it is
// undone. `gravados` and `falhas` count the rows kept and failed as they
// go (the callbacks may read them). Sends what waits before returning; `t`
// is left to the caller.
void GravarItensEmGrupo(pl::TnDMConexao* con, pl::TTransacao& t, bool emGrupo, pl::TnClientDataSet& linhas,
                        TnTransacoesPorRecibo& recibos, const TAcoesGravacaoEmGrupo& acoes, int& gravados,
                        int& falhas);

class TnMoxDPPersistenciaImpXMLBase : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  TnMoxDPPersistenciaImpXMLBase();
  ~TnMoxDPPersistenciaImpXMLBase() override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // Clears the message tree, runs the panel, loads the grid.
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override { Executar(); }
  void Hide() override {}

  // The save run ("Gravar" and the grid's save action).
  void PersistirSelecionados();
  // Empties and refills the grid (controls off meanwhile).
  void Carregar();

  pl::TnClientDataSet& Linhas() { return linhas_; }
  const pl::TnClientDataSet& Linhas() const { return linhas_; }
  TnMoxGerenciadorSelecionador& Selecionador() { return *FGerenciadorSelecionador; }
  // The grid of the form (after configuration).
  pl::TnGradeTela& Grade();

  // A receipt that is empty or "0" (a plain event file) is no receipt.
  static bool TemRecibo(const std::string& recibo);
  // The code of the transaction that carries this receipt; 0 when none or
  // when it is no receipt.
  static std::int64_t PegarTransacaoPorRecibo(const std::string& recibo);

  // The current row's values.
  int Inteiro(const char* campo) const;
  std::string Texto(const char* campo) const;

  // Items picked and failed in the last run.
  int ItensEscolhidos() const noexcept { return escolhidos_; }
  int ItensComFalha() const noexcept { return falhas_; }

 protected:
  // --- what each screen gives ------------------------------------------------------
  virtual const char* NomeDataSet() const = 0;
  virtual const char* CaptionGrade() const = 0;
  // "A;B": the columns that find a grid row.
  virtual const char* CamposChave() const = 0;
  // The dataset's index (default: the key columns).
  virtual const char* CamposIndice() const { return CamposChave(); }
  // The screen's columns, between SELECIONADO (first) and STATUS, SELECAO
  // (last), which the base adds.
  virtual void CriarCampos(pl::TnClientDataSet& ds) = 0;
  virtual void ConfigurarGrade(pl::TnGradeTela& g) {}
  // Appends the rows, each posted with PostarLinhaCarregada.
  virtual void CarregarLinhas() = 0;
  // Runs before every post of a grid row, those of the load included.
  virtual void AntesPostarLinha() {}
  // A cell of the grid is about to take a value (after the tick rule).
  virtual void AntesAlterarCampo(pl::TField& campo, const pl::Variant& valor) {}
  // True while the grid is being filled.
  bool Carregando() const noexcept { return carregando_; }
  // True while the grid is filled again at the end of a save run.
  bool RecarregandoAposGravar() const noexcept { return recarregando_; }
  // Statuses that may be ticked (a status that may not is unticked at once;
  // a file of the host that ticks one is refused).
  virtual bool PodeSelecionar(int status) const { return status == 2; }
  // Statuses ticked on load.
  virtual bool SelecionadoAoCarregar(int status) const { return status == 2; }
  // A tick that needs the clerk's word (e.g. a duplicate): false unticks.
  virtual bool ConfirmarSelecao(int status) { return true; }
  // The name shown for a status (used in the refusal of a tick).
  virtual std::string NomeStatus(int status) const { return std::to_string(status); }
  // Before the first and after the last item of a run (the latter also
  // when the run fails).
  virtual void AntesPersistir() {}
  virtual void DepoisPersistir() {}
  // Writes the current row, under its save point. Raise to fail it (only
  // the row is undone).
  virtual void PersistirItem() = 0;
  // The current row's item was written and kept (its save point released).
  virtual void ItemPersistido() {}
  // True: the items' writes may go to the server many items at a time
  // (PostgreSQL); an item whose writes fail there is undone alone and
  // reported then, after ItemDesfeito. An item of a contract or receipt whose
  // writes still wait sends them first.
  virtual bool GravarEmGrupo() const { return false; }
  // The current row's item, kept before, was undone (its writes failed at
  // the server): what the screen kept of it goes.
  virtual void ItemDesfeito() {}
  // The error line of a failed item.
  virtual std::string TextoFalha(const std::string& mensagem) const {
    return "Ocorreram problemas ao persistir os dados: " + mensagem;
  }
  // The web process takes the rows whose SELECAO is set.
  virtual bool ModoWeb() const;

  // --- the eSocial transaction of the current row ----------------------------------
  virtual pl::TneSocialEvento EventoTransacao() const { return pl::TneSocialEvento::neNenhum; }
  // The date of a new transaction (ESOCIALTRANSACAO.DATA), which the
  // periodic events' look-ups read as their competence; 0: today.
  virtual pl::TDateTime DataTransacao() const { return 0; }
  virtual std::string PegarOrigem() const { return {}; }
  // The layout version written in the transaction (default: ESOCIALVERSAO).
  virtual int VersaoTransacao() const;
  // The event's data row of the new transaction; the writer's result (1
  // when written).
  virtual std::int64_t GravarDadosTransacao(std::int64_t codigo) { return 1; }
  // The receipts whose transactions the run looks up, read once for the
  // run after AntesPersistir (default: NRRECIBO of the picked rows, when the
  // grid has it); `escolhido` tells whether the current row is picked.
  virtual std::vector<std::string> RecibosDaExecucao(const std::function<bool()>& escolhido);
  // The transaction of the receipt, or a new one. Raises when a writer did
  // not write its row, so the item is rolled back.
  std::int64_t PegarCodigoTransacao(const std::string& recibo);
  // A new transaction for the current row: its code, 0 when a writer did
  // not write.
  std::int64_t InserirNovaTransacao(const std::string& recibo);
  // A new transaction of `evento` ("S-1210") of the company, processed,
  // with the receipt when there is one and DATA `data` (0: today), without
  // its data row; its code, 0 when it was not written.
  std::int64_t InserirTransacaoProcessada(int empresa, const std::string& evento, const std::string& recibo,
                                          pl::TDateTime data);
  // The S-1210 of the worker (CPF digits) and competence that a staged
  // payment came in: the transaction already there (by its receipt, or the
  // one of its key that still counts), else a new processed one with its
  // data row. eSocial holds it: a new generation must not send it again.
  std::int64_t GravarTransacaoS1210Importada(int empresa, const std::string& cpf, pl::TDateTime compet,
                                             const std::string& recibo);

  // Posts the row being appended by the load: SELECIONADO from STATUS.
  void PostarLinhaCarregada();

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* FWizardControl = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> FGerenciadorSelecionador;

 private:
  void ValidarSelecao(pl::TField& campo, const pl::Variant& valor);
  void DepoisSelecao(pl::TField& campo);

  bool carregando_ = false;
  bool recarregando_ = false;
  bool validando_ = false;
  // The companies' eSocial environments, read once per save run.
  bool emExecucao_ = false;
  TnAmbientesPorEmpresa ambientes_;
  // The transactions of the run's receipts and a block of transaction codes.
  TnTransacoesPorRecibo recibos_;
  std::unique_ptr<pl::TBlocoSequencia> codigos_;
  int escolhidos_ = 0;
  int falhas_ = 0;
};

}  // namespace staffdesk

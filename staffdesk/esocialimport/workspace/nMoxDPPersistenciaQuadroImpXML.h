#pragma once
// The frame of the work area's screens that persist staged eSocial rows: an
// in-memory grid with a tick column (SELECIONADO), a status and the web
// selection (SELECAO), the wizard hooks, the tick rule by status, the
// save run over the ticked rows (one transaction for the run, each row under
// a save point of its own, a notice per failed row and the closing line) and the eSocial transaction of a row,
// found by its receipt or recorded anew.
//
// A screen names its dataset and columns (DefinirCampos), fills the grid
// (CarregarLinhas, each row posted with PostarLinha) and writes one row
// (GravarLinha, under the row's save point).
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"
#include "staffdesk/esocialimport/persistence/nMoxGerenciadorSelecionador.h"

namespace pl {
class TBlocoSequencia;
class TnAviso;
class TnGradeTela;
}  // namespace pl

namespace staffdesk {

// Row statuses of the grids.
enum TnStatusPersistenciaImpXML : int {
  spNaoRelacionado = 1,
  spImportar = 2,
  spDuplicado = 3,
  spImportado = 4,
};

class TnMoxDPPersistenciaQuadroImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  TnMoxDPPersistenciaQuadroImpXML();
  ~TnMoxDPPersistenciaQuadroImpXML() override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  void SetControl(pl::IWizardControl* controle) override;
  void Show() override { Executar(); }
  void Hide() override {}

  // Persists the ticked rows (the "Gravar" action).
  void GravarSelecionados();
  pl::TnClientDataSet& Linhas() { return linhas_; }
  // The origin text of the transaction of the current row.
  std::string PegarOrigem() const;
  // The name STATUS shows for a value (the number itself when none).
  std::string NomeStatus(int status) const;
  // The dictionary the grid shows STATUS through.
  std::string DicionarioStatus() const;

 protected:
  struct TnCampoQuadro {
    const char* nome;
    pl::TFieldType tipo;
    int tamanho;
  };

  // --- what each screen gives ------------------------------------------------------
  virtual const char* NomeDataSet() const = 0;
  // Adds the grid's columns to linhas_.
  virtual void DefinirCampos() = 0;
  virtual const char* IndiceCampos() const = 0;
  virtual const char* ChaveGrade() const = 0;
  // Caption, read-only and hidden columns, colours, labels.
  virtual void AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual& form) = 0;
  // A change of a grid cell, before the tick rule.
  virtual void AoAlterarCampo(pl::TField& campo) {}
  // The web process takes the rows whose SELECAO is set.
  virtual bool ModoWeb() const;
  // Appends the rows, each posted with PostarLinha (the grid is emptied,
  // its controls off, meanwhile).
  virtual void CarregarLinhas() = 0;
  // The question asked on ticking a duplicate.
  virtual std::string TextoConfirmacao() const = 0;
  // Once before the rows of a run.
  virtual void AntesGravarTodas() {}
  // A ticked row, before its transaction: false skips it (the screen tells
  // the clerk why).
  virtual bool PodeGravarLinha() { return true; }
  // Writes the current row under its save point: false leaves it unwritten
  // (rolled back, not counted as failed). Raise to fail it (only the row is
  // undone).
  virtual bool GravarLinha() = 0;
  // The current row's writes were undone after GravarLinha returned (its
  // rows failed at the server): what the screen kept of the row goes.
  virtual void LinhaDesfeita() {}
  // The error line of a failed row.
  virtual std::string TextoFalha(const std::exception& e) const;
  // "IMPXML..." of the origin text.
  virtual const char* TabelaOrigem() const = 0;

  // --- the eSocial transaction of the current row ----------------------------------
  virtual pl::TneSocialEvento EventoTransacao() const = 0;
  // The dates of a new transaction.
  virtual pl::TDateTime MomentoTransacao() const { return pl::DataAtual(); }
  // The event's data row of the new transaction: true when written.
  virtual bool GravarDadosTransacao(std::int64_t codigo) = 0;
  // The transaction that carries the receipt, or a new one; raises when a
  // writer did not write its row.
  std::int64_t GravarTransacao(const std::string& recibo);

  // --- helpers ---------------------------------------------------------------------
  // The menu action of a screen, under the portability utilities.
  static void NovaAcao(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e,
                       const char* caption);
  void AdicionarCampos(std::initializer_list<TnCampoQuadro> campos);
  // Sets STATUS (a stored status above 0 wins over the computed one) and
  // the tick, and posts the row being appended.
  void PostarLinha(int status, const pl::TField* guardado);
  // Every column but the tick, less those named.
  std::string ColunasMenos(std::initializer_list<const char*> editaveis) const;
  // The status colours of the grid.
  static void ColorirStatus(pl::TnGradeTela& g);
  struct TnRotulo {
    const char* campo;
    const char* rotulo;
  };
  // The captions of the grid's columns.
  void Rotular(std::initializer_list<TnRotulo> rotulos);
  // The names of the four statuses ("Importar", the duplicate's, "Importado"
  // and the not-related one's), shown through a dictionary of the screen.
  void NomearStatus(pl::TnGradeTela& g, const char* naoRelacionado, const char* duplicado);
  static int InteiroOuZero(const std::string& s);
  int Inteiro(const char* campo) const;
  std::string Texto(const char* campo) const;
  pl::TnAviso& Avisos() { return *avisos_; }
  // A save run is going on (from AntesGravarTodas to the reload after it).
  bool EmExecucao() const { return emExecucao_; }
  // The current row is taken by the save run (ticked, or picked on the web).
  bool LinhaTomada() const;

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* FWizardControl = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> FGerenciadorSelecionador;

 private:
  void CarregarRegistros();
  void ValidarMarcacao(pl::TField& campo);
  std::int64_t InserirNovaTransacao(const std::string& recibo);

  pl::TnAviso* avisos_ = nullptr;
  // Known for a save run: the transactions of its receipts, the companies'
  // eSocial environments and a block of transaction codes.
  bool emExecucao_ = false;
  TnTransacoesPorRecibo recibos_;
  TnAmbientesPorEmpresa ambientes_;
  std::unique_ptr<pl::TBlocoSequencia> codigos_;
  std::vector<std::pair<int, std::string>> nomesStatus_;
  bool validando_ = false;
};

}  // namespace staffdesk

#pragma once
// Persistence of the staged S-2299 and S-2399 terminations ("Persistência
// Rescisão"): the active company's staged terminations with a status per
// row and a dismissal cause the clerk may type; each picked row becomes a
// payroll termination with its events, payment date, worked days and
// notice, the staged row is marked imported and, with the import work area
// enabled, the termination is recorded as an S-2299 transaction.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/DiaUtil.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"

namespace staffdesk {

// Row statuses of the termination grid.
enum TnStatusDesligamentoImpXML : int {
  sdCausaNaoRelacionada = 1,
  sdImportar = 2,
  sdDuplicado = 3,
  sdImportado = 4,
  sdCausaNaoInformada = 5,
  sdRubricaNaoRelacionada = 6,
};

class TnMoxDPPersistenciaDesligamentosImpXML : public TnMoxDPPersistenciaImpXMLBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }

  void DepoisConfigurar(pl::TnFrmVisual& form) override;

  std::string PegarOrigem() const override;
  static std::string NomeDoStatus(int status);
  // The dictionary the grid shows STATUS through.
  static std::string DicionarioStatus() { return "STATUSnClientDataSetDesligamentos"; }

  // Derived values of the current row.
  int PegarTipoAvisoPrevio() const;
  pl::TDateTime CalcularDataPagamento() const;
  int CalcularDiasTrabalhados() const;
  int CalcularDiasAvisoIndenizado() const;

  // One staged amount of a termination.
  struct TnValorRubrica {
    std::string CodRubr;
    double Qtd = 0, Valor = 0;
    bool NaoRelacionado = false;
    bool TemFator = false;
    double Fator = 0;
  };

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetDesligamentos"; }
  const char* CaptionGrade() const override { return "Persistir Desligamentos"; }
  const char* CamposChave() const override { return "CODIGOEMPRESA;IDEVENTO;CODIGOFUNCCONTR"; }
  const char* CamposIndice() const override { return "CODIGOEMPRESA"; }
  void CriarCampos(pl::TnClientDataSet& ds) override;
  void ConfigurarGrade(pl::TnGradeTela& g) override;
  void CarregarLinhas() override;
  void AntesPostarLinha() override;
  void AntesAlterarCampo(pl::TField& campo, const pl::Variant& valor) override;
  bool PodeSelecionar(int status) const override { return status == sdImportar || status == sdDuplicado; }
  bool ConfirmarSelecao(int status) override;
  std::string NomeStatus(int status) const override { return NomeDoStatus(status); }
  void AntesPersistir() override;
  void DepoisPersistir() override;
  void PersistirItem() override;
  void ItemPersistido() override;
  bool GravarEmGrupo() const override { return true; }
  void ItemDesfeito() override;
  std::string TextoFalha(const std::string& mensagem) const override {
    return "Ocorreram problemas ao persistir os dados " + mensagem;
  }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2299; }
  std::int64_t GravarDadosTransacao(std::int64_t codigo) override;
  // Dated by the termination, as the system's own S-2299.
  pl::TDateTime DataTransacao() const override { return Data("DTDESLIG"); }

 private:
  // The staged amounts of every company, by company, event id, worker CPF
  // and contract (the rubric query, read once per load and per run).
  using ChaveRubricas = std::tuple<int, std::string, std::string, int>;
  void LerRubricas();
  const std::vector<TnValorRubrica>* RubricasDaLinha() const;
  void GravarRescisao(int tipoAviso);
  void GravarEventos();
  int PegarEventoRubrica(const std::string& codRubr);
  // The reference kind (REFEREVENTO) and the type (TIPOEVENTO: earning,
  // advantage, deduction, ...) of an event, read once per run.
  int ReferEvento(int evento);
  int TipoEvento(int evento);
  // The payment date the staged S-1210 sent for the termination (a
  // termination payment of the worker in the month of the dismissal); 0
  // when none was staged.
  pl::TDateTime DataPagamentoEnviada() const;
  int PegarPeriodoCalculo() const;
  pl::TDateTime DataAdmissao() const;
  pl::TDateTime Data(const char* campo) const;  // 0 when empty
  void AtualizarStaging(const std::string& sets, std::vector<pl::Variant> valores);
  // The totals and bases of the run's terminations (the money totals, the
  // salary and tax bases, the zero-valued taxes, each item's base), written
  // by the termination calculation over the imported terminations, as it
  // records them. An item the calculation finds other than the imported one
  // keeps the imported value (what eSocial holds), and the money totals
  // follow it.
  void CalcularRescisoesImportadas();

  std::map<ChaveRubricas, std::vector<TnValorRubrica>> rubricas_;
  // rubricas_ was read by the save run that just ended (which writes
  // nothing the amounts' query reads): its reload takes them as they are.
  bool rubricasDaExecucao_ = false;
  std::map<std::pair<int, std::string>, int> eventosRubrica_;
  std::map<int, std::pair<int, int>> referEvento_;  // event -> reference kind, type
  // Read once per run: the company's admission dates and first period.
  std::optional<std::map<int, pl::TDateTime>> admissoes_;
  std::optional<int> periodoCalculo_;
  // The run's company and its contracts' last termination queue sequences
  // (every item deletes the queue rows it adds, so they stay as read).
  int empresaExecucao_ = 0;
  std::optional<std::map<int, std::int64_t>> seqHistorico_;
  // The run company's staged termination payments: the first date by
  // worker's CPF and month ("yyyy-mm").
  std::optional<std::map<std::pair<std::string, std::string>, pl::TDateTime>> pagamentos_;
  // The run company's holiday table of each contract, by day.
  mutable std::map<double, std::map<int, int>> tabelasFeriado_;
  // The run company's terminations (contract, complement): read once, each
  // item kept adding its own.
  std::optional<std::set<std::pair<int, int>>> rescisoes_;
  // The holidays the payment dates look up, kept for the run.
  std::optional<pl::TFeriadosDaExecucao> feriados_;
  std::optional<pl::Variant> causaAntes_;
  // Company and contract of each termination the run wrote and kept.
  std::set<std::pair<int, int>> persistidas_;
};

}  // namespace staffdesk

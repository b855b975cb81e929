#pragma once
// Apuração of the federal taxes and contributions (DCTFWeb) of a competence
// for the selected companies: the federal debits of the employer charges,
// the totals of the INSS retained on services rendered, the compensation of
// the debits with the competence's credits, the FGTS debits (FGTS Digital),
// the two IRRF processes and the PIS/PASEP rows of the fiscal module.
//
// Each writing step runs in a transaction of its own on transaction 1: a
// failure rolls the step back (its deletions of earlier rows included),
// gives the step's error notice and lets the run go on with the next step.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TAutoExecBlockCommand;
class TnAviso;
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

class TnDPGerarImpostoFederal : public pl::TnDMDovodOroza {
 public:
  TnDPGerarImpostoFederal();
  ~TnDPGerarImpostoFederal() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // 4 for the annual apuração (13th salary), else 1.
  int PegarFormaPagamento() const { return FIndApuracao == 2 ? 4 : 1; }
  // The condition on `coluna` of the companies of the processing group and
  // the selection.
  std::string FiltroEmpresas(std::string_view coluna) const;
  // Why the companies of the run have no FGTS charge: those without the
  // employer calculation's configuration, each named; "" when all have it.
  std::string EmpresasSemCalculoPatronal() const;
  // What the company lacks of the employer calculation's configuration in
  // the competence, after its code ("1 não tem ..."); "" when nothing.
  std::string FaltaCalculoPatronal(int empresa) const;
  // The companies of the run (of the group and the selection, every one
  // when neither is given) with a payroll configuration.
  std::vector<int> EmpresasDaApuracao() const;
  // The establishment of the company has a fiscal configuration.
  bool EstabPossuiCfgFiscal(int codigoEmpresa, int codigoEstab);

  int GetIndApuracao() const { return FIndApuracao; }
  pl::TDateTime GetCompet() const { return FCompet; }

 protected:
  void LerParametros();
  void ValidarIndApuracao();
  // Employer charges into federal debits.
  void CarregarEncargos();
  void GerarImpostosFederais();
  void ExcluirCreditosDebitos();
  void InserirDebitoFederal();
  // Names, as errors, the competence's calculated periods of the apuração
  // whose contributions reached no debit, with the reason; with
  // `semEncargos` (no charge at all) and none such, one information line
  // says which periods were calculated and why none was taken. False when a
  // period was left out.
  bool AvisarPeriodosSemEncargos(bool semEncargos);
  // Some period of the competence of the run's companies has calculated
  // results (payroll events, or a termination period's terminations).
  bool TemPeriodoCalculado() const;
  // The run's companies have some debit of the competence (federal or FGTS).
  bool TemDebitosDaCompetencia() const;
  // Between two writing steps: the run's transaction still open, the test
  // seam `ponto` (none: nullptr), and a stop asked for heard.
  void Etapa(const char* ponto);
  pl::Variant PegarDataVencimento();
  // Generates the due dates of a tax for a range (another module's process).
  virtual void GerarVencimentos(int codigoImposto, int variacaoImposto, pl::TDateTime inicio,
                                pl::TDateTime fim);
  // Retention totals through the dependency container.
  void ApurarRetencaoServicosPrestados();
  // Compensation of the debits with the credits.
  void GerarCompensacoes();
  // FGTS debits of the companies and, in the same transaction, the rows of
  // their employees.
  void GerarDebitosFGTS();
  void ExcluirDebitosFGTS();
  std::string AgregacaoPeriodosCalculo() const;
  pl::Variant CalcularVencimentoFGTS(int codigoEmpresa, int codigoImposto, int variacaoImposto);
  // The IRRF processes run by class name.
  void GerarIRRFFolha();
  void GerarIRRFTerceiroOutraEmpresa();
  void ExecutarIRRF(const char* classe, const char* legenda, bool terceiros);
  // PIS/PASEP on payroll for the fiscal module.
  void GerarPISFolhaFiscal();
  void GravarPISFolhaFiscal(pl::TnClientDataSet& totais, pl::TnClientDataSet& bases, pl::TDateTime mes,
                            double aliquota);
  // The company opts for EFD at the date; the fiscal apuração of the period
  // is closed (the fiscal module's answers).
  virtual bool EhOptanteEFD(int codigoEmpresa, pl::TDateTime data);
  virtual bool ExisteApuracaoPeriodo(int codigoEmpresa, int a, int b, pl::TDateTime mes);

  std::string FCodigoEmpresa;
  std::string FGrupoProcessamento;
  pl::TDateTime FCompet = 0;
  int FIndApuracao = 1;
  std::unique_ptr<pl::TnAviso> FAvisos;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoEncargo;
  // Establishments with a fiscal configuration, by company (loaded on first use).
  std::map<int, std::unique_ptr<pl::TnClientDataSet>> FCurCFGEstabFis;
  // The federal debits of the run were written (with the deletion of the
  // earlier compensation credits); without them the credits are not spent.
  bool FDebitosGerados = false;

 private:
  void IniciarAvisos();
  void FinalizarAvisos();
  // Due dates of the run by tax, variation and month (null: none).
  std::map<std::tuple<int, int, double>, pl::Variant> FVencimentos;
  static const pl::ParamItemDef Form[];
};

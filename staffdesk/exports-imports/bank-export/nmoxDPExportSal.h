#pragma once
// The bank salary export screen: chooses the exporter of the bank and layout
// of its panel, stores the paying account's sequence numbers, runs the
// exporter and lists its notices; after a run that paid someone, the bank
// letter. Also a page of wizards (the dissídio code they share).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"

class TmoxOExportBase;
class TmoxOGerarSalario;

namespace pl {
class TnClientDataSet;
class TParams;
}  // namespace pl

namespace staffdesk {

class TnmoxDPExportSal : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  TnmoxDPExportSal();
  ~TnmoxDPExportSal() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  // The run: checks, then the export in a transaction of its own; the
  // sequence numbers stay stored only when the exporter returned.
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The exporter run (the transaction is the caller's).
  void DoProcess();
  // The bank letter: the panel's values handed to the report output.
  void RunReport();
  // Why the bank letter the panel asks for cannot be printed by the run's
  // report output ("" when it can, or when none is asked): checked before
  // anything is written or numbered.
  std::string ImpedimentoCarta();
  // What a run that left payees out kept: its files, their number and what
  // stayed to be paid otherwise.
  std::string ArquivoMantido() const;
  // Why the gatherer `g` paid no one: what was asked, in which dates, and
  // what its selection read and left out.
  std::string SemRemessa(const TmoxOGerarSalario& g);
  // The companies whose payroll the file pays: the panel's and those of
  // its company selection (pEmpresasGerar).
  std::vector<int> EmpresasDoArquivo();
  // Before the file is recorded: raises when a calculation of the companies
  // runs or recorded results since the reading (`lida`, EstadoDosResultados then),
  // and holds their mark rows so that none starts until the commit.
  void ConferirFolhaIntacta(const std::vector<int>& empresas, const std::string& lida);
  // Exit code of a run whose credit file was published and recorded and
  // whose bank letter then failed.
  static constexpr int kSaidaCartaNaoImpressa = 5;
  // The document {"NumeroSeqArq":n,"NumeroSeqHolerit":m}, each member the
  // stored number plus 1 and present only when stored.
  std::string PegarNumeroSeqs(int empresa, int estab, int banco, int agencia, const std::string& conta);

  // IWizardItem
  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override;
  void Hide() override {}

  // A folder set before the panel is configured (PastaArq takes it).
  void SetPastaArq(std::string pasta) { FPastaArq = std::move(pasta); }
  int Gerados() const { return FGerados; }
  // Class of the exporter the last run chose ("" when none).
  const std::string& ClasseExportador() const { return FClasseExportador; }
  pl::TnAviso& Aviso() { return *FAviso; }

 protected:
  // A new exporter of the class the layout registry gives the pair.
  virtual std::unique_ptr<TmoxOExportBase> CriarExportador(int codigoBanco, int banco);
  // Runs a data model of the sequence numbers with the list.
  virtual void ExecutarModelo(const char* modelo, const pl::TParams& params);

 private:
  // Raises the message (bound to the item when an alias is given), or
  // inside the automated calculation records it as an error.
  void Reportar(const std::string& mensagem, std::string_view alias = {});
  void PreencherExportador(TmoxOExportBase& e);
  void TrocaEmpresaOutraEmpresa();
  void LimparZeros();
  void RestringirDissidio();
  void ValidarDissidio();
  // The rule of a click on one option of GerarVlr, by the bank code.
  std::string CliqueGerarVlr(std::string g, int opcao) const;

  std::vector<pl::Variant> FSeq;
  std::string FFiltro;
  std::string FPastaArq;
  int FGerados = 0;
  // The files the last run published, and the sequence number recorded
  // with them (0: none recorded; FReenvio: the re-send of that number).
  std::vector<std::string> FPublicados;
  int FNumeroRegistrado = 0;
  bool FReenvio = false;
  // What records the publishing of that number once its files are in
  // place (run after the commit, maybe the caller's), and why it failed.
  std::function<void()> FAoPublicar;
  std::shared_ptr<std::string> FErroPublicacao = std::make_shared<std::string>();
  // Payees of the last run the layout could not pay, and their total.
  int FForaDoArquivo = 0;
  double FValorForaDoArquivo = 0;
  // Salaries of the period the file's dates left out, and their total.
  int FForaDoIntervalo = 0;
  double FValorForaDoIntervalo = 0;
  // Why the last run paid no one ("" when it paid someone, or a check
  // cancelled it): the run then ends as failed with it.
  std::string FSemRemessa;
  int FAgencia = 0;
  std::string FConta;
  pl::Variant FRazaoEstab;
  std::string FFiltroEstab;
  std::unique_ptr<pl::TnAviso> FAviso;
  // The exporter's "Arquivo gerado com sucesso" lines, told only once the
  // file is in place and its number committed.
  std::unique_ptr<pl::TnAviso> FAvisoGravado;
  std::unique_ptr<pl::TnClientDataSet> FCursorDissidio;
  std::unique_ptr<pl::TnClientDataSet> FCursorPerCalc;
  pl::IWizardControl* FWizardControl = nullptr;
  std::string FClasseExportador;
  bool FErroRegistrado = false;
  std::string FPrimeiroErro;
  bool FTerceirosDesabilitado = false;
  std::string FGerarVlrAnterior;
  // The branch the branches were last filled from.
  std::string FEstabAnterior;
};

}  // namespace staffdesk

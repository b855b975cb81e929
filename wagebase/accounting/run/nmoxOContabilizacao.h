#pragma once
// The payroll accounting run: for the calculation periods of a request it
// turns every employee's calculation results into the entries of one entry
// container, finishes them per company and period, and posts them, writes
// them as a file or hands the container back to the caller.
//
// The class is split by concern over several files: the request and its
// order of steps (nmoxOContabilizacaoExecutar.cpp), the selection of periods
// and employees (nmoxOContabilizacaoSelecao.cpp), the run state and its
// cursors (nmoxOContabilizacaoCursores.cpp, nmoxOContabilizacao.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/accounting/Dadoscontabiliza.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

namespace pl {
class TnFraProgresso;
class TnComponent;
}

// Who asked for the run.
enum TnOrigemContabilizacao : std::uint8_t { ocContabilizacaoFolha = 1, ocConsultaContabil = 2 };

// Kinds of run (ATipoCtb).
enum TnTipoContabilizacao : int { tcPrevia = 0, tcContabilizar = 1, tcArquivo = 2, tcAuditoria = 3 };

class TmoxOContabilizacao {
 public:
  // The group of entries being finished: one company and period, kept
  // before the main cursor moves on.
  struct TGrupo {
    int CodigoEmpresa = 0;
    std::string NomeEmpresa;
    int CodigoPerCalculo = 0;
    pl::TDateTime DataInicialFolha = 0;
    pl::TDateTime DataFinalFolha = 0;
    pl::TDateTime Compet = 0;
    pl::TnNoMsg NoEmpresa = 0;  // the company's message node (0: none)
  };

  // The request, as the accounting screen, preview, consultation and audits
  // give it (arguments 1 to 20 of Executar).
  struct TRequisicao {
    std::string Empresas;  // list text of codes and ranges; must name a company
    std::string Estabs;
    std::string Funcs;
    int CodigoGrupoProc = 0;
    int CodigoEmpresa = 0;
    int CodigoPerCalculo = 0;
    int CodigoTipoCalc = 0;
    pl::TDateTime DataLcto = 0;
    std::string NumeroDocto;
    int TipoCtb = tcPrevia;
    int TipoArqTexto = 0;
    std::string PastaArq;
    pl::TnFraProgresso* Progresso = nullptr;
    pl::ITreeMessager* ListaMensagem = nullptr;
    bool AgruparRateioCentroCusto = false;
    bool AgruparLocalContabil = false;
    int CodigoLayoutContabilizacao = 0;
    TnOrigemContabilizacao Origem = ocContabilizacaoFolha;
    bool VerificarTercOutEmp = false;
    bool EhConsultaContabil = false;
  };

  TmoxOContabilizacao();
  virtual ~TmoxOContabilizacao();
  TmoxOContabilizacao(const TmoxOContabilizacao&) = delete;
  TmoxOContabilizacao& operator=(const TmoxOContabilizacao&) = delete;

  // The run. Kinds 0 and 3 return the container (owned by the caller from
  // then on) when some company produced entries; otherwise nothing.
  std::unique_ptr<TContabiliza> Executar(const std::string& AEmpresas, const std::string& AEstabs,
                                         const std::string& AFuncs, int ACodigoGrupoProc, int ACodigoEmpresa,
                                         int ACodigoPerCalculo, int ACodigoTipoCalc, pl::TDateTime ADataLcto,
                                         const std::string& ANumeroDocto, int ATipoCtb, int ATipoArqTexto,
                                         const std::string& APastaArq, pl::TnFraProgresso* AProgresso,
                                         pl::ITreeMessager* AListaMensagem, bool AAgruparRateioCentroCusto,
                                         bool AAgruparLocalContabil, int ACodigoLayoutContabilizacao,
                                         TnOrigemContabilizacao AOrigem, bool AVerificarTercOutEmp,
                                         bool AEhConsultaContabil);
  std::unique_ptr<TContabiliza> Executar(const TRequisicao& r);

  // --- small operations the other steps call ------------------------------------------
  bool EhCalcAutoEmpresaContabiliza() const;
  bool EhLayoutVariavel() const { return !FCodigoLayoutContabilizacao.IsNull(); }
  void AtualizarStatusEtapaConfig(int codigoEmpresa, const std::string& texto);
  void AtualizarStatusEtapaConfigComErro(const std::string& texto);
  void AtualizarStatusEtapaConfigEmpresasProcessando();
  void AtualizarStatusEtapaConfigEmpresasSemRestricoes();
  bool OutraEmpresaEhDesonerada(int porteEmp, pl::TDateTime dataOpcaoEmpresa,
                                pl::TDateTime dataOpcaoOutraEmpresa) const;

  // --- run state loaders ---------------------------------------------------------------
  void CarregarCursores(int ACodigoEmpresa, int ACodigoLayoutContabilizacao);
  void CarregarPosicoes();
  void CarregaTabelasContabeis();
  void CarregarCursorTransfFuncSaidaContabil(const std::string& empresas, const std::string& funcs);
  void CarregarCurCalculoEvento();
  // The period's calculated events, tax rows and apportionment combinations
  // of every employee, read once; each employee browses its own rows.
  void LerCalculosDoPeriodo();
  // " AND <condition>" on CE.CodigoEvento taking the events whose structure
  // the special postings read (none of them when there is no such event);
  // read once per run.
  const std::string& CondEventosLancamentosEspeciais();
  void FaixaDoEmpregado(pl::TnClientDataSet& c);
  void CarregarCurCalculoRateio();

  // --- accounting-table look-ups -----------------------------------------------------------
  void AbreCursorContaCtb(const std::string& empresas);
  void BuscarCodigoTabCtbEvento();
  void FindTabelaCtb();
  bool FindTabCtbFunc();
  bool FindTabCtbOutraEmpPgto();
  bool FindTabCtbPgtoTerc();
  virtual bool FindTabCtbCompensacaoOrigem();
  virtual bool FindTabCtbCompensacaoDestino();
  virtual bool FindTabCtbCompensacaoCorrecao();
  virtual bool FindTabCtbCompensacaNoMes();
  std::string GetComplHist(int codigoTabCtb) const;
  std::string BuscarTipoEvento(int codigo) const;

  // --- posting one entry ---------------------------------------------------------------------
  void Contabiliza();
  std::string RetornaChaveEvento() const;
  std::string RetornaChaveFuncionario() const;
  std::string RetornaChaveOutraEmpresa() const;
  std::string RetornaChaveTerceiro() const;
  std::string RetornaChaveCompensacao() const;
  bool SepararPorEvento() const;
  bool SepararPorFuncionario() const;
  bool SepararPorOutraEmpresa() const;
  bool SepararPorTerceiro() const;
  bool TemGrupoConfigurado(std::int64_t conta) const;
  int PegarCodigoEstabCTB();

  // --- sources of entries and the group's output (built in later steps) ---------------------
  virtual void VerifCalculoEvento();
  virtual void VerifCalculoRateio();
  virtual void VerifImpostoCalc();
  virtual void VerifTercOutEmp(const std::string& estabs, bool ehConsultaContabil);
  virtual void ContabilizarCompensacao(const std::string& empresas, const std::string& estabs);
  virtual void TotalizarContaGerencial();
  // Provision pairing and sub-entry shares of the finished group.
  virtual void FinalizarGrupo();
  // Kind 1 posts the group's entries, kind 2 writes its file.
  virtual void GerarSaidaGrupo(const TGrupo& grupo);
  // The closing message about the file written (kind 2).
  virtual void MensagemFinalArquivo();

  // --- output (kind 2) -------------------------------------------------------------------
  // Refuses, before anything is read, a layout code without writer and a
  // document number or companies text that would leave the chosen folder.
  void ValidarSaidaArquivo(const TRequisicao& r) const;
  // The folder of a company's files (code 0: the plain folder), created.
  std::string PastaArquivo(int codigoEmpresa, const std::string& nomeEmpresa = {});
  // The file of the group for the older writers' codes and the fixed names
  // (ANumeroDocto changed as the layout asks); full path.
  std::string NomeArquivoTexto(const TGrupo& grupo);
  // The older text writer (codes below 47, 63 and 66) writing FNomeArq.
  virtual void GerarArquivoTexto(int codigo, const TGrupo& grupo);
  const std::string& NumeroDocto() const { return FReq.NumeroDocto; }
  const std::string& CaminhoArquivoGravado() const { return FCaminhoGravado; }
  // The run wrote something: a file, or entries of a direct posting.
  bool Gravou() const { return !FCaminhoGravado.empty() || FLctosContabeisGravados > 0; }
  // Layout 2: the run's gathered file takes its name (nothing without one).
  void ConcluirArquivoAcumulado();

  int GetLocalContabil();

  // --- employer contributions and payroll-tax relief --------------------------------------
  // The employer contribution of the current third party (plain and
  // apportioned payment cursor).
  double PercParteEmp();
  double PercParteEmpRat();
  // True when the revenue-based calculation applies to the employer part E.
  bool CalcularPelaDesoneracao(double E);
  double CalculaPorPorteEmpresaReoneracao(double base, double E, int empresa, pl::TDateTime compet,
                                          int outEmp);
  double CalcularPorPorteEmpresa(double E, int empresa, pl::TDateTime compet, int outEmp);
  // The revenue factor (4 decimals) of the size and option date; 0 when none.
  double GetFatorReceitaBaseINSS(int porte, pl::TDateTime dataOpcao);
  // The run's calculator, created on first use.
  TnMoxOCalculoINSSReceita& GetReceitaBaseINSSInstance();
  // Creates the calculator (tests give their own).
  std::function<std::unique_ptr<TnMoxOCalculoINSSReceita>()> FabricaCalculoINSSReceita;
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita;
  TnConfigINSSReceita FConfigINSSReceita;  // the calculator's last settings

  // --- special postings ----------------------------------------------------------------------
  double PegarCalculoDissidio();
  double PegarCalculoLiquidoFerias();
  double PegarCalculo13Adiantamento();
  double PegarCalculoLucro();
  double PegarCalculoPLR();
  double PegarValorPlanoSaude();
  bool TemReciboFerias() const;
  bool ComplementarPagaEmRescisao() const;
  void Contabiliza13Adiantamento();
  void ContabilizaDistribuicaoLucro();
  void ContabilizaPLR();
  void ContabilizaPlanoSaude();
  void ContabilizaPlanoSaudeValor(int codigoTabCtb, int tipoDespesa, double valor);
  void ContabilizarComplDemitidoPagoResc();
  void VerifTabLiquido(int codigoTipoCalc);
  void VerificarContasCtbProvisao();
  void LimparArrays();

  // --- selection (the queries of the run, in the order it opens them) ------------------------
  void AbrirCursorEventosDissidioRescisao();
  void AbrirCursorPeriodoCalculo(int ACodigoEmpresa, int ACodigoPerCalculo, int ACodigoLayoutContabilizacao);
  void AbrirCursorTransfFuncSaida();
  void AbrirCursorFilialTransfProvisao();
  void AbrirCursorFuncPerCalculo();
  void AbrirCursorPlanoSaude();
  void AbrirCursorReciboFerias();
  void AbrirCursorImpostoCalculo();
  void AbrirCursorEncontraCalculoRateio();

  // --- properties ------------------------------------------------------------------------
  std::string OutraEmpresa, LocalContab, CentroCusto;  // FOutraEmpresa, FLocalCtb, FCentroCusto
  std::string OutraEmpresaPgto, CodigoTerceiroPgto, LocalContabilPgto, CentroCustoPgto;
  bool ListarOutrasEmp = true, ListarTerceiros = true, ListarCompensacao = true;
  bool GerarArqSeparado = false;
  bool TemErro() const { return FTemErro; }
  const std::string& NomeArq() const { return FNomeArq; }

  // --- run state (shared by every step) ----------------------------------------------------
  using Cursor = std::unique_ptr<pl::TnClientDataSet>;
  Cursor FCurTransfFuncSaida, FCurProvisaoFerias, FCurProvisaoFerRat, FCurTransfFuncSaidaContabil;
  Cursor FcurLeauiteArq, FCurPlEspecCenCus, FCurPlanoEspec, FCurReciboFerias;
  Cursor FCurTercPgtoGPSRat, FCurTerceiroPgtoRat, FCurOutraEmpPgtoRat, FCurProvisao13Rat, FOutraEmpEmp;
  Cursor FCurCalculoRateio, FCurOutraEmpEmp, FCurGPS, FCurOrganograma, FCurTercPgtoGPS;
  Cursor FCurOutraEmpPgto, FCurTerceiroPgto;
  Cursor FCurTabCtbEmp, FCurTabCtbLocalCtb, FCurTabCtbTerc, FCurTabCtbOutraEmp, FCurTabCtbFunc;
  Cursor FCurProvisao13, FCurTabelaCtb, FCurCalculoEvento, FCurCalculoEventoComp, FCurCalculoRateioComp;
  Cursor FCurFuncPerCalculo, FCurEstab, FCurImpostoCalculo, FCurEncontraCalculoRateio, FCurPlanoSaude;
  Cursor FCurEventosDissidioRescisao, FCurPeriodoCalculo, FCurEvento, FCurFilialTransfProvisaoFeriasEmDias;
  pl::TnClientDataSet* FCurCalculoComp = nullptr;  // alias, never released by itself

  std::unique_ptr<pl::TParams> FParams;
  std::unique_ptr<TContabiliza> FCtb;

  double FCodigoCentroCusto = 0;
  double FCodigoINSSComp = 0;
  std::string FClassifCentroCusto, FComplHistTab, FCompet, FNome, FClassifOrgan;
  double FValorLcto = 0;
  double FValorLctoDistribuicaoLucro = 0, FValorLctoPLR = 0;
  double FValorLctoPlanoSaudeAdesao = 0, FValorLctoPlanoSaudeMensalidade = 0, FValorLctoPlanoSaudeOutros = 0;
  double FValorLctoPlanoSaudeAdesaoFerias = 0, FValorLctoPlanoSaudeMensalidadeFerias = 0,
         FValorLctoPlanoSaudeOutrosFerias = 0;
  double FValorLcto13AdtoFerias = 0, FValorLcto13AdtoCalculo = 0;
  std::int64_t FContaDeb = 0, FContaCred = 0, FInscrFederal = 0;
  bool FRateioGerencialDeb = false, FRateioGerencialCred = false, FTabCtbSemContaDebCred = false;
  bool FUtilRateio = false, FRateioGerencial = false, FContabilizaProvisao = false;
  bool FTabCtbEmp = false, FTabCtbLocalCtb = false;
  bool InTabCtbOutraEmpPgto = false, InTabCtbTercPgto = false, InTabCtbCompensacao = false,
       InTabCtbFunc = false;
  bool FAGruparRateioCentroCusto = false, FAgruparLocalContabil = false;
  // Pairs of provision table codes: [0][i] and the code of its reversal [1][i].
  std::array<std::array<int, 17>, 2> FPosicoes{};
  std::array<int, 22> FContaCtb1500{};  // table codes 1501 to 1522
  std::array<int, 19> FContaCtb1600{};  // table codes 1601 to 1619
  std::array<int, 2> FNivelLcto{};      // debit, credit
  int FCodigoTabCtbFerias = 0, FCodigoTabCtbAbono = 0, FCodigoTabCtbLiquidoRescisao = 0;
  int FCodigoTabCtbPlanoSaudeAdesao = 0, FCodigoTabCtbPlanoSaudeMensalidade = 0,
      FCodigoTabCtbPlanoSaudeOutros = 0;
  int FCodigoTabCtbPlanoSaudeAdesaoFerias = 0, FCodigoTabCtbPlanoSaudeMensalidadeFerias = 0,
      FCodigoTabCtbPlanoSaudeOutrosFerias = 0;
  int FGPSOrigem = 0, FTipo = 0, FCodigoTerc = 0, FCodigoEmpresa = 0;
  int FTipoLcto = 0, FFormaCtb = 0, FHistCtb = 0;
  int FTipoArqTexto = 0, FTipoCtb = 0, FCodigoTabCtb = 0;
  int FCodigoLocalCtb = 0, FCodigoEstabCtb = 0, FCodigoFuncContr = 0;
  int FCodigoOutEmp = 0, FCodigoOutEmpLcto = 0, FCodigoGrupoTabelaContabil = 0, FCodigoEvento = 0;
  int FOrdemCompensacao = 0, FPorteEmp = 0, FQuebraGPS = 0, FOrigemLctContabil = 0;
  int ixCodigoTipoCalc = -1, ixCodigoEmpresa = -1, ixCodigoPerCalculo = -1, ixUtilRateio = -1,
      ixRateioGerencial = -1, ixCodigoEmpCtb = -1, ixCompet = -1, ixDataInicialFolha = -1,
      ixDataFinalFolha = -1, ixINSSSepar = -1, ixNomeEmpresa = -1, ixContabiliza = -1,
      ixCodigoGrupoTabelaContabil = -1, ixCodigoLayoutContabilizacao = -1;
  pl::Variant FCodigoLayoutContabilizacao;  // Null: no user-configured layout
  int FCodigoEmpresaContabiliza = 0;
  std::string FNomeEmpresaContabiliza, FDescrLocalCtb, FTipoTabelaCtbDebito, FTipoTabelaCtbCredito,
      FTipoEventoDesc;
  bool FTemErro = false;
  // The net pay of the employee at hand: its payment date when paid by bank
  // credit (the date of its entry, 0: the run's) and whether it is paid in
  // cash (the cash table kTabCtbLiquidoDinheiro takes it when the company
  // has it).
  pl::TDateTime FDataLctoLiquido = 0;
  bool FLiquidoEmDinheiro = false;
  static constexpr int kTabCtbLiquidoDinheiro = 1015;
  std::string FNomeArq;
  TnOrigemContabilizacao FOrigemContabilazao = ocContabilizacaoFolha;
  pl::TnFraProgresso* Progresso = nullptr;
  pl::ITreeMessager* ListaMensagem = nullptr;
  // The request of the running call (the output reads it; layouts change
  // its document number for the rest of the run).
  TRequisicao FReq;
  bool FPrimeiroArquivo = true, FArquivoNomeado = false;
  std::string FCaminhoGravado;           // full path of the last file written
  int FLctosContabeisGravados = 0;       // entries a direct posting recorded
  // Layout 2 (one file for every company of the run): the file gathers under
  // a temporary name and takes its name once the run wrote every company,
  // so a failure leaves the earlier file as it was.
  std::unique_ptr<pl::TArquivoSeguro> FArquivoAcumulado;
  pl::TnComponent* FDPContabiliza = nullptr;  // posting module of the run

  // The parameter of FParams by name.
  pl::TParam& Param(const char* nome) { return FParams->ParamByName(nome); }

 protected:
  // Releases every cursor of the run and the parameter list.
  void LiberarCursores() noexcept;
  // Sides of a posting: both accounts, or one side of a split entry.
  enum class TLado { Ambos, Debito, Credito };
  void Lancar(const std::string& chave, const std::string& complHist, TLado lado);
  // The specific table of a posting's account lookup (accounts, apportionment
  // flags, history) from a row of an account cursor.
  void LerContasEspecificas(const pl::TnClientDataSet& ds, int primeiraConta);
  bool SepararPor(const char* primeiro, const char* segundo) const;
  // One summed value of the employee's events (or apportioned events) with
  // what the special postings took out, the net-pay tables and the 1003/1002
  // pair; FValorLcto and FCodigoTabCtb set by the caller.
  void LancarValorEvento(int codigoTipoCalc);
  // The location and establishment of an apportionment target's row.
  void DefinirLocalRateio(const pl::TField* estab, const pl::TField* outEmp);

 private:
  void CriarParams();
  // The conditions built once per run from the request's list texts.
  std::string condEmpresas_, condEstabs_, condFuncs_, condFuncsRescisao_;
  std::string condEmpresasProvisao_, condFuncsProvisao_;
  std::optional<std::string> condEventosEspeciais_;
  // Establishments the period's vacation-provision cursor was read with.
  int provisaoFilialEntrada_ = 0, provisaoFilialSaida_ = 0;
  // The competence of the main cursor's first row.
  pl::TDateTime competPrimeiraLinha_ = 0;
  bool curLayoutPorCodigo_ = false;  // FcurLeauiteArq was opened by layout code
};

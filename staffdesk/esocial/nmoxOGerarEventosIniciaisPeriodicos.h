#pragma once
// The generator of the periodic eSocial events (S-1200 to S-1300) of one
// competence, or of a range of competences for the closing and reopening
// events, for the companies of a processing group or a company list: it
// selects the companies and establishments, takes each company's critical
// process lock, walks the competences and runs the event steps, each in its
// own transaction, through the eSocial writers; the notices are listed at
// the end.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {
class ITreeMessager;
class TnAviso;
class TnClientDataSet;
class TnDMDovodOroza;
class TnFraProgresso;
class TnMoxeSocialGravarEventoS1200;
class TnMoxeSocialGravarEventoS1202;
class TnMoxeSocialGravarEventoS1210;
}  // namespace pl

namespace staffdesk {

// The events a run recorded (or found), one line per company: "Empresa 1:
// 8 evento(s) gravado(s): S-1200 7, S-1299 1." with `verbo` "gravado(s)".
std::vector<std::string> TextoEventosPorEmpresa(const std::map<int, std::map<std::string, int>>& porEmpresa,
                                                const char* verbo);
// The texts one after the other, `separador` between them.
std::string JuntarTextos(const std::vector<std::string>& textos, const char* separador);

class TnmoxOGerarEventosIniciaisPeriodicos {
 public:
  // Tests: called after each step's commit (the step's company), where a
  // signal would arrive between two steps.
  static inline std::function<void(int)> AoGravarEtapa;
  TnmoxOGerarEventosIniciaisPeriodicos();
  // Tree messenger of the calling screen (cloud edition, automated run).
  explicit TnmoxOGerarEventosIniciaisPeriodicos(pl::ITreeMessager* _AMsgListaTree);
  // Message list of the calling screen (desktop edition).
  struct TListaMensagem {
    pl::ITreeMessager* Lista;
  };
  explicit TnmoxOGerarEventosIniciaisPeriodicos(TListaMensagem _AMsgLista);
  ~TnmoxOGerarEventosIniciaisPeriodicos();
  TnmoxOGerarEventosIniciaisPeriodicos(const TnmoxOGerarEventosIniciaisPeriodicos&) = delete;
  TnmoxOGerarEventosIniciaisPeriodicos& operator=(const TnmoxOGerarEventosIniciaisPeriodicos&) = delete;

  void Executar();
  // The last run recorded nothing and refused events (one of the worker
  // waiting for its return): the refusals it told.
  std::size_t RecusasSemGravacao() const { return recusasSemGravacao_; }

  // Properties.
  const std::string& GetEventosSelecionados() const { return FEventosSelecionados; }
  void SetEventosSelecionados(std::string v) { FEventosSelecionados = std::move(v); }
  pl::TDateTime GetCompetInicial() const { return FCompetInicial; }
  void SetCompetInicial(pl::TDateTime v) { FCompetInicial = v; }
  pl::TDateTime GetCompetFinal() const { return FCompetFinal; }
  void SetCompetFinal(pl::TDateTime v) { FCompetFinal = v; }
  pl::TDateTime GetDataInicial() const { return FDataInicial; }
  void SetDataInicial(pl::TDateTime v) { FDataInicial = v; }
  pl::TDateTime GetDataFinal() const { return FDataFinal; }
  void SetDataFinal(pl::TDateTime v) { FDataFinal = v; }
  int GetCodigoGrupoProc() const { return FCodigoGrupoProc; }
  void SetCodigoGrupoProc(int v) { FCodigoGrupoProc = v; }
  const std::string& GetEmpresas() const { return FEmpresas; }
  void SetEmpresas(std::string v) { FEmpresas = std::move(v); }
  const std::string& GetEstabs() const { return FEstabs; }
  void SetEstabs(std::string v) { FEstabs = std::move(v); }
  const std::string& GetCodigoFuncContr() const { return FCodigoFuncContr; }
  void SetCodigoFuncContr(std::string v) { FCodigoFuncContr = std::move(v); }
  const std::string& GetCodigoTerc() const { return FCodigoTerc; }
  void SetCodigoTerc(std::string v) { FCodigoTerc = std::move(v); }
  const std::string& GetFaseamento() const { return FFaseamento; }
  void SetFaseamento(std::string v) { FFaseamento = std::move(v); }
  bool GetConfirmadaGeracaoS1298() const { return FConfirmadaGeracaoS1298; }
  void SetConfirmadaGeracaoS1298(bool v) { FConfirmadaGeracaoS1298 = v; }
  bool GetConfirmadaGeracaoS1299() const { return FConfirmadaGeracaoS1299; }
  void SetConfirmadaGeracaoS1299(bool v) { FConfirmadaGeracaoS1299 = v; }
  const std::string& GetMensagemAdicional() const { return FMensagemAdicional; }
  void SetMensagemAdicional(std::string v) { FMensagemAdicional = std::move(v); }
  int GetExclusaoApuracaoS1250() const { return FExclusaoApuracaoS1250; }
  void SetExclusaoApuracaoS1250(int v) { FExclusaoApuracaoS1250 = v; }
  int GetTransDCTFWeb() const { return FTransDCTFWeb; }
  void SetTransDCTFWeb(int v) { FTransDCTFWeb = v; }
  bool GetExibirMsgTree() const { return FExibirMsgTree; }
  void SetExibirMsgTree(bool v) { FExibirMsgTree = v; }
  pl::TnDMDovodOroza* GetClassDovodOroza() const { return FClassDovodOroza; }
  void SetClassDovodOroza(pl::TnDMDovodOroza* v) { FClassDovodOroza = v; }
  int GetPerfilCalculoAut() const { return FPerfilCalculoAut; }
  void SetPerfilCalculoAut(int v) { FPerfilCalculoAut = v; }
  bool GetEhCalculoAutomatizado() const { return FEhCalculoAutomatizado; }
  void SetEhCalculoAutomatizado(bool v) { FEhCalculoAutomatizado = v; }

  // The notices collected (desktop edition, before they are listed).
  const pl::TnAviso& Avisos() const { return *FAvisos; }

 private:
  // Selection and company road.
  std::unique_ptr<pl::TnClientDataSet> SelecionarEmpresas(const std::string& empresas);
  void MarcarUltimoEstab(pl::TnClientDataSet& ds);
  void ProcessarEmpresas(pl::TnClientDataSet& ds);
  void GerarEventosEmpresa();
  bool AtendeFaseamentoEmpresa();
  void AvisoLeiauteSimplificado();
  void RodarEtapas();
  template <class F>
  void EmTransacao(F&& etapa);

  // Notices.
  void AddMensagem(int tipo, const std::string& texto);
  void AddTitulo(const std::string& texto);

  // Event steps.
  bool Ligado(std::int64_t codigo) const;
  // An event other than S-1210 (which a month without a calculation
  // period still sends) is selected.
  bool AlemDoS1210() const;
  bool PorPerfil(std::int64_t codigo, bool anual) const;
  bool PermiteApuracao(int a) const;
  bool TemPeriodoMensal(int a) const;
  bool TemPeriodoDecimoTerceiro(int a) const;
  bool ValidarEventoEspecificoS1299() const;
  void AvisarRecusas(const std::vector<std::string>& recusas, std::size_t& avisadas);
  std::size_t recusasS1200_ = 0, recusasS1210_ = 0, recusasSemGravacao_ = 0, rubricasS1200_ = 0;
  std::string Msg(const char* formato) const;
  template <class F>
  void PercorrerLinhas(std::unique_ptr<pl::TnClientDataSet> ds, const std::string& titulo, F&& gravar);
  void GerarS1200(int a);
  // The remunerations eSocial holds of the apuração that the payroll no
  // longer declares as they are, mended (rectified, or excluded), for the
  // whole company once per competence: the workers taken.
  std::size_t GerarS1200Vigentes(int a);
  std::map<std::tuple<int, pl::TDateTime, int>, std::size_t> FVigentesMendados;
  // December's annual apuração holds events that count, or stands reopened.
  bool ApuracaoAnualPendente() const;
  void GerarS1202(int a);
  void GerarS1210();
  void GerarS1250();
  void GerarS1260();
  void GerarS1270();
  void GerarS1280(int a);
  void GerarS1295(int a);
  void GerarS1298(int a);
  void GerarS1299(int a);
  void GerarS1300();

  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  pl::ITreeMessager* FMsgLista = nullptr;
  pl::ITreeMessager* FMsgListaTree = nullptr;
  std::unique_ptr<pl::TnAviso> FAvisos;
  int FCodigoEmpresa = 0;
  int FCodigoEstab = 0;
  bool FUltimoEstab = false;
  std::string FNomeEmpresa;
  int FCodigoGrupoProc = 0;
  pl::TneSocialTipoOperacao FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
  pl::TDateTime FCompetInicial = 0;
  pl::TDateTime FCompetAtual = 0;
  pl::TDateTime FCompetFinal = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  std::string FEventosSelecionados;
  std::string FEmpresas;
  std::string FEstabs;
  std::map<pl::TDateTime, std::string> FEmpresasIgnorar;
  // The companies of a competence without a calculation period whose
  // remuneration (S-1200), or closing, was asked (once per establishment):
  // named as without a calculation unless the run left the competence
  // closed (a month of payments only closes without one).
  std::map<pl::TDateTime, std::vector<int>> FSemCalculo;
  // The first transaction code of the run and the rows already there from
  // it on: a closing from it on that is not among them is the run's own.
  std::int64_t FPrimeiraTransacao = 0;
  std::set<std::int64_t> FJaExistentes;
  bool GravadaNestaExecucao(std::int64_t transacao) const {
    return FPrimeiraTransacao != 0 && transacao >= FPrimeiraTransacao && !FJaExistentes.count(transacao);
  }
  // A monthly closing asked for a competence that holds no remuneration nor
  // payment while contracts of the company are in force in it: why it is
  // not recorded ("" when it may be: a month without movement).
  std::string ContratosEmVigorSemMovimento() const;
  // "empresa competência" of each closing not generated because the one in
  // place was processed by eSocial.
  std::vector<std::string> FFechamentosProcessados;
  std::string FCodigoFuncContr;
  std::string FCodigoTerc;
  std::string FFaseamento;
  bool FConfirmadaGeracaoS1298 = true;
  bool FConfirmadaGeracaoS1299 = true;
  std::unique_ptr<pl::TnMoxeSocialGravarEventoS1200> FEventoS1200;
  std::unique_ptr<pl::TnMoxeSocialGravarEventoS1202> FEventoS1202;
  std::unique_ptr<pl::TnMoxeSocialGravarEventoS1210> FEventoS1210;
  std::string FMensagemAdicional;
  int FExclusaoApuracaoS1250 = 0;
  int FTransDCTFWeb = 0;
  bool FExibirMsgTree = false;
  pl::TnDMDovodOroza* FClassDovodOroza = nullptr;
  int FPerfilCalculoAut = 0;
  bool FEhCalculoAutomatizado = false;
  // The company's configuration, read for the row.
  int FTipoAmbiente = 0;
  int FFaseamentoEmpresa = 0;
  bool FLeiauteSimplificado = false;
};

// Runs the generator as its callers do: the companies' eSocial configuration
// cache reloaded (environment 4, companies 0 to 9999) before the run and
// after it, also when it fails.
void ExecutarGeradorEventosPeriodicos(TnmoxOGerarEventosIniciaisPeriodicos& gerador);

}  // namespace staffdesk

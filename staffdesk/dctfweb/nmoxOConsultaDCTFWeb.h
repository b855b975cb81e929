#pragma once
// The DCTFWeb consultation's query objects: each fills one in-memory dataset
// of the screen (create with the dataset, set the parameters, PreencherDados,
// free). The base carries the rules several queries share: the comparison
// status of a line, the company's GPS row, its judicial-process scope, its
// size option and the employer INSS under the company's option.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "wagebase/dctfweb/nEnumTipoDCTFWeb.h"
#include "wagebase/dctfweb/nMoxStatusDCTFWeb.h"
#include "wagebase/dctfweb/nmoxDCTFWebMap.h"
#include "wagebase/dctfweb/nmoxDCTFWebRecord.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

class TnmoxFuncaoDCTFWeb;

class TnmoxOConsultaDCTFWeb {
 public:
  using TCursor = std::unique_ptr<pl::TnClientDataSet>;

  // The first dataset is the output; further ones are ignored.
  explicit TnmoxOConsultaDCTFWeb(std::initializer_list<pl::TnClientDataSet*> ADataSet);
  virtual ~TnmoxOConsultaDCTFWeb();
  TnmoxOConsultaDCTFWeb(const TnmoxOConsultaDCTFWeb&) = delete;
  TnmoxOConsultaDCTFWeb& operator=(const TnmoxOConsultaDCTFWeb&) = delete;

  void SetParamsDCTFweb(const TParamsDCTFweb& AParamsDCTFweb) { FParamsDCTFweb = AParamsDCTFweb; }
  const TParamsDCTFweb& ParamsDCTFweb() const { return FParamsDCTFweb; }
  // MapearCampos, CarregarDados, PopularDados.
  void PreencherDados();

  pl::TnClientDataSet& ClientDataSet() const { return *FClientDataSet; }
  pl::TnClientDataSet* CurDado() const { return FCurDado.get(); }
  const TRecordGrupo& DadosGrupo() const { return FDadosGrupo; }

  // First value: eSocial's (or EFD-Reinf's); second: the system's. Signs
  // are ignored.
  static TnStatusDCTFWeb PegarStatus(double AValoreSocial, double AValorSistema);
  // AValorOrig when the fraction of the rounded difference passes 0.05.
  static double UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(double AValorOrig,
                                                                          double AValorComparador);
  // Options of a judicial process's scope; 0 covers every contribution.
  static bool AbragenciaProcessoEhCPP(std::string_view AAbragencia);
  static bool AbragenciaProcessoEhRAT(std::string_view AAbragencia);
  static bool AbragenciaProcessoEhAcrescimoRAT(std::string_view AAbragencia);
  static bool AbragenciaProcessoEhAcrescimoFAP(std::string_view AAbragencia);
  static bool AbragenciaProcessoEhOutraEntidade(std::string_view AAbragencia);
  static std::string PegarSQLProcessos();

  // Percentages of the positioned GPS row (0 where RAT/FAP are not due).
  double PegarPercAcrescFap();
  double PegarPercParteSat();

 protected:
  virtual void CarregarDados() {}
  virtual void PopularDados() {}
  virtual void MapearCampos() {}

  void PosicionarGPS(int ACodigoEmpresa, int ACodigoTabGPS);
  TMapGPS* MapGPS() const { return FMapGPS; }
  static bool EhTipoValorBase(TnTipoValor ATipo);
  static bool EhTipoValorBaseSuspensa(TnTipoValor ATipo);
  pl::TDateTime PegarDataOpcaoPorteEmpresa(int ACodigoEmpresa, pl::TDateTime AData);
  double CalcularINSSPorOpcaoEmpresa(int ACodigoEmpresa, int ACodigoEstab, int ACodigoOutEmp,
                                     pl::TDateTime ACompet, const std::string& AClassifOrgan, double AValor);

  // --- shared by the subclasses' SQL ---
  bool Anual() const { return FParamsDCTFweb.IndApuracao == 2; }
  // pDataInicial / pDataFinal of the period (the year in annual mode).
  pl::TDateTime PeriodoInicial() const;
  pl::TDateTime PeriodoFinal() const;
  // The competence a line carries.
  pl::TDateTime CompetLinha(pl::TDateTime ACompetLinha) const;
  // " AND <condition>" on the column from a selection text ("" when empty).
  static std::string Filtro(std::string_view AColuna, std::string_view ASelecao);
  std::string FiltroEmpresa(std::string_view AColuna) const { return Filtro(AColuna, FParamsDCTFweb.Empresas); }
  // The period's parameters, by name.
  pl::TParams ParamsPeriodo(bool AComIndApuracao = true) const;

  pl::TnClientDataSet* FClientDataSet;
  TCursor FcdsCfgOpcaoEmpresa;
  TCursor FcurGPS;
  TCursor FCurDado;
  TRecordGrupo FDadosGrupo;
  TParamsDCTFweb FParamsDCTFweb;
  TnmoxFuncaoDCTFWeb* FuncaoDCTFWeb;
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita;

 private:
  TMapGPS* FMapGPS = nullptr;
};

// The balance of the eSocial side and of the system's side of a category line.
void CalcularSaldosCategoria(TMapCategoriaeSocial& m);
// The eSocial side: a return's lines (header, groups, S-5011 categories).
class TnmoxOConsultaDadoEmpresaDCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;

 private:
  TMapDadoEmpresa* FMap = nullptr;
};

class TnmoxOConsultaGrupoContrDCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;

 private:
  TMapDadoGrupoContr* FMap = nullptr;
};

class TnmoxOConsultaCategoriaeSocialDCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;
  void CarregarBasesRemuneracao();
  TRecordValoresSestSenat SomarValoresSestSenat();

 private:
  TCursor FCurDadoRemun;
  TMapCategoriaeSocial* FMap = nullptr;
};

// The system's own values of every category line (the T columns).
class TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;

 private:
  void CarregarResumoINSS();
  void CarregarResumoINSSProcesso();
  void CarregarTabelaFPAS();
  TRecordValoresCategoria CalcularValoresSegurados(int ACodigo);
  TRecordValoresCategoria CalcularValoresEmpresa(int ACodigo, int AGrupo);
  TRecordValoresCategoria CalcularValoresTerceiros(int ACodigo, bool ATemSuspensao);
  TRecordValoresCategoria CalcularValoresTerceirosProporcionais(int ACodigo, const TRecordAliquotaTerceiros& A,
                                                                bool ATemSuspensao);
  TRecordValoresCategoria CalcularValoresTerceirosDiretos(int ACodigo);
  TRecordAliquotaTerceiros PegarAliquotaTerceiros(int ACodigo);

  TCursor FCurDadoINSSProc;
  TCursor FCurTabelaFPAs;
  TCursor FCloneCurDadoContrib;
  TMapDadoINSSAgrupadoTovaris* FMapContribSeg = nullptr;
  TMapDadoINSSAgrupadoTovaris* FMapDado = nullptr;
  TMapDadoINSSAgrupadoTovaris* FMapProc = nullptr;
  TMapCategoriaeSocial* FMap = nullptr;
};

// Folds the category lines into one per company, return, competence, group
// and code (lotação 0); runs without parameters.
class TnmoxOAgruparCategoriaeSocialDCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;

 private:
  TCursor FCurClone;
  TMapCategoriaeSocial* FMapClone = nullptr;
  TMapCategoriaeSocial* FMap = nullptr;
};

// The EFD-Reinf totals of the R-2099 closings (one line per provider and
// code), beside the payments to other companies recorded in the payroll.
class TnmoxOConsultaCategoriaeSocialReinfDCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;

 private:
  void CarregarPagamentosOutraEmpresa();
  void ProcessarTotalizadorReinf();
  TRecordValoresCategoria SomarPagamentosOutraEmpresa(const std::string& AInscricao);
  // The S-5011 transaction of the company's lines of that competence (0: none).
  std::int64_t TransacaoDaEmpresa(int ACodigoEmpresa, pl::TDateTime ACompet) const;

  TCursor FCurPgtoOutraEmpresa;
  TMapCategoriaeSocial* FMap = nullptr;
};

// The per-worker S-5001 detail: what the return states, what the payroll
// recorded (T) and what the current rules give at display time (Cal).
class TnmoxOConsultaCategoriaeSocial5001DCTFWeb : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;
  ~TnmoxOConsultaCategoriaeSocial5001DCTFWeb() override;

  // "Empregado" for kind 1, "Terceiro " for any other.
  static std::string DescricaoTipoCadastro(int ATipoCadastro);

 protected:
  void CarregarDados() override;
  void PopularDados() override;
  void MapearCampos() override;

 private:
  std::string FiltroEmpresas(const char* AAlias, bool AComAnd) const;
  void CarregarRetorno5001();
  void CarregarDetalheINSS();
  void CarregarAdicionaisEAcrescimoSAT();
  void PopularRetorno5001();
  void PopularCursorTovaris();
  void PopularLinhaTovaris();
  bool EhEmpresaDesonerada();
  bool OutraEmpresaEhDesonerada();
  double PegarPercReceitaBaseINSS();
  std::pair<double, double> PegarPercentuaisAnexoIV();
  void CalcularValoresRegraAtual();
  double CalcularAcrescimoSAT();
  double CalcularINSSParteEmpresa();
  double CalcularINSSParteTerceiros();
  // The process-free row of the current detail row (FTemSuspensao).
  double Proc(const pl::MapField TMapDetalheINSS::*campo) const;
  bool Opcao(int n) const;

  std::string FAbrangeciaProcessoJudicialINSSEmpresa;
  std::map<int, std::string> FAbrangencias;  // per company, during PopularCursorTovaris
  TCursor FCurDetalheInss;
  TCursor FCurDetalheInssProc;
  TCursor FCurFuncAdicional;
  TCursor FcurAcrescimoSAT;
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita5001;
  TMapDado5001* FMapDado = nullptr;
  TMapDetalheINSS* FMapDet = nullptr;
  TMapDetalheINSS* FMapProc = nullptr;
  TMapCategoriaeSocial5001* FMap = nullptr;
  bool FTemSuspensao = false;
};

// Description of a value under a dictionary type ("" when it has none).
std::string PegarValorDicionario(std::string_view AValor, std::string_view ADicionario);
// A federal inscription as a number in its written form (kind 2: CNPJ
// 99.999.999/9999-99, any other kind: CPF 999.999.999-99).
std::string FormatInscrFed(std::int64_t AInscricao, int ATipo);

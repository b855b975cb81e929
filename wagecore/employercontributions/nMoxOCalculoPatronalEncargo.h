#pragma once
// Charges of the employer-contribution run: every contribution base of an
// employee or of a payment to a third party becomes the charges of the FGTS
// rule table and of the eSocial charge rules in force, summed per key and
// recorded in CALCULOENCARGOS and TERCEIROPGTOENCARGOS.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnAviso;
class TnFraProgresso;
}  // namespace pl

// One charge of an employee.
struct TRecCalculoEncargo {
  int FCodigoImposto = 0;
  int FVariacaoImposto = 0;
  pl::TDateTime FCompetPerApur = 0;
  int FCodigoEmpresa = 0, FCodigoPerCalculo = 0, FCodigoFuncContr = 0, FIndApuracao = 0;
  int FSeq = 0;
  int FRegra = 0;
  std::int64_t FCodigoCentroCusto = 0;
  int FCodigoOutEmp = 0, FCodigoProfTipoAula = 0;
  int FOrigemLotacao = 0, FCodigoLotacao = 0, FCodigoFPAS = 0, FTipoLotacao = 0;
  double FFator = 0, FAliquota = 0, FBaseCalculo = 0, FValor = 0;
};

// One charge of a payment to a third party.
struct TRecTerceiroPgtoEncargos {
  int FCodigoImposto = 0;
  int FVariacaoImposto = 0;
  pl::TDateTime FCompetPerApur = 0;
  int FCodigoEmpresa = 0, FCodigoTerc = 0, FIndApuracao = 0;
  int FRegra = 0;
  int FSeq = 0;
  std::int64_t FCodigoCentroCusto = 0;
  int FCodigoOutEmp = 0;
  int FOrigemLotacao = 0, FCodigoLotacao = 0, FCodigoFPAS = 0, FTipoLotacao = 0;
  double FFator = 0, FAliquota = 0, FBaseCalculo = 0, FValor = 0;
};

// What a rate type draws on besides the rule's own rate.
struct TFontesAliquota {
  bool TemFapEstab = false;
  double PercentualFapEstab = 0, PercentualRatEstab = 0;
  bool TemFapObra = false;  // the work's FAP row (other company)
  double PercentualFapObra = 0, PercentualRatObra = 0;
  double AliquotaAposentadoria = 0;  // of the harmful agent; 0 without one
  double FatorConcomitante = 0;
  bool TemReceitaMensal = false;  // the company's INSSRECEITA row of the month
  double ReceitaTotal = 0, ReceitaBaseCalcINSS = 0;
  pl::TDateTime Compet = 0;
  // Annual relief rate of a rule rate (type 9); absent: the rule's rate.
  std::function<double(double aliquota)> DesoneracaoAnual;
};

class TCalculoEncargo {
 public:
  TCalculoEncargo();
  ~TCalculoEncargo();
  TCalculoEncargo(const TCalculoEncargo&) = delete;
  TCalculoEncargo& operator=(const TCalculoEncargo&) = delete;

  // --- set by the run ------------------------------------------------------
  pl::TDateTime Compet = 0;
  std::string Empresas;
  pl::TnClientDataSet* CDSBaseCalcNormal = nullptr;    // owned by the run; null: none
  pl::TnClientDataSet* CDSBaseCalcTerceiro = nullptr;  // owned by the run; null: none
  std::string Imposto, Variacao, Regra;                // the rule to explain; empty: none
  pl::TnAviso* Aviso = nullptr;
  pl::TnFraProgresso* FProgresso = nullptr;
  bool CalcularTerceiros = false, CalcularFuncionarios = false;
  // Charge rows recorded (employees' and third parties').
  long long Gravados = 0;

  // The whole step: periods, cursors, rules, employee charges, third-party
  // charges, cursors released.
  void GerarCalculoEncargo();

  void DefinirPeriodosDeCalculo(pl::TnClientDataSet* ACdsBaseCalculo);
  static std::string ExtrairNumerosUnicos(std::string_view AEntrada);
  const std::string& PeriodosCalculo() const { return FPeriodosCalculo; }
  void CarregarCursores();
  void BuscarRegrasEncargoEsocial();
  void InserirCalculoEncargosNormal();
  void GerarCalculoEncargos(pl::TnClientDataSet* base);
  void inserirCalculoEncargos();
  void InserirCalculoEncargosTerceiro();
  void InserirTerceiroPgtoEncargos(pl::TnClientDataSet* base);
  void DestruirCursores();

  std::string PegarInsertCalculoEncargos(const TRecCalculoEncargo& r, int codigoUsuario, pl::TDateTime dataHora,
                                         int origemDado) const;
  std::string PegarInsertTerceiroPgtoEncargos(const TRecTerceiroPgtoEncargos& r, int codigoUsuario,
                                              pl::TDateTime dataHora, int origemDado) const;

  // --- FGTS rules and rates ------------------------------------------------
  void CarregarRegrasFGTS();
  static bool ValidaInteiros(int a, int b) { return a == b; }
  static bool ValidaInteiroEmString(int valor, std::string_view lista, bool vazioAceita);
  static bool EhIncidenciaValidaSemDataFinal(pl::TDateTime compet, pl::TDateTime inicioLinha,
                                             pl::TDateTime inicioEscolhido);
  static double BuscarAliquotaAposentadoria(std::string_view agenteNocivo, pl::TnClientDataSet* acrescimoSat);
  static double BuscarAliquotaFatorConcomitante(pl::TnClientDataSet* receitaSimples, bool achou);
  static double BuscarAliquotaFatorDesoneracaoMensal(double aliquota, pl::TnClientDataSet* receitaMes,
                                                     pl::TDateTime compet, bool achou);
  static double BuscarAliquotaFatorDesoneracaoMensal(double aliquota, double receitaTotal, double receitaBase,
                                                     pl::TDateTime compet, bool achou);
  static double BuscarAliquitaReoneracao(pl::TDateTime compet);
  static double BuscarAliquotaFatorDesoneracaoAnual(double aliquota, pl::TDateTime compet, int codigoEmpresa,
                                                    int codigoEstab);
  // Rate and factor of a rule row by its rate type.
  static void AliquotaFatorPorTipo(int tipoAliquota, double aliquotaRegra, const TFontesAliquota& f,
                                   double& aliquota, double& fator);

  // In-memory cursors (read-only views for the run and the tests).
  pl::TnClientDataSet* RegrasFGTS() const { return FCDSRegrasFGTS.get(); }
  pl::TnClientDataSet* CalculoEncargosNormal() const { return FCDSCalculoEncargosNormal.get(); }
  pl::TnClientDataSet* TerceiroPgtoEncargos() const { return FCDSTerceiroPgtoEncargos.get(); }

 protected:
  struct TLotacao;
  struct TContexto;

  bool PosicionarOutraEmpresa(pl::TnClientDataSet& base, TContexto& c, std::string_view aviso);
  bool BuscarLotacaoOrganograma(int empresa, int estab, const std::string& classif, TContexto& c);
  bool BuscarLotacaoEstab(int empresa, int estab, TContexto& c, bool& semLinhas);
  static pl::TDateTime EscolherInicio(pl::TnClientDataSet& ds, const std::vector<pl::Variant>& chave,
                                      pl::TDateTime compet);
  void DadosEmpresa(int empresa, TContexto& c);
  int IndicadorDesoneracao(const TContexto& c) const;
  // The rules that fit a base row: calls `cobrar` per charge (rate ≠ 0).
  void AplicarRegras(pl::TnClientDataSet& base, TContexto& c, bool diagnosticar,
                     const std::function<void(int imposto, int variacao, int regra, double aliquota, double fator,
                                              double baseCalc, double valor)>& cobrar);
  void Mensagem(std::string_view titulo, std::string_view aviso);

  std::string FPeriodosCalculo;
  std::unique_ptr<pl::TnClientDataSet> FCDSRegraEncargoESocial, FCDSRegrasFGTS, FCDSCalculoEncargosNormal,
      FCDSTerceiroPgtoEncargos;
  std::unique_ptr<pl::TnClientDataSet> FCDSFuncPerCalculo, FCDSFuncLocal, FCDSOutraEmpEmpLotacao, FCDSOutraEmpEmp,
      FCDSOutraEmpresa, FCDSOrganogramaLotacao, FCDSCfgEstabMOXLotacao, FCDSEstab, FCDSESocialCFG, FCDSFuncAdicional,
      FCDSInssReceita, FCDSGPSReceitaSimples, FCDSIntegracaoFapEstab, FCDSIntegracaoFapObra, FCDSAcrescimoSAT,
      FCDSTerceiroPgto, FCDSPeriodoCalculo;
  // Set the search order of every look-up cursor (the sort columns of
  // their texts).
  void IndexarCursores();
};

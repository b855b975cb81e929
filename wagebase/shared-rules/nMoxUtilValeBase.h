#pragma once
// The voucher service: records a voucher (VALE) and its instalments
// (VALEPARCELA) from a parameter object. Every write of a run is queued in
// one command block and executed at the end in transaction 1: all of it or,
// on a failure, nothing. Serves the payroll-loan import (one instalment of
// the imported competence per loan) and the regeneration of an ordinary
// voucher's whole plan.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/shared-rules/nMoxUtilVale.h"

namespace pl {
class TnAviso;
class TBlockCommand;
}  // namespace pl

// One voucher; every setter returns the object for chaining.
class TnMoxUtilValeParams {
 public:
  static std::unique_ptr<TnMoxUtilValeParams> New() { return std::make_unique<TnMoxUtilValeParams>(); }

#define FOLHA_VALE_PROP(tipo, nome, inicial)                       \
  tipo nome() const { return F##nome; }                            \
  TnMoxUtilValeParams& nome(tipo v) {                              \
    F##nome = v;                                                   \
    return *this;                                                  \
  }                                                                \
                                                                   \
 private:                                                          \
  tipo F##nome = inicial;                                          \
                                                                   \
 public:
  FOLHA_VALE_PROP(int, CodigoEmpresa, 0)
  FOLHA_VALE_PROP(int, CodigoFuncContr, 0)
  FOLHA_VALE_PROP(std::string, NomeFuncContr, {})
  FOLHA_VALE_PROP(int, CodigoTipoVale, 0)
  FOLHA_VALE_PROP(pl::TDateTime, DataVale, 0)
  FOLHA_VALE_PROP(int, Sequencia, 0)
  FOLHA_VALE_PROP(pl::TDateTime, Competencia, 0)
  FOLHA_VALE_PROP(int, TipoDesconto, 0)
  FOLHA_VALE_PROP(int, NumeroParcela, 0)
  FOLHA_VALE_PROP(pl::TDateTime, CompetInicial, 0)
  FOLHA_VALE_PROP(pl::TDateTime, CompetFinal, 0)
  FOLHA_VALE_PROP(double, ValorLiquido, 0)
  FOLHA_VALE_PROP(bool, DescontarValeEmFolha, false)
  FOLHA_VALE_PROP(int, OrigemDado, 0)
  FOLHA_VALE_PROP(int, InstFinanc, 0)
  FOLHA_VALE_PROP(std::string, NrDoc, {})
  FOLHA_VALE_PROP(pl::TDateTime, DataInicioContrat, 0)
  FOLHA_VALE_PROP(pl::TDateTime, DataFimContrato, 0)
  FOLHA_VALE_PROP(int, TotalParcelas, 0)
  FOLHA_VALE_PROP(double, ValorParcela, 0)
  FOLHA_VALE_PROP(double, ValorEmprestimo, 0)
  FOLHA_VALE_PROP(double, ValorLiberado, 0)
  FOLHA_VALE_PROP(bool, InserirNovo, false)
  FOLHA_VALE_PROP(pl::TnAviso*, Avisos, nullptr)  // not owned
  FOLHA_VALE_PROP(pl::TDateTime, CompetenciaInformada, 0)
  FOLHA_VALE_PROP(pl::TDateTime, CompetenciaArquivo, 0)
  FOLHA_VALE_PROP(int, CategoriaTrabalhador, 0)
#undef FOLHA_VALE_PROP
};

// The statements the service reads with (parameters in the order listed).
struct TnMoxUtilValeSQL {
  static std::string SQLCarregarHistCalculo();                       // company, contract, end, start
  static std::string SQLConfirmarDescontarValeEmFolha();             // company, competence
  static std::string SQLExisteEventoValeNaCompet();                  // company, contract, competence
  static std::string SQLParcela();                                   // company, contract, date, seq
  static std::string SQLValidarCalculoSemDescontoFolha();            // company, contract, date, competence
  static std::string SQLValorDetalhamentoIgualMaster();              // company, contract, date, seq
  static std::string SQLVerificarExistenciaValeParcelasCalculadas();  // company, contract, date, seq
};

class inMoxUtilValeBase {
 public:
  virtual ~inMoxUtilValeBase() = default;
  virtual inMoxUtilValeBase& SetarParametros(std::unique_ptr<TnMoxUtilValeParams> parametros) = 0;
  virtual TnMoxUtilValeParams& GetParametros() = 0;
  virtual inMoxUtilValeBase& EhValeNormal() = 0;
  virtual void RegerarParcelas() = 0;
  virtual void VerificarValeParcelasCalculadas() = 0;
  virtual void ValidarDeleteParcela() = 0;
  virtual inMoxUtilValeBase& PrepararPersistencia(bool ehImportacao) = 0;
  virtual void AdicionarBlock() = 0;
  virtual inMoxUtilValeBase& ExecutarBlocoComandos() = 0;
  virtual bool ValorDetalhamentoIgualMaster() = 0;
  virtual bool ConferirPeriodoComParcelaCalculada() = 0;
};

class TnMoxUtilValeBase : public inMoxUtilValeBase {
 public:
  static std::shared_ptr<inMoxUtilValeBase> New();
  TnMoxUtilValeBase();
  ~TnMoxUtilValeBase() override;

  inMoxUtilValeBase& SetarParametros(std::unique_ptr<TnMoxUtilValeParams> parametros) override;
  TnMoxUtilValeParams& GetParametros() override;
  inMoxUtilValeBase& EhValeNormal() override;
  void RegerarParcelas() override;
  void VerificarValeParcelasCalculadas() override;
  void ValidarDeleteParcela() override;
  inMoxUtilValeBase& PrepararPersistencia(bool ehImportacao) override;
  void AdicionarBlock() override;
  inMoxUtilValeBase& ExecutarBlocoComandos() override;
  bool ValorDetalhamentoIgualMaster() override;
  bool ConferirPeriodoComParcelaCalculada() override;

  // The instalment plan of the current voucher (ordinary: the whole plan;
  // imported loan: the one instalment of the imported competence).
  std::vector<TRecParcela> MontarParcelas();
  // Statements queued and not yet executed.
  int ComandosNaFila() const;

 private:
  void BuscarSequenciaImportacao();
  void GravarMaster();
  pl::TDateTime UltimaCompetenciaCalculada();

  std::unique_ptr<pl::TBlockCommand> FBlock;
  bool FEhImportacao = false;
  bool FEhValeNormal = false;
  std::unique_ptr<TnMoxUtilValeParams> FParametros;
  // Sequences given to new vouchers in this run: by company, contract and
  // voucher date the highest, and by loan (institution, document) its own.
  std::map<std::tuple<int, int, double>, int> FSeqDadas;
  std::map<std::tuple<int, int, double, int, std::string>, int> FSeqPorEmprestimo;
  // Import mode: the company's vouchers and instalments as they were when
  // the run started (the run's reads never see its queued writes), read
  // once per company instead of once per loan.
  struct TEmpresaLida {
    std::map<std::tuple<int, double, int, std::string>, int> Seq;  // contract, date, institution, document
    std::map<std::pair<int, double>, int> MaxSeq;                   // contract, date
    std::map<std::tuple<int, double, int>, std::vector<std::pair<double, int>>> Parcelas;  // -> compet, status
  };
  std::map<int, TEmpresaLida> FEmpresas;
  // Instalments the run queued: company, then contract, date, sequence and
  // competence.
  std::set<std::tuple<int, std::tuple<int, double, int, double>>> FParcelasDaExecucao;
  TEmpresaLida& Empresa(int codigo);
};

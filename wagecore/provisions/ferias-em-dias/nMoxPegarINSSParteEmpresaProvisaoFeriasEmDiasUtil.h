#pragma once
// The employer part of INSS (company contribution and the other employer
// contributions) on an amount of vacation provision, for companies whose
// contribution depends on their revenue or on a company-size option.
#include <functional>
#include <memory>

#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDias;
class TnMoxOCalculoINSSReceita;

class IPegarINSSParteEmpresa {
 public:
  virtual ~IPegarINSSParteEmpresa() = default;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetDadosProvisao(TnMoxDadosProvisaoFeriasEmDias* dados) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetContainer(TCalculoContainer* container) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetCodigoOutraEmp(int codigoOutraEmp) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetSaldoProvisao(double saldoProvisao) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetValorProcesso(double valorProcesso) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetCalcularValorTotal(bool calcularValorTotal) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetAjustarValorProcesso(bool ajustarValorProcesso) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> SetTipoCalculoProvisao(TnProvisao tipo) = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> Processar() = 0;
  virtual std::shared_ptr<IPegarINSSParteEmpresa> ProcessarRateio() = 0;
  virtual TnINSSParteEmp GetValues() const = 0;
};

class TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil
    : public IPegarINSSParteEmpresa,
      public std::enable_shared_from_this<TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil> {
 public:
  using TFabricaINSSReceita = std::function<std::unique_ptr<TnMoxOCalculoINSSReceita>()>;

  // The revenue calculator comes from `fabrica`, else from the run's.
  explicit TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil(const TFabricaINSSReceita& fabrica = {});
  ~TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil() override;

  static std::shared_ptr<IPegarINSSParteEmpresa> New(const TFabricaINSSReceita& fabrica = {});

  std::shared_ptr<IPegarINSSParteEmpresa> SetDadosProvisao(TnMoxDadosProvisaoFeriasEmDias* dados) override;
  std::shared_ptr<IPegarINSSParteEmpresa> SetContainer(TCalculoContainer* container) override;
  std::shared_ptr<IPegarINSSParteEmpresa> SetCodigoOutraEmp(int codigoOutraEmp) override;
  std::shared_ptr<IPegarINSSParteEmpresa> SetSaldoProvisao(double saldoProvisao) override;
  std::shared_ptr<IPegarINSSParteEmpresa> SetValorProcesso(double valorProcesso) override;
  // Stored, not read.
  std::shared_ptr<IPegarINSSParteEmpresa> SetCalcularValorTotal(bool calcularValorTotal) override;
  std::shared_ptr<IPegarINSSParteEmpresa> SetAjustarValorProcesso(bool ajustarValorProcesso) override;
  std::shared_ptr<IPegarINSSParteEmpresa> SetTipoCalculoProvisao(TnProvisao tipo) override;
  // The employer INSS of a provision amount of the employee.
  std::shared_ptr<IPegarINSSParteEmpresa> Processar() override;
  // The employer INSS of an apportionment share; the share's rates are
  // first taken from the GPS setting into the record.
  std::shared_ptr<IPegarINSSParteEmpresa> ProcessarRateio() override;
  TnINSSParteEmp GetValues() const override { return FValues; }

 private:
  // Configures the revenue calculator; a failure is reported in the notices
  // and the employer part is then taken at the GPS rate without deduction.
  void ConfigurarINSSReceita();
  void AtualizarAliquotasInssRateio();
  double PegarPercentualSemFilant() const;
  bool VerificarFaseamentoESocialCFG() const;
  double PegarPercentualAgenteNocivo() const;
  double CalcularOutrosPercentuais(bool comAposentadoriaEspecial) const;
  double Base() const;
  // CalcPorOpcaoEmpresa(base): the base left to the payroll rate.
  double BasePorOpcao(double base) const;

  int FCodigoOutraEmp = 0;
  TnMoxDadosProvisaoFeriasEmDias* FDadosProvisao = nullptr;  // not owned
  TCalculoContainer* FContainer = nullptr;                   // not owned
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcularINSSReceita;
  double FSaldoProvisao = 0;
  double FValorProcesso = 0;
  bool FCalcularValorTotal = false;
  bool FAjustarValorProcesso = false;
  TnProvisao FTipoCalculoProvisao = cpFerias;
  TnINSSParteEmp FValues;
  bool FConfigurado = false;
  // The company size the calculator was configured with (0 when unread).
  int FPorte = 0;
};

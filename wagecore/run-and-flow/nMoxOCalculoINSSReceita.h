#pragma once
// The revenue-based employer INSS (payroll relief by company option) and the
// company rules the employer INSS of a tax record asks about. Both come from
// the shared payroll rules, which are not built yet: the run holds them
// through these interfaces and a test gives its own.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

// What the revenue-based calculator is configured with.
struct TnConfigINSSReceita {
  int CodigoEmpresa = 0;
  pl::TDateTime Compet = 0;
  int PorteEmpresa = 0;
  pl::TDateTime CompetOpcao = 0;
  int CodigoOutEmp = 0;
  pl::TDateTime DataDem = 0;
  int CodigoFuncContr = 0;
  int CategESocial = 0;
  int CodigoEstab = 0;
  std::string ClassifOrgan;
  bool Flag = false;
  bool ComplementarDissidio = false;
  // The GPS rate of the employer part the run applies.
  double PercParteEmp = 0;
  // Second configuration only.
  int CodigoTipoCalc = 0;
  bool Tem13Complementar = false;
};

// Substituto: the revenue-based INSS calculator of the shared payroll rules.
class TnMoxOCalculoINSSReceita {
 public:
  virtual ~TnMoxOCalculoINSSReceita() = default;
  virtual void Configurar(const TnConfigINSSReceita& config) = 0;
  virtual double PegarFatorAcumulado() = 0;
  // The base left to the payroll rate after the company's option.
  virtual double CalcPorOpcaoEmpresa(double base) = 0;
  // The employer part of a relieved company by the eSocial rules.
  virtual double CalculoParteINSSEmpresa(double base, double perc, pl::TDateTime compet) = 0;
  // The 13th-salary part spread over the months of its twelfths.
  virtual double CalcPorOpcaoEmpresaPropPorMes(int avos, double base13, double fatorAcumulado,
                                               pl::TDateTime dataAdm, pl::TDateTime dataDem,
                                               const std::vector<int>& mesesAvos, bool flag, bool simulado,
                                               bool desonerada, int reservado) = 0;
  // The employer amount of a provision balance at the rate, by the
  // company's option (eSocial phasing).
  virtual double CalcPorOpcaoEmpresa(double base, double perc) {
    NaoDisponivel("TnMoxOCalculoINSSReceita.CalcPorOpcaoEmpresa");
  }
  // The same for an apportionment share of a provision.
  virtual double CalcPorOpcaoEmpresaProvisaoRateio(double base, double perc) {
    NaoDisponivel("TnMoxOCalculoINSSReceita.CalcPorOpcaoEmpresaProvisaoRateio");
  }
};

// Substituto: company rules of the shared payroll rules used by the employer INSS.
class TnRegrasINSSEmpresa {
 public:
  virtual ~TnRegrasINSSEmpresa() = default;
  // RAT and FAP are not due by the company's framing.
  virtual bool ZerarPercFAPSAT(int tipoEnquad, const std::string& codigoFPAS, const std::string& ativComitante,
                               int porteEmpresa, int atividadeSimples, int codigoEmpresa, pl::TDateTime data);
  // A concomitant construction company for eSocial at the date; read once
  // per company and date for the run (asked for every employee).
  virtual bool EmpresaeSocialEhConcomitanteEConstrutora(int codigoEmpresa, pl::TDateTime data);
  // Months of the twelfths coded in an amount (event 5043's base, a recorded value).
  virtual std::vector<int> ConverterDoubleParaAvosNaCompet(double valor);
  virtual std::vector<int> ConverterValorAvosParaAvosNaCompet(double valor);

 private:
  std::map<std::pair<int, pl::TDateTime>, bool> FConcomitanteConstrutora;
};

// The calculator of a run. Until the shared payroll rules give theirs, the
// run's one answers for companies without revenue-based relief (the whole
// base bears the GPS rate) and raises "não disponível ainda" for a company
// whose size is a relief size (9 to 11).
std::unique_ptr<TnMoxOCalculoINSSReceita> CriarCalculoINSSReceita();

#pragma once
// The revenue-based employer INSS (payroll relief by company option): what
// the calculator is configured with, its interface and the system's own
// stand-in for it, shared by the run and both provisions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
  // The GPS rate of the employer part the caller applies.
  double PercParteEmp = 0;
  // Second configuration only.
  int CodigoTipoCalc = 0;
  bool Tem13Complementar = false;
};

// The revenue-based INSS calculator.
class TnMoxOCalculoINSSReceita {
 public:
  virtual ~TnMoxOCalculoINSSReceita() = default;
  // From this date (Lei 12.715/2012) a revenue share below 5 % counts as
  // none and one above 95 % as all of it.
  static pl::TDateTime DataLei12715() { return pl::EncodeDate(2013, 1, 1); }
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
  // True when the configured company has a revenue factor for the
  // competence; the factor is then PegarFatorAcumulado.
  virtual bool GetReceitaBaseINSS(pl::TDateTime compet) {
    NaoDisponivel("TnMoxOCalculoINSSReceita.GetReceitaBaseINSS");
  }
};

// A company's revenues of a competence (the sums of its INSSRECEITA rows).
struct TnReceitaINSS {
  bool Existe = false;
  double Total = 0;
  double BaseCalcINSS = 0;
};
using TnLeitorReceitaINSS = std::function<TnReceitaINSS(int codigoEmpresa, pl::TDateTime compet)>;

// The company's INSSRECEITA rows of the competence, from the database.
TnReceitaINSS LerReceitaINSS(int codigoEmpresa, pl::TDateTime compet);

// Relief factor of a company's revenues: the share of the revenue that is not
// taxed on revenue, (total - base) / total; no row, or a total of 0, is no
// relief (1).
double FatorDesoneracaoReceita(const TnReceitaINSS& receita);

// The calculator, by the system's own rule.
// A relief size (9 to 11) takes the relief factor of its revenues of the
// configured competence; any other size has factor 1. Then
// - `PegarFatorAcumulado` gives the factor;
// - `CalcPorOpcaoEmpresa`(base) gives base x factor;
// - `CalcPorOpcaoEmpresa`(base, rate), `CalcPorOpcaoEmpresaProvisaoRateio`
//   (base, rate) and `CalculoParteINSSEmpresa`(base, rate, competence) give
//   base x factor x rate / 100;
// - `CalcPorOpcaoEmpresaPropPorMes` gives the 13th-salary base x factor x
//   the configured `PercParteEmp` / 100;
// - `GetReceitaBaseINSS`(competence) is true when the configured company has
//   revenues in that competence, and leaves their factor in
//   `PegarFatorAcumulado`.
// Amounts are not rounded: each caller rounds as its rule says. The
// revenues are read once per company and competence.
std::unique_ptr<TnMoxOCalculoINSSReceita> CriarCalculoINSSReceita(TnLeitorReceitaINSS leitor = {});

// Title of the notice given when the calculator cannot be configured: the
// company's size, with its caption where the system knows it (size 10); the
// bare title when the size itself could not be read.
std::string TituloPorteEmpresaINSSReceita(int porte);

// Conversion of a contract's twelfths to its months: one flag per month (January first), 1 where a twelfth is
// earned.
std::vector<int> AvosNaCompet(const std::vector<std::uint16_t>& competenciaAvos);

// Count of twelfths of right: the months that earn one.
int ContarAvosDireito(const std::vector<std::uint16_t>& competenciaAvos);

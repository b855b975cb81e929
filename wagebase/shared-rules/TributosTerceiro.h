#pragma once
// Tax rules of payments to outside providers: minimum wage, INSS
// contribution, IRRF withheld, alimony, the company's INSS part, rural-producer
// contributions, the Sistema S reduction period and the eSocial incidence
// checks of provider services.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

// True when the service taker (the company) is a natural person: its first
// establishment is registered by CPF or CAEPF (TIPOINSCR 2 or 3).
bool EhPessoaFisicaTomadorServico(int codigoEmpresa);

// National minimum wage in force at the competence (0 when no table row).
double PegarSalarioMinimoTerceiro(int codigoTerc, pl::TDateTime compet);

// The ceiling of INSS table 1 in force at the competence (0: no table).
double PegarTetoINSS(pl::TDateTime compet);

// The provider's INSS contribution on a GPS base: 11 % of the base up to the
// ceiling of INSS table 1.
double PegarValorContribTerc(int codigoTerc, pl::TDateTime compet, double baseGPS, double, double);

// Result of PegarValorIRRetidoTerc: the IRRF to withhold, the rate of its
// band, and the further deductions applied (from the four "other deduction"
// arguments: the first, the second, and the third and fourth together).
struct TnValorIRRetidoTerc {
  double ValorIRRetido = 0;
  double FaixaIRRF = 0;
  double Deducao1 = 0;
  double Deducao2 = 0;
  double Deducao3 = 0;
};

// IRRF of a provider payment by the monthly progressive table in force at
// the payment date, on the IRRF base less the INSS deduction, the alimony,
// the dependants' deduction, the other deductions and the simplified discount.
std::unique_ptr<TnValorIRRetidoTerc> PegarValorIRRetidoTerc(int codigoEmpresa, int codigoTerc, int seq,
                                                            int gpsOrigem, int numeroDependIR, pl::TDateTime compet,
                                                            pl::TDateTime dataPgto, double baseIRRF, double pensao,
                                                            double deducaoINSS, double contribINSS, double outras1,
                                                            double outras2, double outras3, double outras4,
                                                            double descontoSimplificado);

// A column of the IRRF table in force at a date (Null when there is none).
// The column is one of the table's names ("DEDUCAODEPEND",
// "DeducaoSimplificada" ...); any other text raises.
pl::Variant PegarCampoTabelaIRRF(std::string_view coluna, pl::TDateTime data);

// Alimony beneficiaries of a provider in force at the competence (started on
// or before it, not ended before the last day of its month).
int PegarNumeroBeneficiadosPensaoJudicialTerc(int codigoEmpresa, int codigoTerc, pl::TDateTime compet);
// The alimony on a base: each beneficiary's percentage of the base plus its
// fixed amount.
double PegarPensaoJudicialTerc(int codigoEmpresa, int codigoTerc, pl::TDateTime compet, double base);

// Company size class of the option in force at the date (0 when none), and
// the company's INSS percentage on payments to individual providers (20 %).
int PegarPorteEmp(int codigoEmpresa, pl::TDateTime compet);
// Date of the company's option in force at the date (before its first
// option, the first one); 0 when the company has none.
pl::TDateTime PegarDataOpcaoEmpresa(int codigoEmpresa, pl::TDateTime data);
double PegarPercParteEmpresa(int codigoEmpresa, int codigoEstab, pl::TDateTime compet, int codigoOutEmp, int porte,
                             std::string_view, bool);

// Rural-producer contributions on the gross value by payment type (2 rural
// producer natural person, 3 legal entity; any other type pays none).
double CalcularValorCpEmpPagamento(double valorBruto, pl::TDateTime compet, int tipoPagamento);
double CalcularValorRATPagamento(double valorBruto, int tipoPagamento);
double CalcularValorSENARPagamento(pl::TDateTime compet, int gpsOrigem, double valorBruto, int tipoPagamento);

// The period in which the Sistema S contributions were halved (competences
// April to June 2020).
class TnUtilMP932 {
 public:
  static bool PeriodoValido(pl::TDateTime compet);
};

// The simplified eSocial layout is on: product setting
// [Configuracao] LeiauteSimplificadoeSocial.
bool EhLeiauteSimplicadoOpcaoSistema();
// Social-security incidences discontinued by the simplified layout (23, 24, 61) are not valid.
bool EhIncidenciaCPValidaLeiauteSimplificado(int incidencia);
// "COLUNA IN (1, 2, 3)" for the codes; "1 = 0" for none.
std::string MontarFiltroPorLista(std::string_view coluna, const std::vector<int>& codigos);
// Services (CODIGOSERVICO, DESCRSERVICO, INCIDESOCIALCP) that the filter keeps.
std::string PegarSQLIncidenciaESocialServicos(std::string_view filtro);

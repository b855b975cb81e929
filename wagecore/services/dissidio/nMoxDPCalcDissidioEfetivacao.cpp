/*
 * Turns one contract's calculated agreement differences, held in draft periods, into a payable
 * complementary period. Executar reads the form's parameters and reports the outcome in the
 * message tree; Efetivar does the work. Efetivar first picks the instalment that the payment date
 * pays, loads the differences and finds any complementary period already made, refusing bad input
 * before it writes. It then shares each event's value out to the instalment and, in one
 * transaction, groups the periods, replaces the contract's rows and records what was read. The
 * order of the difference rows, by competence, carries meaning through all of these steps.
 */
#include "wagecore/services/dissidio/nMoxDPCalcDissidioEfetivacao.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"

// Executar fetches the values by these aliases, so an alias changed here has to change there too.
const pl::ParamItemDef TnMoxDPCalcDissidioEfetivacao::Form[] = {
    {.Alias = "pCodigoSindDissidio", .Caption = "Dissídio"},
    {.Alias = "pDataPgto", .Caption = "Data de Pagamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa"},
    {.Alias = "pFuncs", .Caption = "Funcionários"},
};

std::span<const pl::ParamItemDef> TnMoxDPCalcDissidioEfetivacao::FormParams() const { return Form; }

namespace {

using pl::Variant;

// Both Executar and Efetivar raise these texts, so a direct call to Efetivar is refused with the
// same words as one made through the form.
const char kMsgDissidio[] = "Para realizar esta operação é necessário preencher o Dissídio ";
const char kMsgEmpresa[] = "Para realizar esta operação é necessário preencher a Empresa ";
const char kMsgContrato[] = "Para realizar esta operação é necessário preencher o Contrato ";
const char kMsgDataPgto[] = "Para realizar esta operação é necessário preencher a Data de Pagamento ";

// Salary base event: a level and not a difference, so it is neither split among instalments nor
// added up over competences.
const int kSalarioBase = 5002;

// Drops the time of day, so that what is stored or compared in SQL is the bare date.
Variant Data(pl::TDateTime d) { return Variant::FromDate(pl::DateOf(d)); }
std::string Txt(int n) { return std::to_string(n); }
std::string Valor(double v) { return pl::FormatFloat("#,##0.00", v); }

// The readers below turn NULL into 0; ask this first wherever a missing value and a zero must be
// told apart, as Parcelamento does with the percentage.
bool Nulo(const pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->IsNull(); }
int Int(const pl::TnClientDataSet& ds, const char* campo) {
  return Nulo(ds, campo) ? 0 : ds.FieldByName(campo)->AsInteger();
}
double Num(const pl::TnClientDataSet& ds, const char* campo) {
  return Nulo(ds, campo) ? 0 : ds.FieldByName(campo)->AsFloat();
}
// A NULL date becomes 0, which the rest of the code reads as "no date".
pl::TDateTime Dt(const pl::TnClientDataSet& ds, const char* campo) {
  return Nulo(ds, campo) ? 0 : pl::DateOf(ds.FieldByName(campo)->AsDateTime());
}

// One event of one draft period of the contract: the difference it
// calculated for that competence.
struct TDiferenca {
  // LerDiferencas fills these fields by position, so their order must match its push_back list.
  int Periodo = 0;
  pl::TDateTime Compet = 0;
  int Evento = 0;
  double Base = 0, Referencia = 0, Valor = 0;
  int Tipo = 0;  // TIPOEVENTO of the event (0: no event row)
};

struct TRascunho {
  pl::TDateTime Compet = 0;
  int Agrupador = 0;  // 0: not grouped yet
};

// The contract's differences in the agreement's draft periods, by
// competence, period and event.
std::vector<TDiferenca> LerDiferencas(int dissidio, int empresa, int contrato) {
  // The ORDER BY is relied on later: the last row belongs to the latest draft, a later salary base
  // replaces an earlier one, and the cent remainder falls on the last competence. The LEFT JOIN
  // keeps results whose event has no EVENTO row; their type reads as 0.
  auto ds = pl::ExecutarSQL(
      "SELECT PC.CODIGOPERCALCULO, PC.COMPET, CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, "
      "E.TIPOEVENTO FROM PERIODOCALCULO PC "
      "JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "LEFT JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
      "WHERE PC.CODIGOEMPRESA = :E AND PC.CODIGOSINDDISSIDIOEMP = :D AND PC.CODIGOTIPOCALC = :T "
      "AND FPC.CODIGOFUNCCONTR = :F "
      "ORDER BY PC.COMPET, PC.CODIGOPERCALCULO, CE.CODIGOEVENTO",
      pl::VarArrayOf({empresa, dissidio, static_cast<int>(tncfFolhaApurDifSalRascunhoCalc), contrato}));
  std::vector<TDiferenca> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({Int(*ds, "CODIGOPERCALCULO"), Dt(*ds, "COMPET"), Int(*ds, "CODIGOEVENTO"), Num(*ds, "BASEEVENTO"),
                 Num(*ds, "REFEREVENTO"), Num(*ds, "VALOREVENTO"), Int(*ds, "TIPOEVENTO")});
  return r;
}

// Built from the difference rows, so a draft in which the contract has no event does not appear.
// The map is ordered by period code, not by competence.
std::map<int, TRascunho> LerRascunhos(int empresa, const std::vector<TDiferenca>& diferencas) {
  std::map<int, TRascunho> r;
  for (const TDiferenca& d : diferencas) {
    // A period comes back once per event; it is queried only the first time.
    if (r.count(d.Periodo)) continue;
    auto ds = pl::ExecutarSQL(
        "SELECT COMPET, CODIGOPERCALCULOAGRUPADOR FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOPERCALCULO = :P",
        pl::VarArrayOf({empresa, d.Periodo}));
    r[d.Periodo] = {Dt(*ds, "COMPET"), Int(*ds, "CODIGOPERCALCULOAGRUPADOR")};
  }
  return r;
}

// One instalment of the agreement: its share of the difference and the
// date it is paid on.
struct TParcela {
  int Numero = 1;
  double Percentual = 100;
  pl::TDateTime Data = 0;  // 0: none
};

// The instalment a payment date pays. A single instalment of the whole
// difference (or none registered) is paid on any date; of several, the one
// whose payment is recorded for the company on that date, else the one whose
// payment date it is.
struct TParcelamento {
  std::vector<TParcela> Parcelas;
  // Position in Parcelas, not the instalment's number: numbers 1, 2, 3 sit at 0, 1, 2.
  std::size_t Indice = 0;
  bool Unica = true;
  // Needs a non-empty list. Unica is also true when no instalment is registered, so test it before
  // calling this.
  const TParcela& Atual() const { return Parcelas[Indice]; }
  // An agreement without registered instalments still gets number 1, the one its payment is
  // recorded under.
  int Numero() const { return Unica ? 1 : Atual().Numero; }
  bool Ultima() const { return Indice + 1 == Parcelas.size(); }
};

std::string DataOuNada(pl::TDateTime d) { return d == 0 ? std::string("(sem data)") : pl::DateToStr(d); }

// Decides which instalment is being paid and throws when the date fits none. When Unica is
// returned the date has not been checked at all, since a single instalment accepts any date.
TParcelamento Parcelamento(int dissidio, int empresa, pl::TDateTime dataPgto) {
  TParcelamento r;
  auto ds = pl::ExecutarSQL(
      "SELECT PARCELA, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = :D ORDER BY "
      "PARCELA",
      Variant(dissidio));
  // Kept beside the list because a NULL percentage is read as 0, yet on a lone instalment it means
  // the whole difference.
  std::vector<bool> semPercentual;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    r.Parcelas.push_back({Int(*ds, "PARCELA"), Num(*ds, "PERCENTUAL"), Dt(*ds, "DATALIMITEPGTO")});
    semPercentual.push_back(Nulo(*ds, "PERCENTUAL"));
  }
  // Both the number and the share count: a lone instalment 1 at 100 or with no percentage is
  // single, while a lone instalment at 50 goes on to the checks below and fails on the sum.
  r.Unica = r.Parcelas.empty() || (r.Parcelas.size() == 1 && r.Parcelas[0].Numero == 1 &&
                                   (semPercentual[0] || r.Parcelas[0].Percentual == 100));
  if (r.Unica) return r;
  double soma = 0;
  for (std::size_t i = 0; i < r.Parcelas.size(); ++i) {
    if (semPercentual[i] || r.Parcelas[i].Percentual <= 0)
      throw pl::Exception("A parcela " + Txt(r.Parcelas[i].Numero) + " do dissídio " + Txt(dissidio) +
                          " não tem percentual da diferença.");
    soma += r.Parcelas[i].Percentual;
  }
  // The tolerance only absorbs floating-point noise. Shares of 33.3333, 33.3333 and 33.3334 pass;
  // three times 33.3333 gives 99.9999, which is off by 0.0001 and is refused.
  if (std::abs(soma - 100) > 0.00005)
    throw pl::Exception("Os percentuais das parcelas do dissídio " + Txt(dissidio) + " somam " +
                        pl::FormatFloat("0.####", soma) + "%, não 100%.");
  // A recorded payment goes before the registered limit dates, so repeating a payment finds the
  // same instalment even if its limit date has since been changed. MIN returns a row with NULL
  // when nothing matches, which reads as 0.
  auto pago = pl::ExecutarSQL(
      "SELECT MIN(PARCELA) AS PARCELA FROM SINDDISSIDIOCALCULOPARC WHERE CODIGOEMPRESA = :E AND "
      "CODIGOSINDDISSIDIOEMP = :D AND PAGTO = :G",
      pl::VarArrayOf({empresa, dissidio, Data(dataPgto)}));
  int numero = Int(*pago, "PARCELA");
  if (numero == 0)
    for (const TParcela& p : r.Parcelas)
      if (p.Data == dataPgto) {
        numero = p.Numero;
        break;
      }
  // Turns the number into a position; the index ends equal to the list's size when no instalment
  // has that number.
  for (r.Indice = 0; r.Indice < r.Parcelas.size() && r.Parcelas[r.Indice].Numero != numero; ++r.Indice) {
  }
  // The test for 0 is needed besides the size test: an instalment with a NULL number is also held
  // as 0 and would otherwise match "not found".
  if (numero == 0 || r.Indice == r.Parcelas.size()) {
    std::string lista;
    for (const TParcela& p : r.Parcelas)
      lista += (lista.empty() ? "" : ", ") + std::string("parcela ") + Txt(p.Numero) + " em " + DataOuNada(p.Data);
    throw pl::Exception("A data de pagamento " + pl::DateToStr(dataPgto) + " não é a de nenhuma parcela do dissídio " +
                        Txt(dissidio) + " (" + lista + ").");
  }
  return r;
}

// The instalment's part of one event's differences (one value per draft
// competence, in order), to the cent: an instalment pays its percentage of
// the event's whole difference, spread over the competences with the
// remainder on the last one; the last instalment pays what the others
// leave, so that the instalments add up to the whole difference.
std::vector<double> ParteDaParcela(const std::vector<double>& valores, const TParcelamento& p) {
  // A single instalment pays the values exactly as calculated, without rounding them again.
  if (p.Unica || valores.empty()) return valores;
  // Example: 10.00 in each of three competences at 33.33% gives 3.33 and 3.33; the whole is 30.00
  // * 33.33% = 10.00 rounded, so the last competence gets 10.00 - 6.66 = 3.34.
  auto parte = [&valores](double percentual) {
    std::vector<double> r(valores.size());
    double total = 0, dadas = 0;
    for (double v : valores) total += v;
    for (std::size_t i = 0; i + 1 < valores.size(); ++i) {
      r[i] = pl::RoundValor(valores[i] * percentual / 100, 2);
      dadas += r[i];
    }
    // The last competence is the rounded whole less what was given out, and not its own
    // percentage, so that the row values add up to the instalment's rounded total.
    r.back() = pl::RoundValor(pl::RoundValor(total * percentual / 100, 2) - dadas, 2);
    return r;
  };
  // "Last" is by position in the list sorted by number, not by payment date.
  if (!p.Ultima()) return parte(p.Atual().Percentual);
  // The earlier shares are recomputed from the percentages, not read from what was paid. With
  // 33.33, 33.33 and 33.34% of three times 10.00, the last instalment pays 3.34, 3.34 and 3.32,
  // which closes each competence at 10.00. Changing a percentage after an instalment has been paid
  // therefore changes this remainder.
  std::vector<double> r = valores;
  for (std::size_t j = 0; j + 1 < p.Parcelas.size(); ++j) {
    const std::vector<double> outra = parte(p.Parcelas[j].Percentual);
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = pl::RoundValor(r[i] - outra[i], 2);
  }
  return r;
}

// A period that does not exist, or whose mark is NULL, counts as open.
bool Fechado(int empresa, int periodo) {
  auto ds = pl::ExecutarSQL(
      "SELECT COALESCE(FECHADO, '0') AS FECHADO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa, periodo}));
  return !ds->Eof() && pl::Trim(ds->FieldByName("FECHADO")->AsString()) == "1";
}

void ValidarAberto(int empresa, int periodo) {
  if (Fechado(empresa, periodo))
    throw pl::Exception("O período de cálculo " + Txt(periodo) + " da empresa " + Txt(empresa) + " está fechado.");
}

// Period codes are numbered within each company, so a code identifies a period only together with
// its company.
int ProximoPeriodo(int empresa) {
  return pl::nDMSQLDataSet().PegarProximoCodigoInt("PERIODOCALCULO", "CODIGOPERCALCULO",
                                                    "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa));
}

// A period of the agreement in the competence, paid on the payment date.
int CriarPeriodo(int empresa, int dissidio, int tipo, pl::TDateTime compet, pl::TDateTime dataPgto, int agrupador) {
  // Serves both kinds of period: the complementary one gets the document and integration types and
  // the link to its group, the grouping one gets NULL in those columns. The payroll dates run from
  // the competence given to the end of its month, so the competence should be a first day.
  const int periodo = ProximoPeriodo(empresa);
  const bool complementar = tipo == tncfFolhaCompl;
  const Variant nulo = Variant::Null();
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, TIPODCTOCOMPL, TIPOINTEGRACAO, CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCULOAGRUPADOR, "
      "CODIGOSINDDISSIDIOEMP) VALUES (:E, :P, :T, :C, :I, :F, :PG, :DC, :TI, :EA, :PA, :D)",
      pl::VarArrayOf({empresa, periodo, tipo, Data(compet), Data(compet), Data(pl::EndOfTheMonth(compet)),
                      Data(dataPgto), complementar ? Variant(3) : nulo,
                      // 3: paid in the complementary payroll itself
                      complementar ? Variant(3) : nulo, complementar ? Variant(empresa) : nulo,
                      complementar ? Variant(agrupador) : nulo, dissidio}));
  return periodo;
}

struct TPeriodo {
  int Codigo = 0;  // 0: none yet
  int Tipo = 0;
  int Dissidio = 0;
  int Agrupador = 0;
  pl::TDateTime Compet = 0;
};

// Codigo stays 0 both for code 0 and for a period that is not there; callers test that instead of
// catching an exception.
TPeriodo LerPeriodo(int empresa, int periodo) {
  TPeriodo r;
  if (periodo == 0) return r;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOTIPOCALC, CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR, COMPET FROM PERIODOCALCULO WHERE "
      "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa, periodo}));
  if (ds->Eof()) return r;
  return {periodo, Int(*ds, "CODIGOTIPOCALC"), Int(*ds, "CODIGOSINDDISSIDIOEMP"),
          Int(*ds, "CODIGOPERCALCULOAGRUPADOR"), Dt(*ds, "COMPET")};
}

// The complementary period that pays the agreement's instalment on the
// payment date: the one the instalment names, else the agreement's
// complementary period of that payment date (0 when there is none yet).
TPeriodo PeriodoEfetivacao(int empresa, int dissidio, int parcela, pl::TDateTime dataPgto, bool& temParcela) {
  auto parc = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULODISSIDIO, PAGTO FROM SINDDISSIDIOCALCULOPARC WHERE CODIGOEMPRESA = :E AND "
      "CODIGOSINDDISSIDIOEMP = :D AND PARCELA = :N",
      pl::VarArrayOf({empresa, dissidio, parcela}));
  // Tells Efetivar whether the instalment row already exists; if not, it has to insert one.
  temParcela = !parc->Eof();
  int codigo = 0;
  if (temParcela) {
    codigo = Int(*parc, "CODIGOPERCALCULODISSIDIO");
    const pl::TDateTime pagto = Dt(*parc, "PAGTO");
    // An instalment keeps the payment date it was first recorded with, whichever contract is being
    // paid; a recorded row without a date is refused as well.
    if (pagto != dataPgto)
      throw pl::Exception("A parcela " + Txt(parcela) + " do dissídio " + Txt(dissidio) + " da empresa " + Txt(empresa) +
                          " é paga em " + (pagto == 0 ? std::string("(sem data)") : pl::DateToStr(pagto)) +
                          " no período " + Txt(codigo) + ", não em " + pl::DateToStr(dataPgto) + ".");
  } else {
    auto ds = pl::ExecutarSQL(
        "SELECT MIN(CODIGOPERCALCULO) AS CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T AND DATAPGTO = :PG",
        pl::VarArrayOf({empresa, dissidio, static_cast<int>(tncfFolhaCompl), Data(dataPgto)}));
    codigo = Int(*ds, "CODIGOPERCALCULO");
    // Nothing paid on this date yet: the empty result makes Efetivar create the period.
    if (codigo == 0) return {};
  }
  const TPeriodo p = LerPeriodo(empresa, codigo);
  // Checked for both ways of finding the code, because the period named by an instalment row may
  // be gone or be of another type or agreement.
  if (p.Codigo == 0 || p.Tipo != tncfFolhaCompl || p.Dissidio != dissidio)
    throw pl::Exception("O período " + Txt(codigo) + " da parcela " + Txt(parcela) + " do dissídio " + Txt(dissidio) + " da empresa " +
                        Txt(empresa) + " não é um período complementar (tipo 7) do dissídio.");
  return p;
}

// The agreement's grouping period: the one of the drafts or of the
// complementary period, else the agreement's of that competence (made when
// missing).
int Agrupador(int empresa, int dissidio, pl::TDateTime compet, pl::TDateTime dataPgto,
              const std::map<int, TRascunho>& rascunhos, const TPeriodo& efetivacao) {
  // A set, so that many periods in the same group count once; two different groups are an error,
  // as there would be no telling which one to use.
  std::set<int> agrupadores;
  for (const auto& [periodo, r] : rascunhos)
    if (r.Agrupador != 0) agrupadores.insert(r.Agrupador);
  if (efetivacao.Agrupador != 0) agrupadores.insert(efetivacao.Agrupador);
  if (agrupadores.size() > 1) {
    std::string lista;
    for (int a : agrupadores) lista += (lista.empty() ? "" : ", ") + Txt(a);
    throw pl::Exception("Os períodos do dissídio " + Txt(dissidio) + " da empresa " + Txt(empresa) +
                        " estão em períodos agrupadores diferentes: " + lista + ".");
  }
  if (!agrupadores.empty()) {
    // The link alone is not enough: the period it names must exist, be a grouping one and belong
    // to this agreement.
    const TPeriodo a = LerPeriodo(empresa, *agrupadores.begin());
    if (a.Codigo == 0 || a.Tipo != tncfFolhaComplAgrup || a.Dissidio != dissidio)
      throw pl::Exception("O período agrupador " + Txt(*agrupadores.begin()) + " da empresa " + Txt(empresa) +
                          " não é um período agrupador (tipo 9) do dissídio " + Txt(dissidio) + ".");
    return a.Codigo;
  }
  auto ds = pl::ExecutarSQL(
      "SELECT MIN(CODIGOPERCALCULO) AS CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T AND COMPET = :C",
      pl::VarArrayOf({empresa, dissidio, static_cast<int>(tncfFolhaComplAgrup), Data(compet)}));
  // The MIN is NULL, read as 0, when the competence has no grouping period; one is then created
  // inside the caller's transaction.
  const int agrupador = Int(*ds, "CODIGOPERCALCULO");
  return agrupador != 0 ? agrupador : CriarPeriodo(empresa, dissidio, tncfFolhaComplAgrup, compet, dataPgto, 0);
}

void Agrupar(int empresa, int agrupador, int periodo) {
  // Only periods without a group are touched; an existing link is never overwritten. The values
  // follow the first appearance of each parameter, so :E takes one value although it is used
  // twice.
  pl::ExecutarSQLDireto(
      "UPDATE PERIODOCALCULO SET CODIGOEMPRESAAGRUPADOR = :E, CODIGOPERCALCULOAGRUPADOR = :A WHERE "
      "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOPERCALCULOAGRUPADOR IS NULL",
      pl::VarArrayOf({empresa, agrupador, periodo}));
}

// What an earlier effectuation or calculation left for the contract in the
// period, as a recalculation removes it.
void RemoverAnterior(int empresa, int contrato, int periodo, int dissidio) {
  // Lets the same contract be effectuated again: its earlier rows go first, so the inserts that
  // follow replace them. Other contracts in the period are left alone.
  std::vector<TComandoRemocao> comandos{{"DebitoFolhaDel2", periodo}, {"FuncPerCalculoUpd1", periodo},
                                        {"FuncPerCalculoDel", periodo}};
  for (const char* nome : kResultadosPeriodo) comandos.push_back({nome, Variant(periodo)});
  ExecutarRemocao(empresa, contrato, comandos);
  // The instalment detail has its own delete, narrowed to this agreement.
  pl::ExecutarSQLDireto(
      "DELETE FROM SINDDISSIDIOCALCULOPARCDET WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULODISSIDIO = :P AND "
      "CODIGOFUNCCONTR = :F AND CODIGOSINDDISSIDIOEMP = :D",
      pl::VarArrayOf({empresa, periodo, contrato, dissidio}));
}

// Any type outside these two lists, including the 0 of a result without an event row, counts in
// neither total.
bool EhProvento(int tipo) { return tipo == 1 || tipo == 2 || tipo == 4 || tipo == 5; }
bool EhDesconto(int tipo) { return tipo == 3 || tipo == 6; }

}  // namespace

// Every argument must be positive. The checks up to the eSocial one run before the transaction is
// opened, so a refusal there has written nothing.
TnResultadoEfetivacaoDissidio TnMoxDPCalcDissidioEfetivacao::Efetivar(int dissidio, int empresa, int contrato,
                                                                      pl::TDateTime dataPgto) {
  if (dissidio <= 0) throw pl::Exception(kMsgDissidio);
  if (empresa <= 0) throw pl::Exception(kMsgEmpresa);
  if (contrato <= 0) throw pl::Exception(kMsgContrato);
  if (dataPgto <= 0) throw pl::Exception(kMsgDataPgto);
  // Dates read from the database are compared with this one by equality, and a time of day would
  // make them all differ.
  dataPgto = pl::DateOf(dataPgto);
  if (pl::ExecutarSQL("SELECT 1 FROM SINDDISSIDIOEMPRESA WHERE CODIGOSINDDISSIDIOEMP = :D AND CODIGOEMPRESA = :E",
                      pl::VarArrayOf({dissidio, empresa}))
          ->IsEmpty())
    throw pl::Exception("O dissídio " + Txt(dissidio) + " não abrange a empresa " + Txt(empresa) + ".");
  // Comes before the search for the complementary period, which is made by instalment number.
  const TParcelamento parcelamento = Parcelamento(dissidio, empresa, dataPgto);
  const int parcela = parcelamento.Numero();
  const std::vector<TDiferenca> diferencas = LerDiferencas(dissidio, empresa, contrato);
  if (diferencas.empty())
    throw pl::Exception("Não há diferenças do dissídio " + Txt(dissidio) + " calculadas para o contrato " +
                        Txt(contrato) + " da empresa " + Txt(empresa) +
                        ": calcule o rascunho do dissídio antes de efetivá-lo.");
  const std::map<int, TRascunho> rascunhos = LerRascunhos(empresa, diferencas);
  bool temParcela = false;
  const TPeriodo existente = PeriodoEfetivacao(empresa, dissidio, parcela, dataPgto, temParcela);
  // An existing period keeps its own competence; a new one takes the month of the payment, so a
  // payment on the 20th of June goes to the competence of the 1st of June.
  const pl::TDateTime compet = existente.Codigo != 0 ? existente.Compet : pl::StartOfTheMonth(dataPgto);
  // Each draft must belong to an earlier competence than the payment; one in the same month is
  // refused too.
  for (const auto& [periodo, r] : rascunhos)
    if (r.Compet >= compet)
      throw pl::Exception("A competência " + pl::FormatDateTime("mm/yyyy", r.Compet) + " do período rascunho " +
                          Txt(periodo) + " não é anterior à competência " + pl::FormatDateTime("mm/yyyy", compet) +
                          " do pagamento do dissídio.");
  // With several instalments a closed period means this one has been paid, so it gets its own
  // message. A single instalment falls through to the general check below.
  if (existente.Codigo != 0 && !parcelamento.Unica && Fechado(empresa, existente.Codigo))
    throw pl::Exception("A parcela " + Txt(parcela) + " do dissídio " + Txt(dissidio) + " da empresa " + Txt(empresa) +
                        " já foi paga: o período de cálculo " + Txt(existente.Codigo) + " está fechado.");
  if (existente.Codigo != 0) ValidarAberto(empresa, existente.Codigo);
  // Nothing is paid into a closed eSocial assessment period.
  pl::ValidarPeriodoApuracaoeSocial(empresa, compet, pl::niaMensal);

  // Per event of the complementary period, the differences of every
  // competence added up; the salary base (5002) is no difference and stays
  // the latest competence's.
  struct TTotal {
    double Base = 0, Referencia = 0, Valor = 0;
    int Tipo = 0;
  };
  // What the instalment pays of each difference row (the salary base whole).
  std::vector<double> pagar(diferencas.size());
  {
    // Rows are grouped by event because the split and its remainder are worked out on the event's
    // whole difference. The indices keep the competence order, so the remainder lands on the
    // event's latest row.
    std::map<int, std::vector<std::size_t>> linhas;
    for (std::size_t i = 0; i < diferencas.size(); ++i) linhas[diferencas[i].Evento].push_back(i);
    for (const auto& [evento, indices] : linhas) {
      std::vector<double> valores;
      for (std::size_t i : indices) valores.push_back(diferencas[i].Valor);
      if (evento != kSalarioBase) valores = ParteDaParcela(valores, parcelamento);
      for (std::size_t k = 0; k < indices.size(); ++k) pagar[indices[k]] = valores[k];
    }
  }
  std::map<int, TTotal> totais;
  for (std::size_t i = 0; i < diferencas.size(); ++i) {
    const TDiferenca& d = diferencas[i];
    TTotal& t = totais[d.Evento];
    // Starting afresh at each salary base row leaves only the last one: bases of 2000 and then
    // 2100 end as 2100, not 4100.
    if (d.Evento == kSalarioBase) t = TTotal{};
    // Only the value is shared out among instalments; base and reference are added up whole.
    t.Base += d.Base;
    t.Referencia += d.Referencia;
    t.Valor += pagar[i];
    t.Tipo = d.Tipo;
  }

  pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) throw pl::Exception("Efetivação do dissídio: sem conexão com o banco de dados.");
  TnResultadoEfetivacaoDissidio r;
  // Everything written from here to Commit belongs together: periods, instalment, the contract's
  // rows and the recorded readings.
  pl::TTransacao t(con);
  // Comes first because both the drafts and a new complementary period are linked to this code.
  r.CodigoPerCalculoAgrupador = Agrupador(empresa, dissidio, compet, dataPgto, rascunhos, existente);
  for (const auto& [periodo, rascunho] : rascunhos)
    if (rascunho.Agrupador == 0) Agrupar(empresa, r.CodigoPerCalculoAgrupador, periodo);
  // A new period is created already linked to its group; one found without a group is linked now.
  r.CodigoPerCalculo = existente.Codigo;
  if (r.CodigoPerCalculo == 0)
    r.CodigoPerCalculo = CriarPeriodo(empresa, dissidio, tncfFolhaCompl, compet, dataPgto, r.CodigoPerCalculoAgrupador);
  else if (existente.Agrupador == 0)
    Agrupar(empresa, r.CodigoPerCalculoAgrupador, r.CodigoPerCalculo);
  // The next contract paid in this instalment will find the period through this row, which is
  // inserted once per company, agreement and instalment.
  if (!temParcela)
    pl::ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIOCALCULOPARC (CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP, PARCELA, "
        "CODIGOPERCALCULODISSIDIO, PAGTO) VALUES (:E, :D, :N, :P, :PG)",
        pl::VarArrayOf({empresa, dissidio, parcela, r.CodigoPerCalculo, Data(dataPgto)}));
  // Has to run before the inserts below, or it would delete the new rows.
  RemoverAnterior(empresa, contrato, r.CodigoPerCalculo, dissidio);

  const int usuario = con->CodigoUsuario();
  // Taken once, so that the contract's row and all its events carry the same moment.
  const Variant agora = Variant::FromDate(pl::Now());
  // The contract's row takes the histories of its latest draft period.
  const int ultimoRascunho = diferencas.back().Periodo;
  // Copies the draft's row under the new period code, replacing the payment date, user and time.
  // :P appears twice but takes a single value, as the list follows first appearances.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATAESCALA, "
      "DATALOCAL, DATASALARIO, SEQFUNCSALARIO, DATAPGTOFOLHA, CODIGOEMPRESAIMP, CODIGOPERCALCIMP, EMITEENVEL, "
      "CODIGOSIND, DATASINDCONVENCAO, DATAFUNCSINDICATO, DATAESCALAVALETRANSP, INDMV, CODIGOUSUARIO, DATAHORALCTO) "
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, :P, DATACARGO, DATAESCALA, DATALOCAL, DATASALARIO, SEQFUNCSALARIO, "
      ":PG, CODIGOEMPRESA, :P, EMITEENVEL, CODIGOSIND, DATASINDCONVENCAO, DATAFUNCSINDICATO, DATAESCALAVALETRANSP, "
      "INDMV, :U, :DH FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "CODIGOPERCALCULO = :R",
      pl::VarArrayOf({r.CodigoPerCalculo, Data(dataPgto), usuario, agora, empresa, contrato, ultimoRascunho}));
  for (const auto& [evento, total] : totais) {
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :F, :P, :EV, :B, :R, :V, 1, "
        ":U, :DH)",
        pl::VarArrayOf({empresa, contrato, r.CodigoPerCalculo, evento, total.Base, pl::RoundValor(total.Referencia, 2),
                        pl::RoundValor(total.Valor, 2), usuario, agora}));
    ++r.Eventos;
    // Events from 5000 up, the salary base among them, are stored and counted but are not part of
    // the totals paid.
    if (evento >= 5000) continue;
    if (EhProvento(total.Tipo)) r.Proventos += total.Valor;
    if (EhDesconto(total.Tipo)) r.Descontos += total.Valor;
  }
  // One detail row per draft row, so each amount can be traced to its competence. The values add
  // up to the event's total above, except for the salary base, where the total holds only the
  // latest competence.
  for (std::size_t i = 0; i < diferencas.size(); ++i) {
    const TDiferenca& d = diferencas[i];
    pl::ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "
        "NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, COMPET, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, "
        "VALOREVENTO, ORIGEMDADO) VALUES (:E, :PD, :F, :N, :D, 1, :P, :C, :EV, :B, :R, :V, 1)",
        pl::VarArrayOf({empresa, r.CodigoPerCalculo, contrato, parcela, dissidio, d.Periodo, Data(d.Compet), d.Evento,
                        d.Base, d.Referencia, pagar[i]}));
  }
  // What the contract's complementary period read, recorded with it: the
  // differences of its drafts (each draft's results) and the agreement's
  // instalments (the share and the date this one pays).
  {
    // Builds the key of this contract's result in a period, used both for the result written and
    // for the drafts read.
    auto periodo = [&](int codigo) {
      TnResultado x;
      x.Tipo = TnTipoResultado::Periodo;
      x.Empresa = empresa;
      x.Contrato = contrato;
      x.Periodo = codigo;
      return x;
    };
    TnLeiturasDoResultado l;
    l.Resultado = periodo(r.CodigoPerCalculo);
    for (const auto& [codigo, rascunho] : rascunhos) l.Lidos.push_back(periodo(codigo));
    // The agreement's instalments are noted as a query with its parameter, since they are
    // registered data and not a calculated result.
    l.Consultas.push_back({"SELECT PARCELA, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA WHERE "
                           "CODIGOSINDDISSIDIO = :D",
                           {Variant(dissidio)}});
    TnEstadoResultados estado;
    // Recorded before Commit, so the readings are saved along with the results they explain.
    GravarLeituras(estado, {l});
  }
  t.Commit();
  r.Competencias = static_cast<int>(rascunhos.size());
  // Filled only for an agreement in instalments; Executar prints the instalment when Parcela is
  // not 0.
  if (!parcelamento.Unica) {
    r.Parcela = parcela;
    r.Parcelas = static_cast<int>(parcelamento.Parcelas.size());
    r.Percentual = parcelamento.Atual().Percentual;
  }
  // The totals were added from unrounded event values, so they are rounded once at the end.
  r.Proventos = pl::RoundValor(r.Proventos, 2);
  r.Descontos = pl::RoundValor(r.Descontos, 2);
  return r;
}

void TnMoxDPCalcDissidioEfetivacao::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Empty or non-numeric text becomes 0 and is refused below. pFuncs is read as one contract code,
  // not as a list.
  auto codigo = [this](const char* alias) { return pl::StrToIntDef(pl::Trim(Param(alias)), 0); };
  const int dissidio = codigo("pCodigoSindDissidio");
  const int empresa = codigo("pCodigoEmpresa");
  const int contrato = codigo("pFuncs");
  // Checked here as well as in Efetivar, so that the messages below are built only from complete
  // data; these refusals are raised without adding a node to the tree.
  if (dissidio <= 0) throw pl::Exception(kMsgDissidio);
  if (empresa <= 0) throw pl::Exception(kMsgEmpresa);
  if (contrato <= 0) throw pl::Exception(kMsgContrato);
  pl::TDateTime dataPgto = 0;
  if (!pl::TryStrToDateTime(pl::Trim(Param("pDataPgto")), dataPgto) || dataPgto <= 0)
    throw pl::Exception(kMsgDataPgto);
  const std::string quem = "Dissídio " + Txt(dissidio) + ", empresa " + Txt(empresa) + ", contrato " + Txt(contrato) +
                           ", pagamento em " + pl::DateToStr(pl::DateOf(dataPgto));
  TnResultadoEfetivacaoDissidio r;
  try {
    r = Efetivar(dissidio, empresa, contrato, dataPgto);
  } catch (const std::exception& e) {
    // The failure is written to the message tree with its context and then rethrown unchanged, so
    // the caller still sees the original exception.
    const pl::TnNoMsg no = MsgTree(pl::ntMsgErro, "Efetivação do dissídio não realizada (" + quem + "): " + e.what());
    SetarIconErro(no);
    throw;
  }
  // Reached only after Efetivar has returned, that is, after its Commit.
  MsgTree(pl::ntMsgInformacao, "Dissídio efetivado (" + quem + ") no período de cálculo " + Txt(r.CodigoPerCalculo) +
                                   " do agrupador " + Txt(r.CodigoPerCalculoAgrupador) +
                                   (r.Parcela == 0 ? std::string()
                                                   : ", parcela " + Txt(r.Parcela) + " de " + Txt(r.Parcelas) + " (" +
                                                         pl::FormatFloat("0.####", r.Percentual) + "%)") +
                                   ": " + Txt(r.Competencias) +
                                   " competência(s), " + Txt(r.Eventos) + " evento(s), proventos " +
                                   Valor(r.Proventos) + ", descontos " + Valor(r.Descontos) + ".");
}

PL_REGISTER_CLASS(TnMoxDPCalcDissidioEfetivacao);

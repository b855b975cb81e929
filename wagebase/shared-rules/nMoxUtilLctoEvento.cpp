/*
 * Finds or creates the calculation period, enrols contracts in it with the history dates in force
 * at FCompetFim, and writes or deletes their event amounts. VerificaCriaPerCalculo comes first, as
 * it sets the period code and the payment date that the enrolment uses. Periods, histories, unions
 * and enrolments already looked up are remembered in the object. With FExclusiva set, the contents
 * of a period are also held in memory: Estado loads them once, the writers decide from them and
 * update them, and many statements go to a batch through Adiar instead of running one by one.
 */
#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"

#include <cctype>
#include <limits>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/db/SQLDataSet.h"

using pl::Variant;
using pl::VarArrayOf;

namespace {

// Written to ORIGEMDADO of the enrolment; the event statements below carry the same 3 as a
// literal, so the two must change together.
constexpr int kOrigemLctoAnterior = 3;

Variant Dt(pl::TDateTime d) { return Variant::FromDate(d); }
// A date of 0 is written as NULL.
Variant DtNula(pl::TDateTime d) { return d == 0 ? Variant::Null() : Dt(d); }
// Makes an empty variant an explicit NULL before it is bound or kept.
Variant Nula(const Variant& v) { return v.IsClear() ? Variant::Null() : v; }
Variant Agora() { return Dt(pl::Now()); }

// The class type condition of the key-based deletions.
std::string CondClasse(int classe) {
  // Three cases: any class adds no condition, a positive class is compared, and the rest means
  // rows without a class. An equality with NULL would match nothing, hence the IS NULL.
  if (classe == TnMoxUtilLctoEvento::kQualquerClasse) return {};
  return classe > 0 ? " AND CODIGOPROFTIPOAULA = :CLASSE" : " AND CODIGOPROFTIPOAULA IS NULL";
}
// Adds the class value exactly when CondClasse adds :CLASSE, so the two must be called with the
// same class. This also requires kQualquerClasse to stay at or below 0, otherwise a value would be
// bound that the statement has no place for.
Variant ComClasse(Variant chave, int classe) {
  if (classe <= 0) return chave;
  auto v = chave.AsArray();
  v.push_back(Variant(classe));
  return Variant(std::move(v));
}
// The class type of a variable event as the state keeps it: 0 none; a class
// stored as 0 is told apart, since neither condition of the deletions meets it.
constexpr int kClasseZeroGuardada = -2;
// NULL gives 0, a stored 0 gives −2 and a stored 5 stays 5.
int ClasseGuardada(const Variant& v) {
  if (v.IsClear()) return 0;
  const int c = pl::VarToIntDef(v, 0);
  return c == 0 ? kClasseZeroGuardada : c;
}
// The values must come in the order company, period, contract, event, as Chave gives them; a class
// condition goes after them, so its value is last.
constexpr const char* kChaveEvento =
    " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F AND CODIGOEVENTO = :EV";

std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Just the text is raised to capitals, so the part searched for must be passed in capitals.
bool Contem(const std::string& texto, const char* parte) { return Maiusculas(texto).find(parte) != std::string::npos; }

// A deletion or a decision needs a real condition: an empty one would take
// every row of the table.
void ConferirFiltro(const std::string& filtro, const char* metodo) {
  if (filtro.find_first_not_of(" \t\r\n") == std::string::npos)
    throw pl::Exception(std::string("TnMoxUtilLctoEvento.") + metodo +
                        ": o filtro não pode ser vazio. Nenhum registro foi alterado.");
}

// Without a connection the rows are written with user 0.
int Usuario() {
  auto* con = pl::nDMConexao();
  return con ? con->CodigoUsuario() : 0;
}

}  // namespace

// The competence worked on starts as the initial one. FCompetFim is the limit date for the
// histories, while payment date and calculation type are starting values that
// VerificaCriaPerCalculo may replace.
TnMoxUtilLctoEvento::TnMoxUtilLctoEvento(int ACodigoEmpresa, pl::TDateTime ACompetIni, pl::TDateTime ACompetFim,
                                         const std::string& AIdeDmDev, bool AImportacaoESocial,
                                         pl::TDateTime ADataPgtoIns, int ACodigoTipoCalcIns)
    : FCodigoEmpresa(ACodigoEmpresa),
      FCodigoTipoCalcIns(ACodigoTipoCalcIns),
      FCompetIni(ACompetIni),
      FCompetFim(ACompetFim),
      FDataPgtoIns(ADataPgtoIns),
      FCompet(ACompetIni),
      FIdeDmDev(AIdeDmDev),
      FImportacaoESocial(AImportacaoESocial) {}

Variant TnMoxUtilLctoEvento::Chave(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento) const {
  return VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento});
}

// Leaves the period's code, type and payment date in the fields and returns the object for
// chaining. It looks in memory first, then in the table by company, type and competence, and
// creates the period when neither has it.
TnMoxUtilLctoEvento* TnMoxUtilLctoEvento::VerificaCriaPerCalculo() {
  const pl::TDateTime compet = pl::DateOf(FCompet);
  const auto chave = std::make_pair(compet, FCodigoTipoCalcIns);
  // Also replaces the payment date given to the constructor, so that later enrolments carry the
  // date of the period found.
  auto achar = [&](const TPeriodo& p) {
    FCodigoPerCalculoIns = p.codigo;
    FCodigoTipoCalcIns = p.tipo;
    FDataPgtoIns = p.pgto;
    return this;
  };
  if (auto it = FPeriodos.find(chave); it != FPeriodos.end()) return achar(it->second);
  auto per = pl::ExecutarSQL(
      "SELECT {LIMIT(1)} CODIGOPERCALCULO, CODIGOTIPOCALC, DATAPGTO FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T AND COMPET = :C",
      VarArrayOf({FCodigoEmpresa, FCodigoTipoCalcIns, Dt(compet)}));
  // A payment date stored as NULL is kept as 0, which DtNula turns back into NULL when it is
  // written.
  if (!per->IsEmpty() && !per->Fields(0)->IsNull()) {
    const TPeriodo p{per->Fields(0)->AsInteger(), per->Fields(1)->AsInteger(),
                     pl::VarToDateTimeDef(per->Fields(2)->AsVariant(), 0)};
    return achar(FPeriodos.emplace(chave, p).first->second);
  }
  // The new code is the company's highest plus one: 41 gives 42, and a company without periods
  // gets NULL, read as 0, and so 1.
  FCodigoPerCalculoIns = static_cast<int>(
      pl::VarToInt64Def(pl::ExecutarSQLValor("SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
                                             Variant(FCodigoEmpresa)),
                        0) +
      1);
  // Just type 1 outside an eSocial import works out its own payment date; the others keep the one
  // in the field. Without a configuration row for the company, today's date stands.
  if (FCodigoTipoCalcIns == 1 && !FImportacaoESocial) {
    FDataPgtoIns = pl::Now();
    auto cfg = pl::ExecutarSQL(
        "SELECT {LIMIT(1)} CODIGOEMPRESA, PGTOFOLHAMENSALADTO FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
        Variant(FCodigoEmpresa));
    if (!cfg->IsEmpty() && !cfg->Fields(0)->IsNull()) {
      // With 1 the payment falls on the last day of the competence month, so for 01/02/2024 on
      // 29/02/2024. Other values, null included, ask PegarDiaUtil for a date counted from the
      // following month.
      if (pl::VarToIntDef(cfg->Fields(1)->AsVariant(), 0) == 1)
        FDataPgtoIns = pl::DateOf(pl::EndOfTheMonth(compet));
      else
        FDataPgtoIns = pl::DateOf(pl::PegarDiaUtil(pl::IncMonth(compet, 1), true, 0, false, 5));
    }
  }
  const Variant pgto = DtNula(pl::DateOf(FDataPgtoIns));
  // A name used twice, such as :C or :PGTO, is bound once, at its first appearance; six values
  // therefore serve the whole statement.
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, POSSUIPARCELAMENTO) VALUES (:E, :P, :T, :C, :C, :FIM, :PGTO, "
      ":PGTO, 0, '0')",
      VarArrayOf({FCodigoEmpresa, FCodigoPerCalculoIns, FCodigoTipoCalcIns, Dt(compet),
                  Dt(pl::DateOf(pl::EndOfTheMonth(compet))), pgto}));
  // Found again later it gives the payment date as stored.
  FPeriodos.emplace(chave, TPeriodo{FCodigoPerCalculoIns, FCodigoTipoCalcIns, pl::DateOf(FDataPgtoIns)});
  return this;
}

// Finds the latest start dates, not after FCompetFim, of the union's convention and of its
// contributions. MAX over no rows gives NULL, so a missing one is stored as such.
TnMoxUtilLctoEvento::TSindicato TnMoxUtilLctoEvento::LerSindicato(int ACodigoSind) const {
  const Variant lim = Dt(pl::DateOf(FCompetFim));
  TSindicato s;
  s.convencao = Nula(pl::ExecutarSQLValor(
      "SELECT MAX(DATAINICIAL) FROM SINDCONVENCAO WHERE CODIGOSIND = :S AND DATAINICIAL <= :L",
      VarArrayOf({ACodigoSind, lim})));
  // Kinds 1 to 6 go to positions 0 to 5, which the enrolment writes to DATASINDCONTRIB1 to
  // DATASINDCONTRIB6 in this order.
  for (int n = 1; n <= 6; ++n)
    s.contrib[n - 1] = Nula(pl::ExecutarSQLValor(
        "SELECT MAX(DATAINICIAL) FROM SINDCONTRIB WHERE CODIGOSIND = :S AND CONTRIBSIND = :C AND DATAINICIAL <= :L",
        VarArrayOf({ACodigoSind, n, lim})));
  return s;
}

// Needs h.sind to be filled in first. A contract without a union gets NULL in the convention and
// the six contributions.
void TnMoxUtilLctoEvento::CompletarSindicato(THistorico& h) {
  if (h.sind.IsClear()) {
    h.sind = h.convencao = Variant::Null();
    for (auto& c : h.contrib) c = Variant::Null();
    return;
  }
  // The union's dates do not depend on the contract.
  const int codigo = h.sind.AsInteger();
  // Each union is read from the database once, however many contracts belong to it.
  auto it = FSindicatos.find(codigo);
  if (it == FSindicatos.end()) it = FSindicatos.emplace(codigo, LerSindicato(codigo)).first;
  h.convencao = it->second.convencao;
  for (int n = 0; n < 6; ++n) h.contrib[n] = it->second.contrib[n];
}

// Gives the history dates of a contract, remembered after the first request. They depend on
// FCompetFim, so what is remembered holds for that limit date alone.
const TnMoxUtilLctoEvento::THistorico& TnMoxUtilLctoEvento::Historico(int ACodigoFuncContr) {
  // In exclusive mode the first request loads the whole company, and later ones are answered from
  // memory.
  if (FExclusiva && !FHistoricosLidos) LerHistoricosEmpresa();
  if (auto it = FHistoricos.find(ACodigoFuncContr); it != FHistoricos.end()) return it->second;
  THistorico h;
  if (!FHistoricosLidos) {
    h.cargo = PegarDataUltimoHistorico(ACodigoFuncContr, "FUNCCARGO", "", "DATAINICIAL");
    h.escala = PegarDataUltimoHistorico(ACodigoFuncContr, "FUNCESCALA", "", "DATAINICIAL");
    h.local = PegarDataUltimoHistorico(ACodigoFuncContr, "FUNCLOCAL", "", "DATATRANSF");
    h.salario = PegarDataUltimoHistorico(ACodigoFuncContr, "FUNCSALARIO FS", "", "DATAINICIAL");
    // Date and sequence are two look-ups with the same condition, so both describe the same salary
    // row.
    h.seqSalario = PegarDataUltimoHistorico(ACodigoFuncContr, "FUNCSALARIO FS", "", "SEQ");
    h.funcSindicato = PegarDataUltimoHistorico(ACodigoFuncContr, "FUNCSINDICATO", "", "DATAINICIAL");
    const std::string sind = PegarCodigoSidicatoFunc(ACodigoFuncContr);
    if (!sind.empty()) h.sind = Variant(std::stoi(sind));
  }
  // Read at once, a contract without any history row has none.
  CompletarSindicato(h);
  return FHistoricos.emplace(ACodigoFuncContr, std::move(h)).first->second;
}

// The same dates as PegarDataUltimoHistorico and PegarCodigoSidicatoFunc
// give, for every contract of the company in one query per table.
void TnMoxUtilLctoEvento::LerHistoricosEmpresa() {
  // Set before reading; from here on Historico takes a contract it does not find as one without
  // history and sends no more queries for it.
  FHistoricosLidos = true;
  const Variant valores = VarArrayOf({FCodigoEmpresa, Dt(pl::DateOf(FCompetFim))});
  std::map<int, THistorico> lidos;
  // Column 0 is the contract and the following columns fill the listed fields in order: in the
  // salary query column 1 goes to salario and column 2 to seqSalario. The column order of the SQL
  // and the list must therefore agree.
  auto ler = [&](const std::string& sql, std::initializer_list<pl::Variant THistorico::*> campos) {
    auto ds = pl::ExecutarSQL(sql, valores);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      THistorico& h = lidos[ds->Fields(0)->AsInteger()];
      int i = 1;
      for (auto campo : campos) {
        // The first row of a contract counts, as a look-up of one row would.
        if ((h.*campo).IsEmpty()) h.*campo = Nula(ds->Fields(i)->AsVariant());
        ++i;
      }
    }
  };
  // These four tables differ just in name and date column, so one statement pattern serves them;
  // FUNCLOCAL is the one dated by DATATRANSF.
  for (auto [tabela, coluna, campo] : {std::make_tuple("FUNCCARGO", "DATAINICIAL", &THistorico::cargo),
                                       std::make_tuple("FUNCESCALA", "DATAINICIAL", &THistorico::escala),
                                       std::make_tuple("FUNCLOCAL", "DATATRANSF", &THistorico::local),
                                       std::make_tuple("FUNCSINDICATO", "DATAINICIAL", &THistorico::funcSindicato)})
    ler(std::string("SELECT CODIGOFUNCCONTR, MAX(") + coluna + ") FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND " +
            coluna + " <= :L GROUP BY CODIGOFUNCCONTR",
        {campo});
  // The highest sequence decides, not the latest date. With sequence 4 from 01/03 and sequence 5
  // from 01/02, both within the limit, the result is 01/02 and 5.
  ler("SELECT FS.CODIGOFUNCCONTR, MAX(FS.DATAINICIAL), MAX(FS.SEQ) FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = :E "
      "AND FS.DATAINICIAL <= :L AND FS.SEQ = (SELECT MAX(FI.SEQ) FROM FUNCSALARIO FI WHERE FI.CODIGOEMPRESA = "
      "FS.CODIGOEMPRESA AND FI.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FI.DATAINICIAL <= :L) "
      "GROUP BY FS.CODIGOFUNCCONTR",
      {&THistorico::salario, &THistorico::seqSalario});
  // The union code belongs to the row with the latest start within the limit; taking MAX of the
  // code itself could name a union the contract has left.
  ler("SELECT F.CODIGOFUNCCONTR, F.CODIGOSIND FROM FUNCSINDICATO F WHERE F.CODIGOEMPRESA = :E AND F.DATAINICIAL = "
      "(SELECT MAX(G.DATAINICIAL) FROM FUNCSINDICATO G WHERE G.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "G.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND G.DATAINICIAL <= :L)",
      {&THistorico::sind});
  // The unions are completed after all result sets are read, since h.sind comes from the last
  // query. The emplace leaves a contract that is already remembered unchanged.
  for (auto& [contrato, h] : lidos) {
    CompletarSindicato(h);
    FHistoricos.emplace(contrato, std::move(h));
  }
}

// Loads on first use who is enrolled, who has tax rows and which calculated and variable events
// exist in the period. After that the tables are not read again for it, so code that writes these
// rows must update the state or clear FEstados.
TnMoxUtilLctoEvento::TEstadoPeriodo& TnMoxUtilLctoEvento::Estado(int ACodigoPerCalculo) {
  if (auto it = FEstados.find(ACodigoPerCalculo); it != FEstados.end()) return it->second;
  TEstadoPeriodo e;
  const Variant chave = VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo});
  constexpr const char* kDoPeriodo = " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P";
  auto ds = pl::ExecutarSQL(std::string("SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO") + kDoPeriodo, chave);
  for (ds->First(); !ds->Eof(); ds->Next()) e.inscritos.insert(ds->Fields(0)->AsInteger());
  ds = pl::ExecutarSQL(std::string("SELECT DISTINCT CODIGOFUNCCONTR FROM IMPOSTOCALCULO") + kDoPeriodo, chave);
  for (ds->First(); !ds->Eof(); ds->Next()) e.impostos.insert(ds->Fields(0)->AsInteger());
  ds = pl::ExecutarSQL(std::string("SELECT CODIGOFUNCCONTR, CODIGOEVENTO FROM CALCULOEVENTO") + kDoPeriodo, chave);
  for (ds->First(); !ds->Eof(); ds->Next()) e.eventos.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
  ds = pl::ExecutarSQL(
      std::string("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, CODIGOPROFTIPOAULA FROM EVENTOVARIAVEL") + kDoPeriodo, chave);
  for (ds->First(); !ds->Eof(); ds->Next())
    e.variaveis.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ClasseGuardada(ds->Fields(2)->AsVariant()));
  return FEstados.emplace(ACodigoPerCalculo, std::move(e)).first->second;
}

// Hands a single row of values to the batch. No row count comes back, so callers must already know
// from the state whether the row exists.
void TnMoxUtilLctoEvento::Adiar(const std::string& ASql, std::vector<Variant> AValores) {
  pl::ExecutarSQLLote(ASql, {std::move(AValores)}, nullptr, true);
}

// Enrols the contract in the period unless it is there already, and writes its eSocial identifier
// with it. DATAPGTOFOLHA comes from FDataPgtoIns and not from the period passed in, so the two
// match only when that period is the one last found or created.
void TnMoxUtilLctoEvento::InserirFuncPerCalculo(int ACodigoFuncContr, int ACodigoPerCalculo) {
  const auto inscrito = std::make_pair(ACodigoPerCalculo, ACodigoFuncContr);
  if (FInscritos.count(inscrito)) return;
  const Variant chave = VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr});
  constexpr const char* kChave = " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F";
  TEstadoPeriodo* estado = FExclusiva ? &Estado(ACodigoPerCalculo) : nullptr;
  // The state answers in exclusive mode, a query otherwise. A contract found here gets neither of
  // the two rows, the identifier included.
  if (estado ? estado->inscritos.count(ACodigoFuncContr) > 0
             : !pl::ExecutarSQLValor(std::string("SELECT {LIMIT(1)} 1 AS X FROM FUNCPERCALCULO") + kChave, chave)
                    .IsClear()) {
    FInscritos.insert(inscrito);
    return;
  }
  const THistorico& h = Historico(ACodigoFuncContr);
  // The tax period refers to this same period when the contract has a row in IMPOSTOCALCULO, and
  // is NULL otherwise.
  const Variant percImp =
      estado ? (estado->impostos.count(ACodigoFuncContr) ? Variant(ACodigoPerCalculo) : Variant::Null())
             : Nula(pl::ExecutarSQLValor(std::string("SELECT {LIMIT(1)} CODIGOPERCALCULO FROM IMPOSTOCALCULO") + kChave,
                                         chave));
  // The values follow the first appearance of each name in the statement below: these fifteen,
  // then the six contributions and the union, 22 in all. :E appears twice there but is bound once.
  std::vector<Variant> v{FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr, Nula(h.cargo), Nula(h.escala),
                         Nula(h.local), Nula(h.salario), Nula(h.seqSalario), DtNula(pl::DateOf(FDataPgtoIns)),
                         percImp, Usuario(), Agora(), kOrigemLctoAnterior, Nula(h.funcSindicato),
                         Nula(h.convencao)};
  for (const Variant& c : h.contrib) v.push_back(Nula(c));
  v.push_back(Nula(h.sind));
  const char* kInsFunc =
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, "
      "DATALOCAL, DATASALARIO, SEQFUNCSALARIO, DATAPGTOFOLHA, SEQCALCULO, EMITEENVEL, CODIGOEMPRESAIMP, "
      "CODIGOPERCALCIMP, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, DATAFUNCSINDICATO, DATASINDCONVENCAO, "
      "DATASINDCONTRIB1, DATASINDCONTRIB2, DATASINDCONTRIB3, DATASINDCONTRIB4, DATASINDCONTRIB5, "
      "DATASINDCONTRIB6, CODIGOSIND, GERARESOCIAL) VALUES (:E, :P, :F, :CARGO, :ESCALA, :LOCAL, :SAL, :SEQSAL, "
      ":PGTO, 0, '1', :E, :PERIMP, :USU, :AGORA, :ORIGEM, :FSIND, :CONV, :C1, :C2, :C3, :C4, :C5, :C6, :SIND, 1)";
  const char* kInsIde =
      "INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, IDEDMDEVMENSAL) "
      "VALUES (:E, :F, :P, :IDE)";
  std::vector<Variant> ide{FCodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo, Variant(FIdeDmDev)};
  if (estado) {
    Adiar(kInsFunc, std::move(v));
    Adiar(kInsIde, std::move(ide));
    // Recorded at once, so that the state counts the contract as enrolled without reading the
    // table again.
    estado->inscritos.insert(ACodigoFuncContr);
  } else {
    pl::ExecutarSQLDireto(kInsFunc, Variant(std::move(v)));
    pl::ExecutarSQLDireto(kInsIde, Variant(std::move(ide)));
  }
  FInscritos.insert(inscrito);
}

// Gives the highest value of a history column with a date up to FCompetFim, or NULL when there is
// none. Tables with FUNC in the name are searched by contract, the convention and contribution
// tables by the contract's union; a table of another kind raises an exception.
Variant TnMoxUtilLctoEvento::PegarDataUltimoHistorico(int ACodigoFuncContr, const std::string& ATabela,
                                                      const std::string& ACodContribSind,
                                                      const std::string& ACampo) {
  // Table and column come from the code; they are still checked, since they
  // are pasted into the statement. The values are bound.
  const auto espaco = ATabela.find(' ');
  const std::string nome = ATabela.substr(0, espaco);
  // The table may bring an alias: "FUNCSALARIO FS" gives the name FUNCSALARIO and the alias FS.
  // Without one, the name qualifies the columns.
  const std::string alias = espaco == std::string::npos ? nome : ATabela.substr(ATabela.find_first_not_of(' ', espaco));
  pl::ValidarIdentificadorSQL(nome);
  pl::ValidarIdentificadorSQL(alias);
  pl::ValidarIdentificadorSQL(ACampo);
  const Variant lim = Dt(pl::DateOf(FCompetFim));
  std::string cond;
  Variant valores;
  // Tested first, so FUNCSINDICATO is searched by contract although it is about unions.
  if (Contem(nome, "FUNC")) {
    // A sequence cannot be compared with the limit date, so a request for SEQ is limited by
    // DATAINICIAL. Other columns are taken to be the date itself, such as DATATRANSF.
    const std::string colData = Contem(ACampo, "SEQ") ? "DATAINICIAL" : ACampo;
    const std::string q = alias + ".";
    cond = q + "CODIGOEMPRESA = :E AND " + q + "CODIGOFUNCCONTR = :F AND " + q + colData + " <= :L";
    // Limits the search to the salary row with the highest sequence in force, as the query for the
    // whole company does; the two must stay alike, or the dates would depend on the mode.
    if (Contem(nome, "FUNCSALARIO"))
      cond += " AND " + q + "SEQ = (SELECT MAX(FI.SEQ) FROM FUNCSALARIO FI WHERE FI.CODIGOEMPRESA = " + q +
              "CODIGOEMPRESA AND FI.CODIGOFUNCCONTR = " + q + "CODIGOFUNCCONTR AND FI." + colData + " <= :L)";
    valores = VarArrayOf({FCodigoEmpresa, ACodigoFuncContr, lim});
  } else if (Contem(nome, "CONTRIB") || Contem(nome, "CONV")) {
    const std::string sind = PegarCodigoSidicatoFunc(ACodigoFuncContr);
    if (sind.empty()) return Variant::Null();  // no union: nothing to compare with
    cond = "CODIGOSIND = :S";
    std::vector<Variant> v{std::stoi(sind)};
    if (Contem(nome, "CONTRIB")) {
      cond += " AND CONTRIBSIND = :C";
      // Text that is not a number raises an error. An empty code is bound as NULL, which equals no
      // row, so the result is NULL.
      std::int64_t contrib = 0;
      if (!ACodContribSind.empty() && !pl::TryStrToInt64(ACodContribSind, contrib))
        throw pl::EConvertError("\"" + ACodContribSind + "\" não é um número inteiro válido");
      v.push_back(ACodContribSind.empty() ? Variant::Null() : Variant(contrib));
    }
    cond += " AND " + ACampo + " <= :L";
    v.push_back(lim);
    valores = Variant(std::move(v));
  } else {
    throw pl::Exception("TnMoxUtilLctoEvento.PegarDataUltimoHistorico: tabela de histórico não prevista: " + nome);
  }
  return Nula(pl::ExecutarSQLValor("SELECT MAX(" + ACampo + ") FROM " + ATabela + " WHERE " + cond, valores));
}

// Gives the code from the union row with the latest start up to FCompetFim, as text; empty text
// means the contract has no union, and callers test for it before converting.
std::string TnMoxUtilLctoEvento::PegarCodigoSidicatoFunc(int ACodigoFuncContr) {
  return pl::VarToStr(pl::ExecutarSQLValor(
      "SELECT {LIMIT(1)} CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM FUNCSINDICATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
      "AND DATAINICIAL <= :L)",
      VarArrayOf({FCodigoEmpresa, ACodigoFuncContr, Dt(pl::DateOf(FCompetFim))})));
}

// The filter just decides between insert and update; the update itself goes by the key built from
// the parameters. The filter must therefore describe that same key, or a row found elsewhere would
// lead to an update that changes nothing.
void TnMoxUtilLctoEvento::AtualizaInsereCalculoEvento(const std::string& AFiltro, int ACodigoPerCalculo,
                                                      int ACodigoFuncContr, int ACodigoEvento, double ABaseEvento,
                                                      double AReferEvento, double AValorEvento) {
  ConferirFiltro(AFiltro, "AtualizaInsereCalculoEvento");
  // This variant writes directly without updating the state, so the state is dropped and read
  // again when next needed.
  FEstados.clear();
  if (pl::TnDMSQLDataSet().PegarValorCampo("CALCULOEVENTO", "CODIGOEMPRESA", AFiltro).IsClear()) {
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (:E, :P, :F, :EV, :B, :R, :V, "
        ":USU, :AGORA, 3)",
        VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento, ABaseEvento, AReferEvento,
                    AValorEvento, Usuario(), Agora()}));
    return;
  }
  pl::ExecutarSQLDireto(
      std::string("UPDATE CALCULOEVENTO SET BASEEVENTO = :B, REFEREVENTO = :R, VALOREVENTO = :V, CODIGOUSUARIO = :USU, "
                  "DATAHORALCTO = :AGORA, ORIGEMDADO = 3") +
          kChaveEvento,
      VarArrayOf({ABaseEvento, AReferEvento, AValorEvento, Usuario(), Agora(), FCodigoEmpresa, ACodigoPerCalculo,
                  ACodigoFuncContr, ACodigoEvento}));
}

// Writes the amounts under the key without needing a filter. In exclusive mode the state chooses
// the statement, otherwise the number of updated rows does.
void TnMoxUtilLctoEvento::AtualizaInsereCalculoEvento(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento,
                                                      double ABaseEvento, double AReferEvento, double AValorEvento) {
  const std::string atualizar =
      std::string("UPDATE CALCULOEVENTO SET BASEEVENTO = :B, REFEREVENTO = :R, VALOREVENTO = :V, CODIGOUSUARIO = :USU, "
                  "DATAHORALCTO = :AGORA, ORIGEMDADO = 3") +
      kChaveEvento;
  std::vector<Variant> valores{ABaseEvento,    AReferEvento,      AValorEvento,     Usuario(), Agora(),
                               FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento};
  const char* inserir =
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (:E, :P, :F, :EV, :B, :R, :V, "
      ":USU, :AGORA, 3)";
  // Takes user and time from positions 3 and 4 of the update's values, so both statements would
  // carry the same stamp. It must run while that vector is intact, which is why the direct path
  // below passes a copy.
  auto valoresInsert = [&] {
    return std::vector<Variant>{FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento, ABaseEvento,
                                AReferEvento,   AValorEvento,      valores[3],       valores[4]};
  };
  if (FExclusiva) {
    // The period's results are known: the row waits, insert or update.
    if (Estado(ACodigoPerCalculo).eventos.emplace(ACodigoFuncContr, ACodigoEvento).second)
      Adiar(inserir, valoresInsert());
    else
      Adiar(atualizar, std::move(valores));
    return;
  }
  // The update finds the row by the key; without one the row is inserted.
  if (pl::ExecutarSQLDireto(atualizar, Variant(valores)) > 0) return;
  pl::ExecutarSQLDireto(inserir, Variant(valoresInsert()));
}

// Changes the row of the old class, which may also move it to the new class, and inserts one when
// nothing was changed. The state is not involved, since it keeps nothing of CALCULOPROF.
void TnMoxUtilLctoEvento::AtualizaInsereAulaProf(double ABaseEvento, double AReferEvento, double AValorEvento,
                                                 int ACodigoProfTipoAula, int ACodigoPerCalculo,
                                                 int ACodigoFuncContr, int ACodigoEvento,
                                                 const Variant& ACodigoProfTipoAulaOld) {
  std::int64_t n = 0;
  // Without an old class there is no row to look for, and the entry is inserted straight away.
  if (!ACodigoProfTipoAulaOld.IsClear())
    n = pl::ExecutarSQLDireto(
        std::string("UPDATE CALCULOPROF SET BASEEVENTO = :B, REFEREVENTO = :R, VALOREVENTO = :V, "
                    "CODIGOPROFTIPOAULA = :CLASSE, ORIGEMDADO = 3") +
            kChaveEvento + " AND CODIGOPROFTIPOAULA = :ANTIGA",
        VarArrayOf({ABaseEvento, AReferEvento, AValorEvento, ACodigoProfTipoAula, FCodigoEmpresa, ACodigoPerCalculo,
                    ACodigoFuncContr, ACodigoEvento, ACodigoProfTipoAulaOld}));
  if (n > 0) return;
  // The sequence runs over all periods of the contract: a highest of 7 gives 8, and a contract
  // without rows starts at 1.
  const auto seq = pl::VarToInt64Def(
      pl::ExecutarSQLValor("SELECT MAX(SEQ) FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                           VarArrayOf({FCodigoEmpresa, ACodigoFuncContr})),
      0) + 1;
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO) VALUES (:E, :P, :F, :EV, :SEQ, :B, :R, :V, "
      ":CLASSE, 3)",
      VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento, Variant(seq), ABaseEvento,
                  AReferEvento, AValorEvento, ACodigoProfTipoAula}));
}

// Replaces the variable event of the old class with the new amounts and class, or inserts it. The
// update runs directly even in exclusive mode, because the number of rows it changed decides what
// follows.
void TnMoxUtilLctoEvento::AtualizaInsereEventoVariavel(double AReferEvento, double AValorEvento,
                                                       const Variant& ACodigoProfTipoAula, int ACodigoPerCalculo,
                                                       int ACodigoFuncContr, int ACodigoEvento,
                                                       const Variant& ACodigoProfTipoAulaOld) {
  // Codes below 1, and values that are not numbers, count as no class. With old 0 and new 4, the
  // rows with a NULL class receive class 4.
  const int antiga = pl::VarToIntDef(ACodigoProfTipoAulaOld, 0);
  const int nova = pl::VarToIntDef(ACodigoProfTipoAula, 0);
  const Variant novaV = nova < 1 ? Variant::Null() : Variant(nova);
  // :ANTIGA appears just for a positive old class, the same case in which ComClasse appends its
  // value.
  const auto n = pl::ExecutarSQLDireto(
      std::string("UPDATE EVENTOVARIAVEL SET REFEREVENTO = :R, VALOREVENTO = :V, CODIGOPROFTIPOAULA = :NOVA, "
                  "ORIGEMDADO = 3") +
          kChaveEvento + (antiga < 1 ? " AND CODIGOPROFTIPOAULA IS NULL" : " AND CODIGOPROFTIPOAULA = :ANTIGA"),
      ComClasse(VarArrayOf({AReferEvento, AValorEvento, novaV, FCodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr,
                            ACodigoEvento}),
                antiga));
  // The known variable events follow the rows written.
  auto* estado = FExclusiva && FEstados.count(ACodigoPerCalculo) ? &FEstados[ACodigoPerCalculo] : nullptr;
  const auto chaveNova = std::make_tuple(ACodigoFuncContr, ACodigoEvento, nova < 1 ? 0 : nova);
  if (n > 1) {
    // Several entries of the key (other screens' too) now each hold the
    // amount, and the month would pay it once per entry: one stays, the
    // entry the amount replaces.
    const std::string cond = std::string(kChaveEvento) + CondClasse(nova < 1 ? 0 : nova);
    const Variant chave = ComClasse(Chave(ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento), nova);
    const Variant primeira = pl::ExecutarSQLValor("SELECT MIN(SEQ) FROM EVENTOVARIAVEL" + cond, chave);
    auto valores = chave.AsArray();
    valores.push_back(primeira);
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL" + cond + " AND SEQ <> :SEQ",
                          Variant(std::move(valores)));
  }
  if (n > 0) {
    if (estado) {
      const auto chaveAntiga = std::make_tuple(ACodigoFuncContr, ACodigoEvento, antiga < 1 ? 0 : antiga);
      const auto movidas = estado->variaveis.erase(chaveAntiga);
      // After the clean-up a single row is left under the new key, so its earlier entries are
      // dropped as well and one is put back. With one row updated, as many entries are added as
      // were taken from the old key. If both classes are equal, the entry is removed and added
      // again.
      if (n > 1) estado->variaveis.erase(chaveNova);
      for (std::size_t i = 0; i < (n > 1 ? 1 : movidas); ++i) estado->variaveis.insert(chaveNova);
    }
    return;
  }
  if (estado) estado->variaveis.insert(chaveNova);
  // Here the sequence is counted over the whole period of the company, not per contract as in
  // CALCULOPROF; the first row gets 1.
  const auto seq = pl::VarToInt64Def(
      pl::ExecutarSQLValor("SELECT MAX(SEQ) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                           VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo})),
      0) + 1;
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, "
      "REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, BUSCARULTVALORCALC, ORIGEMDADO) VALUES (:E, :P, :SEQ, :F, :EV, "
      ":R, :V, :NOVA, '0', 3)",
      VarArrayOf({FCodigoEmpresa, ACodigoPerCalculo, Variant(seq), ACodigoFuncContr, ACodigoEvento, AReferEvento,
                  AValorEvento, novaV}));
}

// In exclusive mode an event that the state does not know sends no statement. Erasing it from the
// state makes a later write of the same key an insert again.
void TnMoxUtilLctoEvento::DelteCalculoEvento(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento) {
  if (FExclusiva) {
    if (Estado(ACodigoPerCalculo).eventos.erase({ACodigoFuncContr, ACodigoEvento}) == 0) return;
    Adiar(std::string("DELETE FROM CALCULOEVENTO") + kChaveEvento,
          Chave(ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento).AsArray());
    return;
  }
  pl::ExecutarSQLDireto(std::string("DELETE FROM CALCULOEVENTO") + kChaveEvento,
                        Chave(ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento));
}

// Runs directly in both modes, as the state has no rows of this table to consult or correct.
void TnMoxUtilLctoEvento::DeleteCalculoProf(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento,
                                            int AClasse) {
  pl::ExecutarSQLDireto(std::string("DELETE FROM CALCULOPROF") + kChaveEvento + CondClasse(AClasse),
                        ComClasse(Chave(ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento), AClasse));
}

// Deletes the variable events of the key for one class, for those without a class (0) or for any
// class. In exclusive mode the state is searched first, and a statement is sent only if something
// was found.
void TnMoxUtilLctoEvento::DeleteEventoVariavel(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento,
                                               int AClasse) {
  if (FExclusiva) {
    // Nothing known to meet the key: nothing to delete.
    auto& variaveis = Estado(ACodigoPerCalculo).variaveis;
    // The entries are ordered by contract, event and class; the lowest and highest integers as
    // class enclose all entries of the key, the −2 of a stored 0 included.
    const auto ini = variaveis.lower_bound({ACodigoFuncContr, ACodigoEvento, std::numeric_limits<int>::min()});
    const auto fim = variaveis.upper_bound({ACodigoFuncContr, ACodigoEvento, std::numeric_limits<int>::max()});
    bool algum = false;
    for (auto it = ini; it != fim;) {
      // Must select the same rows as CondClasse does in SQL. A request for class 0 meets the NULL
      // rows and leaves an entry of −2 in place, as IS NULL does in the table.
      if (AClasse == kQualquerClasse || std::get<2>(*it) == AClasse) {
        it = variaveis.erase(it);
        algum = true;
      } else {
        ++it;
      }
    }
    if (!algum) return;
    Adiar(std::string("DELETE FROM EVENTOVARIAVEL") + kChaveEvento + CondClasse(AClasse),
          ComClasse(Chave(ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento), AClasse).AsArray());
    return;
  }
  pl::ExecutarSQLDireto(std::string("DELETE FROM EVENTOVARIAVEL") + kChaveEvento + CondClasse(AClasse),
                        ComClasse(Chave(ACodigoPerCalculo, ACodigoFuncContr, ACodigoEvento), AClasse));
}

// The filter becomes the whole WHERE clause and no company condition is added, so the caller must
// include one.
void TnMoxUtilLctoEvento::DelteCalculoEvento(const std::string& AFiltro) {
  ConferirFiltro(AFiltro, "DelteCalculoEvento");
  pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE " + AFiltro);
  // The filter does not tell which keys were removed, so the state of all periods is dropped and
  // not corrected entry by entry.
  FEstados.clear();
}

// The same rules for the filter as in DelteCalculoEvento, here on CALCULOPROF.
void TnMoxUtilLctoEvento::DeleteCalculoProf(const std::string& AFiltro) {
  ConferirFiltro(AFiltro, "DeleteCalculoProf");
  pl::ExecutarSQLDireto("DELETE FROM CALCULOPROF WHERE " + AFiltro);
  FEstados.clear();
}

void TnMoxUtilLctoEvento::DeleteEventoVariavel(const std::string& AFiltro) {
  ConferirFiltro(AFiltro, "DeleteEventoVariavel");
  pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE " + AFiltro);
  // Without this, a key deleted here would still count as existing in exclusive mode.
  FEstados.clear();
}

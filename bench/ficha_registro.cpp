// Record sheet of a company of 10,000 contracts. FichaRegistro: the head, the photo and
// every pay, job, schedule, location, work-card and accounting history
// loaded by the record-sheet base (location rules and copy steps), against
// a yardstick that runs one plain SELECT per dataset of the same tables into
// datasets, without the location rules and copy steps. Reported: both
// times and their ratio (aim: at most 2), on embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL. FichaRegistroRetrato: the
// portrait record sheets ("Ficha Registro - Relatório") of every printed
// history, each row under its establishment, handed to the report output,
// against the same tables read with one plain SELECT per dataset and handed
// to the same output.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoDados.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

// Each contract uses its own number, from 1 to this value, as both contract code and person code.
// Seeded rows grow in step with it: 10,000 contracts give 20,000 location rows and 30,000 pay
// rows.
constexpr int kContratos = 10000;

// Gives the database's part of the dump's name, so the Firebird and PostgreSQL runs write under
// different names. A type other than PostgreSQL counts as Firebird.
const char* NomeBanco(TTipoCon tipo) { return tipo == TTipoCon::PostgreSQL ? "postgresql" : "firebird"; }

// The double representation keeps fractions of a millisecond, which short loader steps need. The
// steady clock does not jump when the system time is changed.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Lets the benchmark build the record-sheet base as a plain local object and call its loaders one
// by one, with the split by location fixed to off.
class TnFichaBench : public TnMoxFichaRegistroBase {
 public:
  bool SepararPorLocal() override { return false; }
};

void Sql(const std::string& s) { ExecutarSQLDireto(s); }

// Seeds the lookup rows first, then the rows of each contract that refer to them by code. The
// codes are fixed, so it has to run once, on a database that does not hold them yet.
void Preparar() {
  Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
  Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 100, 'São Paulo')");
  // Two establishments are needed because each contract is later transferred from 1 to 2. The
  // prefix k supplies the first two values of the inserts: for e = 2 the list starts with "1, 2".
  for (int e : {1, 2}) {
    const std::string k = "1, " + std::to_string(e);
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTIPOLOGR, "
        "SIGLAESTADO, "
        "CODIGOMUNIC, CODIGOATIVFEDERAL) VALUES (" +
        k + ", 'Estab', '12345678000195', 1, 'SP', 100, '4711302')");
    Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES (" + k + ")");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (" + k +
        ", '01', 'Geral')");
  }
  Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'Empregado', 'E')");
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (1, 'Admissão')");
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411005')");
  Sql("INSERT INTO FUNCAO (CODIGOFUNCAO, DESCRFUNCAO) VALUES (1, 'Atendimento')");
  Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (1, 'Comerciários')");
  // The workloads are in minutes, as the schedule details below show: 08:00 to 12:00 is 240, two
  // such spans make the 480 of a day, and 13200 is 220 hours a month.
  Sql("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORDIARIA) VALUES (1, "
      "'Comercial', "
      "13200, 480)");
  Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (1, 'Normal', 1)");
  // This schedule gets no HORARIODETALHE row, so a day that uses it survives only an outer join to
  // the details, which is how the yardstick queries read it.
  Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (2, 'Descanso', 2)");
  Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS) VALUES "
      "(1, 1, '08:00:00', '12:00:00', 240)");
  Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS) VALUES "
      "(1, 2, '13:00:00', '17:00:00', 240)");
  // Days 1 to 6 use schedule 1, with two detail rows each, and day 7 uses schedule 2, with none.
  // Joined as in the yardstick, one contract yields 6 x 2 + 1 = 13 rows, or 130,000 for all
  // contracts. The literal "2024-01-0" leaves room for one digit only, so the loop cannot go past
  // 9.
  for (int d = 1; d <= 7; ++d)
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-0" +
        std::to_string(d) + "', " + (d == 7 ? "2" : "1") + ")");
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 1, 'Loja')");
  Sql("INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE) VALUES (1, 'Triênio')");

  // One single-value row per contract, shared by all the batches below. Where a statement names :C
  // twice, the same value serves both places.
  std::vector<std::vector<Variant>> c1;
  for (int c = 1; c <= kContratos; ++c) c1.push_back({c});
  // The batches from here to the Commit share this transaction; the lookup rows above were
  // inserted before it was opened.
  TTransacao t;
  ExecutarSQLLote(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SEXO, GRAUINSTR, NACIONALIDADE, "
      "RACACOR, ESTADOCIVIL) VALUES (:C, 'Funcionário', DATE '1990-01-01', '1', '07', 10, 1, '1')",
      c1);
  // Person and contract are paired one to one, so joining them keeps the head at one row per
  // contract.
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
      "DATAADM, PERPGTO, OPTANTEFGTS, MODOPGTO) VALUES (1, :C, :C, 1, DATE '2020-01-01', 1, '1', 1)",
      c1);
  // Admission and one transfer: every history joins its location rows.
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
      "TIPOTRANSF, LIVROREG, FOLHALIVROREG, FICHAREG) VALUES (1, :C, DATE '2020-01-01', 1, '01', 1, "
      "'1', '2', '0')",
      c1);
  // The transfer date lies between the second and third pay dates below, so a contract has two pay
  // rows that start in establishment 1 and one that starts in establishment 2. FICHAREG takes the
  // contract number, which makes it differ from contract to contract.
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
      "TIPOTRANSF, LIVROREG, FOLHALIVROREG, FICHAREG) VALUES (1, :C, DATE '2022-01-01', 2, '01', 1, "
      "'1', '3', :C)",
      c1);
  // Three runs of the same batch, one per start date. SEQ can stay at 1 because the date already
  // tells a contract's pay rows apart.
  for (const char* d : {"2020-01-01", "2021-01-01", "2022-06-01"})
    ExecutarSQLLote(std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "
                                "TIPOSALARIO, VALORSAL, CODIGOMOTIVO) VALUES (1, :C, DATE '") +
                        d + "', 1, 1, 1500, 1)",
                    c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO, CODIGOFUNCAO, "
      "CODIGOMOTIVO) VALUES (1, :C, DATE '2020-01-01', 1, 1, 1)",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "
      "(1, :C, DATE '2020-01-01', 1)",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES "
      "(1, :C, DATE '2020-01-01', 1)",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO, "
      "PERCINSALUB, JAEXPOSTO) VALUES (1, :C, DATE '2020-01-01', '15', 20, '1')",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, "
      "LOCALCTBRATEIO) VALUES (1, :C, DATE '2020-01-01', 1, 1)",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
      "SIGLAESTADOCTPS) VALUES (1, :C, DATE '2020-01-01', '123', '1', 'SP')",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, INICIOANUIDADE, TIPOANUIDADE, "
      "PERCANUIDADE) VALUES (1, :C, DATE '2020-01-01', 1, 5)",
      c1);
  ExecutarSQLLote(
      "INSERT INTO FUNCHISTANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIO, CODIGOANUIDADE, "
      "ANUIDADE, SITUACAO) VALUES (1, :C, DATE '2020-01-01', 1, 3, 1)",
      c1);
  ExecutarSQLLote("INSERT INTO FUNCCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, FUMANTE) VALUES (1, :C, '0')", c1);
  // The commit comes before the statistics are refreshed, so that the refresh can count these rows
  // even if it works in another transaction.
  t.Commit();
  // A register of this size has its statistics, as an office's database does.
  AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "FUNCCARGO", "FUNCESCALA",
                         "FUNCSINDICATO", "FUNCADICIONAL", "FUNCLOCALCTB", "FUNCCTPS", "FUNCANUIDADE",
                         "FUNCHISTANUIDADE", "FUNCCOMPL"});
}

// The same tables, one plain SELECT per dataset.
const char* const kRegua[] = {
    "SELECT FC.*, FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
    "FC.CODIGOFUNCPESSOA",
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.FOTOFUNC FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON "
    "FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA",
    "SELECT * FROM FUNCSALARIO FS JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO",
    "SELECT * FROM FUNCCARGO FG JOIN CARGO C ON C.CODIGOCARGO = FG.CODIGOCARGO",
    "SELECT * FROM FUNCESCALA FE JOIN ESCALA ES ON ES.CODIGOESCALA = FE.CODIGOESCALA",
    "SELECT FE.*, ED.DATA, HD.SEQ, HD.HORAENTRADA FROM FUNCESCALA FE JOIN ESCALADETALHE ED ON "
    "ED.CODIGOESCALA = "
    "FE.CODIGOESCALA LEFT JOIN HORARIODETALHE HD ON HD.CODIGOHORARIO = ED.CODIGOHORARIO",
    "SELECT * FROM FUNCLOCAL FL JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = "
    "FL.CODIGOESTAB",
    "SELECT * FROM FUNCLOCAL FL WHERE FL.TIPOTRANSF = 1",
    "SELECT * FROM FUNCADICIONAL",
    "SELECT * FROM FUNCANUIDADE",
    "SELECT * FROM FUNCHISTANUIDADE",
    "SELECT * FROM FUNCLOCALCTB",
    "SELECT * FROM FUNCCTPS",
    "SELECT * FROM FUNCCOMPL",
};

// Seeds the database outside the timed loop, then times two spans: the sheet's life from creation
// through its loaders to its destruction, and the plain queries of kRegua. The variables are
// declared outside the loop because the counters are filled after it.
void FichaRegistro(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  // Without an open database nothing is seeded or timed, and no counters are set.
  if (!banco) return;
  Preparar();
  double ficha = 0, regua = 0;
  int linhas = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    {
      // The block makes the sheet's destructor run before the time is taken, so releasing its
      // datasets counts as part of the sheet's cost. Writing the dump, when it is switched on,
      // falls in the same span; compare times from runs without it.
      TnFichaBench f;
      // The object is not made through CriarDMNovo, so its creation and destruction steps are
      // called by hand. This one comes before the histories are chosen and the loaders run;
      // DataModuleDestroy comes after the last read of the datasets.
      f.DataModuleCreate();
      // To measure another history, add it here, give its loader a step below, put its dataset in
      // the dump list and add a matching query to kRegua. Otherwise the two sides no longer cover
      // the same tables.
      f.Historicos = {hiSalario,      hiCargos,    hiEscalas,  hiLocaisFiliais, hiAdicionais,
                      hiComplementar, hiProfessor, hiAnuidade, hiLocalContabil, hiFuncCTPS};
      // Each loader's time, to see where the run goes.
      auto passo = [&](const char* nome, auto&& carregar) {
        // Each step has its own counter, stored under the given name. The steps add up to less
        // than ficha_ms, which also covers creation, row counting, the dump and destruction.
        const auto t0 = Relogio::now();
        carregar();
        state.counters[nome] = Ms(t0);
      };
      passo("p_funcionarios", [&] { f.CarregarFuncionarios(true, false); });
      passo("p_foto", [&] { f.CarregarFoto(); });
      passo("p_salarios", [&] { f.CarregarSalarios(); });
      passo("p_cargos", [&] { f.CarregarCargos(); });
      passo("p_escalas", [&] { f.CarregarEscalas(); });
      passo("p_cargahoraria", [&] { f.CarregarCargaHoraria(); });
      passo("p_locais", [&] { f.CarregarLocais(); });
      passo("p_adicionais", [&] { f.CarregarAdicionais(); });
      passo("p_complementar", [&] { f.CarregarComplementar(); });
      passo("p_professor", [&] { f.CarregarProfessor(); });
      passo("p_anuidade", [&] { f.CarregarAnuidade(); });
      passo("p_histanuidade", [&] { f.CarregarHistAnuidade(); });
      passo("p_localctb", [&] { f.CarregarLocalContabil(); });
      passo("p_ctps", [&] { f.CarregarCTPS(); });
      // A check on the volume loaded, taken from three datasets and not a total of them all. For
      // comparison, the yardstick's queries for the same three subjects return 10,000, 30,000 and
      // 130,000 rows on the seeded data.
      linhas = f.cdsFuncionarios.RecordCount() + f.cdsFuncSalario.RecordCount() +
               f.cdsFuncCargaHoraria.RecordCount();
      // With FOLHA_BENCH_DESPEJO: every dataset loaded, to compare two builds.
      bench_demo::TDespejoDados despejo(std::string("ficha_registro.") + NomeBanco(tipo));
      // The list holds pointers, so the datasets are read in place and not copied. Each is written
      // under its own component name.
      for (const TnClientDataSet* ds :
           {&f.cdsFuncionarios, &f.cdsFuncPessoaFoto, &f.cdsFuncSalario, &f.cdsFuncCargos, &f.cdsFuncEscalas,
            &f.cdsFuncCargaHoraria, &f.cdsFuncLocais, &f.cdsFuncLocaisAnterior, &f.cdsFuncAdicional,
            &f.cdsFuncComplementar, &f.cdsFuncProfessor, &f.cdsFuncAnuidade, &f.cdsFuncHistAnuidade,
            &f.cdsFuncLocalCtb, &f.cdsFuncCTPS})
        despejo.DataSet(ds->Name(), *ds);
      f.DataModuleDestroy();
    }
    ficha = Ms(inicio);
    inicio = Relogio::now();
    // Each dataset is released before the next query runs, so the yardstick holds one at a time
    // while the sheet keeps all of its own until the end. DoNotOptimize keeps the row count from
    // being discarded as unused.
    for (const char* sql : kRegua) {
      auto ds = ExecutarSQL(sql);
      benchmark::DoNotOptimize(ds->RecordCount());
    }
    regua = Ms(inicio);
  }
  state.counters["ficha_ms"] = ficha;
  state.counters["regua_ms"] = regua;
  // The guard avoids dividing by zero when no yardstick time was taken. A sheet of 300 ms against
  // a yardstick of 200 ms gives 1.5, within the aim of 2.
  state.counters["razao"] = regua > 0 ? ficha / regua : 0;
  state.counters["linhas"] = linhas;
}

// The report output of the printed sheets: the rows are counted, not written.
class TnSinkContagem : public IReportSink {
 public:
  // Called once per report handed over. The dataset pointers are borrowed: they must not be null,
  // are used only during the call and are not kept.
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) override {
    // Starts again at each call, so the field holds the rows of the latest report only. A caller
    // that needs the number must copy it before the next report arrives.
    linhas = 0;
    if (despejo) {
      despejo->Linha("# " + std::string(nome));
      for (const auto& [p, v] : parametros) despejo->Linha(p + "=" + v);
    }
    for (const auto& d : dataSets) {
      linhas += d.second->RecordCount();
      if (despejo) despejo->DataSet(d.first, *d.second);
    }
  }
  int linhas = 0;
  // Not owned. It has to be set back to null before the dump it points to goes out of scope.
  bench_demo::TDespejoDados* despejo = nullptr;  // the rows written, when asked
};

// The event histories the portrait prints besides those of the register.
void PrepararEventos() {
  // Has to run after Preparar: the inserts below select from FUNCCONTRATO to make one row per
  // contract, and would add nothing while that table is empty.
  TTransacao t;
  // Marks only the earliest transfer of each contract, here the row of 2020-01-01 and not that of
  // 2022-01-01. The yardstick's head query filters on this value, so it returns one row per
  // contract; marking both rows would double it.
  Sql("UPDATE FUNCLOCAL SET TIPOADMCAGED = 70 WHERE TIPOTRANSF = 1 AND DATATRANSF = (SELECT MIN(X.DATATRANSF) FROM "
      "FUNCLOCAL X WHERE X.CODIGOEMPRESA = FUNCLOCAL.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FUNCLOCAL.CODIGOFUNCCONTR)");
  Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (10, 'Doença')");
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) SELECT "
      "CODIGOEMPRESA, CODIGOFUNCCONTR, DATE '2023-03-01', 1, 10, DATE '2023-03-10' FROM FUNCCONTRATO");
  Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO) SELECT "
      "CODIGOEMPRESA, CODIGOFUNCCONTR, 1, 'Filho', 1 FROM FUNCCONTRATO");
  Sql("INSERT INTO ANOTACAO (CODIGOANOT, DESCRANOT, CONSIDFICHAREG) VALUES (1, 'Elogio', '1')");
  Sql("INSERT INTO FUNCANOTACAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAANOT, CODIGOANOT) SELECT CODIGOEMPRESA, "
      "CODIGOFUNCCONTR, DATE '2023-05-01', 1 FROM FUNCCONTRATO");
  t.Commit();
  // Covers the tables changed for every contract. SITUACAO and ANOTACAO gain a single row each and
  // are left out.
  AtualizarEstatisticas({"FUNCLOCAL", "AFASTAMENTO", "DEPENDENTE", "FUNCANOTACAO"});
}

// On the seeded data these queries return 250,000 rows: 130,000 of daily schedules, 30,000 of pay,
// 20,000 of locations and 10,000 from each of the other seven. A change to the seeding or to a
// join shows up in linhas_regua.
const char* const kReguaRetrato[] = {
    "SELECT FC.*, FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
    "FC.CODIGOFUNCPESSOA JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR WHERE FL.TIPOADMCAGED = 70",
    "SELECT * FROM FUNCSALARIO FS JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO",
    "SELECT * FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT",
    "SELECT * FROM FUNCCARGO FG JOIN CARGO C ON C.CODIGOCARGO = FG.CODIGOCARGO",
    "SELECT * FROM FUNCESCALA FE JOIN ESCALA ES ON ES.CODIGOESCALA = FE.CODIGOESCALA",
    "SELECT FE.*, ED.DATA, HD.SEQ, HD.HORAENTRADA FROM FUNCESCALA FE JOIN ESCALADETALHE ED ON ED.CODIGOESCALA = "
    "FE.CODIGOESCALA LEFT JOIN HORARIODETALHE HD ON HD.CODIGOHORARIO = ED.CODIGOHORARIO",
    "SELECT * FROM FUNCLOCAL FL JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = "
    "FL.CODIGOESTAB",
    "SELECT * FROM DEPENDENTE",
    "SELECT * FROM FUNCADICIONAL",
    "SELECT * FROM FUNCANOTACAO FA JOIN ANOTACAO AN ON AN.CODIGOANOT = FA.CODIGOANOT",
};

// The portrait record sheets of every printed history of the company.
void FichaRegistroRetrato(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preparar();
  PrepararEventos();
  TnSinkContagem sink;
  // The output is registered by address and lives on this function's stack, so it must be
  // unregistered before the function returns.
  SetReportSink(&sink);
  double ficha = 0, regua = 0;
  int linhas = 0, linhasRegua = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    {
      // Here the sheet is created by class name and driven through its parameters and Executar, as
      // a whole, where FichaRegistro calls the loaders itself.
      TnComponent* dm = CriarDMNovo("TnMoxDPFichaRegistroRel");
      auto& f = *dynamic_cast<TnMoxFichaRegistroBase*>(dm);
      // The parameters are set before Executar, which runs with the values they hold at that
      // moment. This one takes the history codes as one text separated by semicolons.
      f.Item("pHistoricos").SetValue("1;2;3;4;5;6;7;8;9;11;12;21");
      f.Item("pImprimeOBS").SetValue("1");
      f.Item("pListarDemitidos").SetValue("1");
      bench_demo::TDespejoDados despejo(std::string("ficha_registro_retrato.") + NomeBanco(tipo));
      // With the dump off the pointer stays null and the output only counts rows.
      sink.despejo = despejo.Ligado() ? &despejo : nullptr;
      f.Executar();
      // Cleared for two reasons: the dump is destroyed at the end of this block, and the
      // yardstick's report below goes to the same output and must not be written to the dump.
      sink.despejo = nullptr;
      // Copied now because the yardstick's call to Relatorio overwrites the count.
      linhas = sink.linhas;
      DestruirDMDefinitivo(dm);
    }
    ficha = Ms(inicio);
    inicio = Relogio::now();
    {
      // This vector owns the datasets and dados only points to them. When it grows, the owning
      // pointers move but the datasets stay where they are, so the addresses in dados remain valid
      // up to the report call.
      std::vector<std::unique_ptr<TnClientDataSet>> conjuntos;
      std::vector<std::pair<std::string, const TnClientDataSet*>> dados;
      for (const char* sql : kReguaRetrato) {
        conjuntos.push_back(ExecutarSQL(sql));
        dados.emplace_back("regua", conjuntos.back().get());
      }
      // Passing through the same output charges the yardstick the same counting work as the sheet,
      // so the ratio compares how the rows are obtained.
      sink.Relatorio("regua", {}, dados);
      linhasRegua = sink.linhas;
    }
    regua = Ms(inicio);
  }
  // From here on no report can reach the local output, which is about to be destroyed.
  SetReportSink(nullptr);
  state.counters["ficha_ms"] = ficha;
  state.counters["regua_ms"] = regua;
  state.counters["razao"] = regua > 0 ? ficha / regua : 0;
  state.counters["linhas"] = linhas;
  // Shown beside linhas so that a ratio can be read together with the volume each side handled;
  // the two counts need not be equal.
  state.counters["linhas_regua"] = linhasRegua;
}

}  // namespace

// The fixed single iteration matters: otherwise the library may call the function several times to
// find an iteration count, and each call would seed again. These registrations stand outside the
// unnamed namespace and its using directive, hence the pl:: prefix.
BENCHMARK_CAPTURE(FichaRegistroRetrato, Firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FichaRegistroRetrato, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// This pair does not depend on the portrait pair above: each function opens its database and seeds
// it itself, so either can be selected alone with the library's filter option.
BENCHMARK_CAPTURE(FichaRegistro, Firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FichaRegistro, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

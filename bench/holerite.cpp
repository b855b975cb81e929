// Loading and refining the payslips of a monthly period of 10,000 employees
// (the twelve queries into datasets, one employee object each, the plain
// refiner with the pension, health-plan and INSS-memory details, and the tax
// totalizer over each employee's totalizer rows), against a yardstick in the
// same run that reads the same rows with one SELECT per table into plain
// datasets. Reported: both times and their ratio (aim: at most 2), on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
//
// Then the graphic payslip screen over the same period, every step up to its
// five print datasets written to the report output, against the yardstick's
// reads plus writing the same bytes to the output (aim: at most 3).
//
// And 10,000 payslips of 15 lines printed in one PDF, the graphic form, from
// print datasets built in memory (aim: under 10 s on one core); reported
// beside the time: the growth of the process's peak memory per payslip.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/payslipcost/payslip/nMoxDPHoleriteRel.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteRelSQL.h"
#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"
#include "staffdesk/payslipcost/payslip/nmoxOTotalizadorImpostosHolerite.h"

#include "bench/BancoBench.h"
#include "bench/DespejoDados.h"

namespace {

using pl::Variant;
using Relogio = std::chrono::steady_clock;
constexpr int kFuncionarios = 10000;

// Milliseconds elapsed since `inicio`, on a steady clock that adjustments of the system time do
// not disturb.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// One row of EVENTO, plus the amount each employee gets for it in CALCULOEVENTO. The amounts in
// kEventos agree with each other: types 1 and 2 add up to 3000 + 250 + 120 + 80 = 3450, type 3 to
// 300 + 200 + 330 + 150 = 980, and the difference is 2470, the three values given to 5021, 5023
// and 5020. Changing one line means changing those too.
struct TEventoBench {
  int codigo;
  const char* estrutura;
  int tipo;
  double valor;
};
// Earnings and deductions printed, then the totalizer events.
const TEventoBench kEventos[] = {
    {10, "01.01.01.01", 1, 3000}, {20, "01.01.02.01", 1, 250}, {30, "01.01.03.01", 1, 120},
    {40, "01.02.01.01", 2, 80},   {300, "97.02.02", 3, 300},   {410, "97.09.01", 3, 200},
    {500, "97.01.01", 3, 330},    {510, "97.01.06", 3, 150},   {9001, "98.02.01", 5, 0},
    {9003, "98.01.01", 5, 0},     {9004, "98.03.01", 5, 0},    {5020, "", 5, 2470},
    {5021, "", 5, 3450},          {5023, "", 5, 980},
};

// Fills the open database with one company, one monthly period and the employees' rows, all within
// one transaction. It must run once, before anything is read, since it inserts fixed keys.
void Gerar() {
  pl::TTransacao t;
  // One row per register table, with code 1 throughout. The employee rows below refer to these
  // codes, and the period of November 2024 is the one the dates in Holerite must match.
  for (const char* s : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
           "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, HORACENT, UTILRATEIO, FOLHAHORADIA) VALUES (1, '0', "
           "'0', 0)",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 1, 'Campinas')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, "
           "CODIGOMUNIC) VALUES (1, 1, 'Matriz', 2, '12345678000195', 'SP', 1)",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, "
           "'01', 'Geral')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '1')",
           "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411005')",
           "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Mensal')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
           "DATAINICIALFOLHA, "
           "DATAFINALFOLHA, DATAPGTO) VALUES (1, 1, 1, DATE '2024-11-01', DATE '2024-11-01', DATE "
           "'2024-11-30', DATE "
           "'2024-12-05')",
       })
    pl::ExecutarSQLDireto(s);
  std::vector<std::vector<Variant>> eventos;
  // The values go in the order of the placeholders :C, :E, :T, :D; the same holds for each batch
  // below.
  for (const TEventoBench& e : kEventos)
    eventos.push_back({Variant(e.codigo), Variant(e.estrutura), Variant(e.tipo), Variant("Evento")});
  pl::ExecutarSQLLote(
      "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO, DESCREVENTO, REFEREVENTO, CODIGOPROCED) "
      "VALUES "
      "(:C, :E, :T, :D, 2, 1)",
      eventos);
  // One start date serves the place, salary and post of every employee. FUNCPERCALCULO stores the
  // same date in its three date columns, so the period points at rows that exist.
  const Variant d2020 = Variant::FromDate(pl::EncodeDate(2020, 1, 1));
  // The rows of each table are gathered in memory first and sent in one batch per table, instead
  // of one statement per employee.
  std::vector<std::vector<Variant>> pessoa, contrato, local, salario, cargo, fpc, ctps, calc, imposto, plano,
      pensao, pensaoJud, memoria;
  for (int c = 1; c <= kFuncionarios; ++c) {
    // The same number is used as person code and contract code, so person 7 has contract 7.
    const Variant vc(c);
    pessoa.push_back({vc, Variant("Funcionário " + std::to_string(c))});
    // MODOPGTO runs through 1, 2 and 3: employee 1 gets 2, employee 2 gets 3 and employee 3 gets
    // 1.
    contrato.push_back({vc, vc, d2020, Variant(1 + c % 3)});
    local.push_back({vc, d2020});
    salario.push_back({vc, d2020});
    cargo.push_back({vc, d2020});
    fpc.push_back({vc, d2020});
    ctps.push_back({vc, d2020, Variant(std::to_string(100000 + c))});
    // Each employee gets all 14 events, 140,000 rows in total. Only 9001, 9003 and 9004 carry a
    // base, 3000, and their value is zero; the others have a value and a zero base.
    for (const TEventoBench& e : kEventos)
      calc.push_back({vc, Variant(e.codigo), Variant(e.codigo > 9000 ? 3000.0 : 0.0), Variant(e.valor)});
    imposto.push_back({vc});
    // The counter becomes SEQ, which tells apart the two health-plan rows of an employee; the
    // three calculation-memory rows below work the same way.
    for (int s = 1; s <= 2; ++s) plano.push_back({vc, Variant(s), Variant(100.0)});
    pensao.push_back({vc});
    pensaoJud.push_back({vc});
    for (int s = 1; s <= 3; ++s) memoria.push_back({vc, Variant(s)});
  }
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoa);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "MODOPGTO, "
      "UTILIZASARVELA, CHAPEIRA) VALUES (1, :C, :P, 1, :D, :M, '0', 'X')",
      contrato);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(1, :C, "
      ":D, 1, '01')",
      local);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, "
      ":C, :D, 1, 1, 3000)",
      salario);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, :D, "
      "1)",
      cargo);
  // The rows hold two values for four placeholders: the single date fills :D in all three places.
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATACARGO, "
      "DATASALARIO, SEQFUNCSALARIO, EMITEENVEL) VALUES (1, :C, 1, :D, :D, :D, 1, '1')",
      fpc);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS) VALUES (1, "
      ":C, :D, "
      ":N, '1')",
      ctps);
  pl::ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, :C, 1, :E, :B, 30, :V)",
      calc);
  pl::ExecutarSQLLote(
      "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, COMPROCESSO, "
      "VALORFGTSNORM, "
      "VALORFGTS13) VALUES (1, :C, 1, 1, '1', 240, 0)",
      imposto);
  pl::ExecutarSQLLote(
      "INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, "
      "CODIGODEPEND, "
      "TIPODESPESA, VALOR, VALORBENFEMP) VALUES (1, :C, :S, 1, 0, 1, :V, 0)",
      plano);
  // The amount and the structure code repeat those of event 300 in kEventos, so the pension detail
  // agrees with the deduction on the payslip. PENSAOJUD below names beneficiary 1, to whom this
  // row refers.
  pl::ExecutarSQLLote(
      "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, "
      "CODIGOESTRUT, "
      "VALORPENSAO) VALUES (1, :C, 1, 1, 1, '97.02.02', 300)",
      pensao);
  pl::ExecutarSQLLote(
      "INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, PERCVALOR, TIPOPGTO) "
      "VALUES (1, "
      ":C, 1, 'Beneficiário', 10, 1)",
      pensaoJud);
  // The memory lines belong to event 9001, one of those with a base in CALCULOEVENTO.
  pl::ExecutarSQLLote(
      "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
      "DESCFORMULA) "
      "VALUES (1, :C, :S, 1, 9001, 'Faixa')",
      memoria);
  t.Commit();
}

// Every employee's refined payslip and totals of the period; the time of the
// queries and of the objects apart.
int Refinar(pl::TnpqDovodOroza& painel, double& consultas) {
  // The parameters come from the panel, the queries from the parameters, and both the employee
  // objects and the refiner from the loaded queries, so these steps cannot change places.
  TnMoxOParamEnvelopePgto param;
  param.CarregarParametros(painel);
  TnMoxOConsultasHolerite c;
  const auto t0 = Relogio::now();
  c.Carregar(param);
  // Only Carregar is counted here; the caller's own clock covers the whole function, so the rest
  // of its time is the work on the objects.
  consultas = Ms(t0);
  TnMoxListaFuncionariosHolerite funcs;
  c.CriarFuncionarios(funcs);
  TnMoxRefinaDadosHoleriteSemQuebras r;
  r.Configurar(param, c);
  pl::TnClientDataSet& tot = *c.cdsEventosTotalizadores;
  // The range set for each employee works on these index fields, so `chave` must give its values
  // in this same order.
  tot.SetIndexFieldNames("CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
  // The map gives access to the fields of the current record, so it is taken once and its values
  // follow the cursor as the loop moves.
  auto& m = tot.Map<TnMoxMapEventosTotalizadores>();
  int linhas = 0;
  double liquido = 0;
  for (const auto& f : funcs) {
    r.ProcessarDadosFuncionario(*f);
    linhas += static_cast<int>(f->ListaEventos().size());
    // A new totalizer for each employee, so that no sum carries over from the previous one.
    TmoxOTotalizadorImpostosHolerite t;
    t.ZerarTotalizadores();
    t.CodigoTipoCalculo = f->CodigoTipoCalculo;
    const std::vector<Variant> chave{Variant(f->CodigoPerCalculo), Variant(f->CodigoEmpresa),
                                     Variant(f->CodigoEstab), Variant(f->CodigoFuncContr)};
    // With the same key as start and end, the dataset shows only this employee's rows, and the
    // loop does not go through the whole period for each of the 10,000.
    tot.SetRange(chave, chave);
    for (tot.First(); !tot.Eof(); tot.Next()) {
      // SomarTotalizadores works from these members, so they are all filled from the current row
      // before each call.
      t.CodigoEstrutura = m.CodigoEstrut->AsString();
      t.CodigoEvento = m.CodigoEvento->AsInteger();
      t.BaseEvento = m.BaseEvento->AsFloat();
      t.ValorEvento = m.ValorEvento->AsFloat();
      t.SomarTotalizadores();
    }
    // Lifts the limit, so that the dataset is whole again before the next employee's range.
    tot.CancelRange();
    // Called once, after all rows are summed and before the net amount is read.
    t.SomarValorIRRFSimplificado();
    liquido += t.ValorLiquido();
  }
  // The net sum is not returned; this keeps the compiler from treating the calculation as unused
  // and dropping it.
  benchmark::DoNotOptimize(liquido);
  return linhas;
}

// The same rows, one SELECT per table.
int Regua() {
  const char* const consultas[] = {
      "SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
      "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM FUNCPESSOA",
      "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM FUNCCARGO WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM FUNCCTPS WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM CARGO",
      "SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM EMPRESA",
      "SELECT * FROM CFGEMPRESAMOX",
      "SELECT * FROM EVENTO",
      // The events and the totalizer events.
      "SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
      "SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
      "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
      "SELECT * FROM CALCULOFUNCPLANOSAUDE WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM CALCULOPENSAO WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM PENSAOJUD WHERE CODIGOEMPRESA = 1",
      "SELECT * FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1",
  };
  // The row counts are added up as a check on the volume. The rows inserted by Gerar alone give
  // 430,019: 70,000 from the seven employee tables, twice 140,000 events, 80,000 from the tax,
  // plan, pension and memory tables, and 19 from the registers and EVENTO.
  int linhas = 0;
  pl::TTransacaoRO t;
  for (const char* s : consultas) linhas += pl::ExecutarSQL(s)->RecordCount();
  t.Commit();
  return linhas;
}

// The graphic payslip screen of the period, its print datasets written to
// the report output (CSV files in `pasta`); the files it wrote.
std::vector<std::string> Grafico(const std::filesystem::path& pasta) {
  // The folder and the sink are settings of the whole process, so they must be in place before the
  // screen runs.
  pl::ConfigSaida().Pasta = pasta.string();
  pl::TnReportSinkArquivos sink;
  pl::SetReportSink(&sink);
  // The screen is created by its class name, so a renamed class shows up when this runs and not
  // when it is compiled.
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPHoleriteRelGrafico");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  // The same company, period and details that Holerite sets on its panel, so the screen and the
  // refiner work on the same payslips. A change to one list belongs in the other as well.
  for (const auto& [a, v] : std::vector<std::pair<const char*, const char*>>{
           {"pEmpresaAtiva", "1"}, {"pCodigoPerCalculo", "1"}, {"pModeloLayout", "0"},
           {"pPensaoJudicial", "1"}, {"pPlanoSaude", "2"}, {"pDetalharINSS", "1"}})
    t->SetControlValues(a, v);
  t->Executar();
  pl::DestruirDMDefinitivo(dm);
  // The sink is a local variable; the global pointer to it must be cleared before the function
  // returns and destroys it.
  pl::SetReportSink(nullptr);
  return sink.Arquivos();
}

// The yardstick of the screen: the same reads, then the same bytes written.
void ReguaGrafico(const std::filesystem::path& pasta, const std::vector<std::string>& conteudos) {
  // The reads are repeated here instead of adding the earlier time, so that reads and writes are
  // measured in one go, as they are for the screen.
  Regua();
  int n = 0;
  for (const std::string& c : conteudos) {
    // The numbered names regua1.csv, regua2.csv and so on set these copies apart from the screen's
    // files in the same folder.
    const auto arq = pasta / ("regua" + std::to_string(++n) + ".csv");
    // The temporary stream is closed at the end of the statement, so flushing it falls within the
    // measured time. Binary mode writes the bytes unchanged.
    std::ofstream(arq, std::ios::binary) << c;
  }
}

void Holerite(benchmark::State& state, pl::TTipoCon tipo) {
  // Declared first, so it outlives everything below that uses the database; the connection is
  // closed at the end, before it goes.
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  // Filling the tables happens once and outside the measured loop.
  Gerar();
  // A payslip is printed from tables whose statistics the server has long
  // had (PostgreSQL analysed, Firebird index selectivities); freshly filled
  // ones without them get plans that take minutes, and the small register
  // tables without theirs (the period, the company) make PostgreSQL take
  // every join for one row.
  pl::AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "FUNCCARGO", "FUNCPERCALCULO",
                             "FUNCCTPS", "CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOFUNCPLANOSAUDE", "CALCULOPENSAO",
                             "PENSAOJUD", "MEMORIACALCULO", "EVENTO", "EMPRESA", "CFGEMPRESAMOX", "MUNICIPIO", "ESTAB",
                             "ORGANOGRAMA", "TIPOCONTRATO", "CARGO", "TIPOCALCULO", "PERIODOCALCULO"});
  pl::TnpqDovodOroza painel;
  // The items must be loaded before Param can set their values.
  painel.Carregar(ItensPainelEnvelopePgto());
  painel.Param("pEmpresaAtiva").SetValue("1");
  painel.Param("pCodigoPerCalculo").SetValue("1");
  painel.Param("pUtilizaSarvela").SetValue("");
  painel.Param("pPensaoJudicial").SetValue("1");
  painel.Param("pPlanoSaude").SetValue("2");
  painel.Param("pDetalharINSS").SetValue("1");
  // These are overwritten in each pass, so with more than one iteration the counters would show
  // only the last.
  double refinar = 0, regua = 0, consultas = 0;
  int linhas = 0, lidas = 0;
  for (auto _ : state) {
    auto t0 = Relogio::now();
    // The yardstick goes first, so Refinar may find pages already in the server's cache. Swapping
    // the two would change the ratio.
    lidas = Regua();
    regua = Ms(t0);
    t0 = Relogio::now();
    linhas = Refinar(painel, consultas);
    refinar = Ms(t0);
  }
  // The time shown by the benchmark is the sum of the yardstick and the payslips; the counters
  // give them separately.
  state.counters["holerites_ms"] = refinar;
  state.counters["regua_ms"] = regua;
  state.counters["consultas_ms"] = consultas;
  // Each query alone, for the profile.
  TnMoxOParamEnvelopePgto param;
  param.CarregarParametros(painel);
  TnMoxOConsultasHolerite c;
  c.Carregar(param);
  // One set of parameters serves every query marked comJanela below. The first two dates are those
  // of the period created by Gerar, the last two the calendar year around it.
  pl::TParams janela;
  janela.CreateParam(pl::ftDate, "PDATAINICIAL").SetAsDate(pl::EncodeDate(2024, 11, 1));
  janela.CreateParam(pl::ftDate, "PDATAFINAL").SetAsDate(pl::EncodeDate(2024, 11, 30));
  janela.CreateParam(pl::ftInteger, "PCODIGOTIPOCALC").SetAsInteger(1);
  janela.CreateParam(pl::ftDate, "PDATAINICIALANO").SetAsDate(pl::EncodeDate(2024, 1, 1));
  janela.CreateParam(pl::ftDate, "PDATAFINALANO").SetAsDate(pl::EncodeDate(2024, 12, 31));
  // The name becomes the counter and the label in the dump. Queries 9 and 12 are not in the table
  // because they take values of their own; they run after the loop.
  const struct {
    const char* nome;
    std::string sql;
    bool comJanela;
  } partes[] = {{"q01_func_ms", TnMoxHoleriteRelSQL::Funcionarios(param), false},
                {"q02_eventos_ms", TnMoxHoleriteRelSQL::Eventos(param), false},
                {"q03_totalizadores_ms", TnMoxHoleriteRelSQL::EventosTotalizadores(param), false},
                {"q04_rateio_ms", TnMoxHoleriteRelSQL::EventosRateio(param), true},
                {"q05_totrateio_ms", TnMoxHoleriteRelSQL::TotalizadoresRateio(param), true},
                {"q06_evprof_ms", TnMoxHoleriteRelSQL::EventosProfessor(param), true},
                {"q07_diasdescon_ms", TnMoxHoleriteRelSQL::ReciboFeriasDiasDesconsiderar(param), false},
                {"q08_pensao_ms", TnMoxHoleriteRelSQL::PensaoJudicial(param), true},
                {"q10_prof_ms", TnMoxHoleriteRelSQL::FuncContratoProf(param), false},
                {"q11_memoria_ms", TnMoxHoleriteRelSQL::MemoriaCalculo(param), true}};
  // With FOLHA_BENCH_DESPEJO: every query's rows and the screen's files, to
  // compare two builds.
  bench_demo::TDespejoDados despejo(std::string("holerite.") +
                                    (tipo == pl::TTipoCon::PostgreSQL ? "postgresql" : "firebird"));
  for (const auto& p : partes) {
    const auto t0 = Relogio::now();
    auto ds = p.comJanela ? pl::ExecutarSQL(p.sql, janela) : pl::ExecutarSQL(p.sql);
    // The time is stored before the rows are dumped, so writing the dump does not count towards
    // the query.
    state.counters[p.nome] = Ms(t0);
    despejo.DataSet(p.nome, *ds);
  }
  auto t0 = Relogio::now();
  // Takes the first and last day of the period as a plain list, in that order, and not as named
  // parameters.
  auto plano = pl::ExecutarSQL(TnMoxHoleriteRelSQL::PlanoSaude(param),
                               pl::VarArrayOf({Variant::FromDate(pl::EncodeDate(2024, 11, 1)),
                                               Variant::FromDate(pl::EncodeDate(2024, 11, 30))}));
  state.counters["q09_plano_ms"] = Ms(t0);
  despejo.DataSet("q09_plano", *plano);
  t0 = Relogio::now();
  auto dissidio = pl::ExecutarSQL(TnMoxHoleriteRelSQL::EventosDissidio(param), Variant(5000));
  state.counters["q12_dissidio_ms"] = Ms(t0);
  despejo.DataSet("q12_dissidio", *dissidio);
  state.counters["linhas"] = linhas;
  state.counters["linhas_regua"] = lidas;
  // The ratio the aim refers to: 3000 ms against a yardstick of 1500 ms gives 2, just at the
  // limit. A zero yardstick gives 0 instead of a division by zero.
  state.counters["razao"] = regua > 0 ? refinar / regua : 0;

  // The process number in the name keeps two runs at the same time from writing to the same
  // folder.
  const auto pasta = std::filesystem::temp_directory_path() / ("bench-holerite-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  t0 = Relogio::now();
  // Covers the whole screen, from creating it to destroying it, including its own queries.
  const std::vector<std::string> arquivos = Grafico(pasta);
  const double grafico = Ms(t0);
  std::vector<std::string> conteudos;
  double bytes = 0;
  // The files are read back only after the screen's time is taken. Their contents are what
  // ReguaGrafico writes again, so both sides produce the same number of bytes.
  for (const std::string& a : arquivos) {
    std::ifstream in(a, std::ios::binary);
    conteudos.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += static_cast<double>(conteudos.back().size());
    // Only the file name goes to the dump: the full path contains the process number and would
    // differ in every run.
    despejo.Linha("# " + std::filesystem::path(a).filename().string());
    despejo.Linha(conteudos.back());
  }
  t0 = Relogio::now();
  ReguaGrafico(pasta, conteudos);
  const double reguaGrafico = Ms(t0);
  state.counters["grafico_ms"] = grafico;
  state.counters["regua_grafico_ms"] = reguaGrafico;
  state.counters["razao_grafico"] = reguaGrafico > 0 ? grafico / reguaGrafico : 0;
  state.counters["saida_bytes"] = bytes;
  std::error_code ec;
  // With the error code a folder that cannot be removed does not throw, and the results already
  // stored are kept.
  std::filesystem::remove_all(pasta, ec);
  pl::FecharConexao();
}

// The database is filled inside the function, so each server's run has its own data.
BENCHMARK_CAPTURE(Holerite, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Holerite, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The print datasets of `n` one-sheet payslips of 15 lines each.
struct TImpressao {
  // The three sets are linked by the same five key fields: one Principal row, 15 Evento rows and
  // one Totais row for each payslip.
  pl::TnClientDataSet Principal, Evento, Totais;
};
void MontarImpressao(TImpressao& d, int n) {
  // The keys are added first to all three, since AppendRecord below gives its values by position.
  // A field added or moved here has to be added or moved in the rows as well.
  for (const char* c : {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "NUMEROFOLHA"}) {
    d.Principal.AddField(c, pl::ftInteger);
    d.Evento.AddField(c, pl::ftInteger);
    d.Totais.AddField(c, pl::ftInteger);
  }
  d.Principal.AddField("NUMEROCOPIA", pl::ftInteger);
  for (const char* c : {"NOMEEMPRESA", "INSCRFEDERAL", "NOMEESTAB", "NOMEFUNC", "CBO", "DESCRCARGO", "DESCRTIPOCALC",
                        "CLASSIFORGAN", "DESCRORGAN", "DESCRTIPOLOGRAD", "ENDERECOESTAB", "NUMENDERESTAB",
                        "COMPLENDERESTAB", "BAIRROENDERESTAB", "CEPENDERESTAB", "NOMEMUNIC", "SIGLAESTADO"})
    d.Principal.AddField(c, pl::ftString, 60);
  for (const char* c : {"DATAADM", "COMPET", "DATAPGTO"}) d.Principal.AddField(c, pl::ftDate);
  for (const char* c : {"CODIGOEVENTO", "DESCREVENTO", "REFEREVENTO"}) d.Evento.AddField(c, pl::ftString, 40);
  for (const char* c : {"ValorProvento", "ValorDesconto"}) d.Evento.AddField(c, pl::ftFMTBcd, 2);
  for (const char* c : {"TOTALPROVENTOS", "TOTALDESCONTOS"}) d.Totais.AddField(c, pl::ftFMTBcd, 2);
  for (const char* c : {"MENSAGEM", "SALARIOBASE", "SALCONTINSS", "BASECALCULOFGTS", "FGTSMES", "BASECALCULOIRRF",
                        "FAIXA", "DEP", "TOTALLIQUIDO"})
    d.Totais.AddField(c, pl::ftString, 80);
  // The datasets are created after their last field is added and before the first row. The change
  // log is turned off ahead of the rows, as they are only read for printing.
  for (pl::TnClientDataSet* ds : {&d.Principal, &d.Evento, &d.Totais}) {
    ds->CreateDataSet();
    ds->SetnLogChanges(false);
  }
  const Variant adm = Variant::FromDate(pl::EncodeDate(2020, 1, 1)), compet = Variant::FromDate(pl::EncodeDate(2025, 6, 1)),
                pgto = Variant::FromDate(pl::EncodeDate(2025, 7, 4));
  for (int f = 1; f <= n; ++f) {
    // In the order of the key fields above. Only the employee number varies, so it is what tells
    // one payslip from another.
    const Variant k[] = {Variant(2), Variant(1), Variant(1), Variant(f), Variant(1)};
    d.Principal.AppendRecord({k[0], k[1], k[2], k[3], k[4], Variant(1), Variant("Comércio Demonstração Ltda"),
                              Variant("12345678000195"), Variant("Matriz"), Variant("Empregado " + std::to_string(f)),
                              Variant("411005"), Variant("Auxiliar Administrativo"), Variant("Folha Mensal"),
                              Variant("01"), Variant("Loja Centro"), Variant("Avenida"), Variant("Paulista"),
                              Variant("1000"), Variant("Sala 12"), Variant("Bela Vista"), Variant("01310-100"),
                              Variant("São Paulo"), Variant("SP"), adm, compet, pgto});
    for (int l = 1; l <= 15; ++l) {
      const bool provento = l <= 10;
      d.Evento.AppendRecord({k[0], k[1], k[2], k[3], k[4], Variant(std::to_string(100 + l)),
                             Variant("Evento de número " + std::to_string(l)), Variant("30"),
                             provento ? Variant(300.0 + l) : Variant::Null(), provento ? Variant::Null() : Variant(50.0)});
    }
    // These totals are written by hand and not summed: 3055, 250 and the net 2805 match the lines
    // above, and must be changed along with them.
    d.Totais.AppendRecord({k[0], k[1], k[2], k[3], k[4], Variant(3055.0), Variant(250.0),
                           Variant("\rBanco: 001 Banco do Brasil S.A. - Agência: 1234-3 Conta: 10011-0\r"),
                           Variant("3000"), Variant("3055"), Variant("3055"), Variant("244,4"), Variant("2800"),
                           Variant("7,5"), Variant("00"), Variant("2805")});
  }
}

// The highest resident memory of the process so far, which Linux gives in kilobytes. It never
// falls, even after memory is released, so only a difference between two readings says something
// about one step.
long PicoKb() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void HoleritesPdf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TImpressao d;
  // The datasets are built before the first memory reading and outside the loop, so neither their
  // time nor their memory is put down to the PDF.
  MontarImpressao(d, n);
  const auto pasta = std::filesystem::temp_directory_path() / ("bench-holerites-pdf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::string arquivo = (pasta / "holerites.pdf").string();
  const long antes = PicoKb();
  double ms = 0;
  for (auto _ : state) {
    const auto t0 = Relogio::now();
    // The report receives its datasets by name, as pointers to the members of d, which must
    // therefore stay alive during the call.
    pl::ImprimirRelatorioPdf({"nmoxRREnvelPgtoGrafico",
                              "",
                              {},
                              {{"cdsPrincipal", &d.Principal}, {"cdsEvento", &d.Evento}, {"cdsTotais", &d.Totais}}},
                             arquivo);
    // Added up over the iterations and divided by their number below, so pdf_ms is an average.
    ms += Ms(t0);
  }
  state.counters["pdf_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["holerites"] = n;
  // The size has to be read before the folder is removed.
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(arquivo));
  // A growth of 50,000 KB over 10,000 payslips would give 5. As the peak belongs to the process,
  // only memory above what earlier steps had already reached is counted.
  state.counters["kb_pico_por_holerite"] = static_cast<double>(PicoKb() - antes) / n;
  std::error_code ec;
  std::filesystem::remove_all(pasta, ec);
}

// The smaller case comes first: after the larger one, the peak would already be high and the 1,000
// payslips could show no growth.
BENCHMARK(HoleritesPdf)->Arg(1'000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The standard main is enough here, since the ratios are already in the counters of each
// benchmark.
BENCHMARK_MAIN();
